/*
 * Reads the telemetry server address from the environment and accepts it only if it passes a
 * purely textual check.
 */
#include "app/modules/main/profile_section/advanced/telemetry_server.h"

#include <cstdlib>

#include "logging/logger.h"

namespace velkor::profile_section::advanced {

namespace {
const logging::Logger kLog{"profile-section-advanced-module"};
constexpr std::string_view kScheme = "https://";
}  // namespace

bool isSecureWebAddress(std::string_view url) {
  if (!url.starts_with(kScheme)) return false;
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (host.empty() || host.front() == ':' || host.front() == '@') return false;
  for (const char c : url) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // refuse them as control characters.
    if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
  }
  return true;
}

std::string telemetryServerUrlSetting() {
  const char* value = std::getenv("TELEMETRY_SERVER_URL");
  if (value == nullptr || *value == '\0') return {};
  if (!isSecureWebAddress(value)) {
    kLog.warn("TELEMETRY_SERVER_URL is not a secure web address; telemetry stays off");
    return {};
  }
  return value;
}

}  // namespace velkor::profile_section::advanced
