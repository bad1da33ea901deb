#include "app_service/service/accounts/safe_file_name.h"

#include <cstdio>

namespace velkor::accounts {

std::string encodeFileNameComponent(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool leading = true;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool leadingDot = leading && c == '.';
    leading = leadingDot;
    if (leadingDot || c == '/' || c == '\\' || c == '%' || byte < 0x20 || byte == 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace velkor::accounts
