#include "codecs/accounts/lenient_json.h"

#include <limits>

namespace velkor::accounts::lenient {

const Json* member(const Json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

bool has(const Json& value, std::string_view key) { return member(value, key) != nullptr; }

std::string textOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

std::int64_t integerOf(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto raw = value.get<std::uint64_t>();
    return raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? 0
               : static_cast<std::int64_t>(raw);
  }
  return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

std::string text(const Json& value, std::string_view key) {
  const Json* found = member(value, key);
  return found == nullptr ? std::string() : textOf(*found);
}

std::int64_t integer(const Json& value, std::string_view key) {
  const Json* found = member(value, key);
  return found == nullptr ? 0 : integerOf(*found);
}

bool flag(const Json& value, std::string_view key) {
  const Json* found = member(value, key);
  return found != nullptr && found->is_boolean() && found->get<bool>();
}

double number(const Json& value, std::string_view key) {
  const Json* found = member(value, key);
  if (found == nullptr || !found->is_number()) return 0.0;
  if (found->is_number_float()) return found->get<double>();
  return found->is_number_unsigned() ? static_cast<double>(found->get<std::uint64_t>())
                                     : static_cast<double>(found->get<std::int64_t>());
}

}  // namespace velkor::accounts::lenient
