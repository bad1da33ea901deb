#include "backend/call_forms.h"

#include <algorithm>
#include <cctype>

namespace velkor::backend {

Json object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json result = Json::object();
  for (const auto& [key, value] : members) result[std::string(key)] = value;
  return result;
}

std::string hexQuantity(const codecs::UInt256& value) {
  std::string digits = value.str(0, std::ios_base::hex);
  std::transform(digits.begin(), digits.end(), digits.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return "0x" + digits;
}

Json parseArgument(std::string_view text) { return Json::parse(text); }

}  // namespace velkor::backend
