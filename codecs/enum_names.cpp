#include "codecs/enum_names.h"

namespace velkor::codecs {
namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

EnumValueError::EnumValueError(std::string_view text)
    : std::invalid_argument("Invalid enum value: " + std::string(text)) {}

std::string normaliseEnumName(std::string_view text) {
  std::string out;
  if (text.empty()) return out;
  out.reserve(text.size());
  out.push_back(text.front());
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '_') continue;
    out.push_back(lowerAscii(text[i]));
  }
  return out;
}

bool matchesNormalised(std::string_view normalised, std::string_view name) noexcept {
  if (name.empty() || normalised.empty()) return name.empty() && normalised.empty();
  // The normalised form is never longer than the name.
  if (normalised.size() > name.size() || normalised.front() != name.front()) return false;
  std::size_t at = 1;
  for (std::size_t i = 1; i < name.size(); ++i) {
    if (name[i] == '_') continue;
    if (at >= normalised.size() || normalised[at] != lowerAscii(name[i])) return false;
    ++at;
  }
  return at == normalised.size();
}

std::string expectedValidText(std::string_view typeName) {
  return "Expected valid '" + std::string(typeName) + "' value";
}

}  // namespace velkor::codecs
