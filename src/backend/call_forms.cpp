/*
 * Builds the exact text and JSON forms that the call wrappers send, without keeping any state.
 */
#include "backend/call_forms.h"

#include <algorithm>
#include <cctype>

#include "backend/keccak.h"

namespace velkor::backend {

std::string prefix(std::string_view methodName, bool extension) {
  std::string name = extension ? "zuvoext_" : "zuvo_";
  name += methodName;
  return name;
}

std::string hashPassword(std::string_view password, bool lowerCase) {
  const auto digest = keccak256(password);
  const char* digits = lowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string out = "0x";
  out.reserve(2 + 2 * digest.size());
  // The high half of the byte goes first, so 0x2f becomes "2f" and leading zeros are kept: 0x05
  // becomes "05".
  for (std::uint8_t byte : digest) {
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0x0f]);
  }
  return out;
}

Json object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json result = Json::object();
  // A key listed twice ends up once, with the later value.
  for (const auto& [key, value] : members) result[std::string(key)] = value;
  return result;
}

std::string hexQuantity(const codecs::UInt256& value) {
  std::string digits = value.str(0, std::ios_base::hex);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF. As an example, 255 ends as "0xff".
  std::transform(digits.begin(), digits.end(), digits.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "0x" + digits;
}

Json parseArgument(std::string_view text) { return Json::parse(text); }

}  // namespace velkor::backend
