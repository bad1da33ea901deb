#pragma once

#include <string>
#include <string_view>

namespace velkor::profile_section::advanced {

// The maker's telemetry server address that turning telemetry on stores: the
// setting TELEMETRY_SERVER_URL, empty when it is unset. Only a secure web
// address counts; any other text is taken as no address (logged).
[[nodiscard]] std::string telemetryServerUrlSetting();

// "https://" followed by a host.
[[nodiscard]] bool isSecureWebAddress(std::string_view url);

}  // namespace velkor::profile_section::advanced
