/*
 * Adapts the shared lenient codecs to keyed reads: each reader looks the member up first and
 * converts it only if found. Absent and mistyped members therefore end in the same default.
 */
#include "codecs/accounts/lenient_json.h"

#include "codecs/lenient_fields.h"

namespace velkor::accounts::lenient {

// The codecs' lenient readers, under the names these records use.
const Json* member(const Json& value, std::string_view key) {
  // The result points to a member, not a copy, so it must not outlive the value.
  return codecs::lenientMember(value, key);
}

bool has(const Json& value, std::string_view key) { return member(value, key) != nullptr; }

std::string textOf(const Json& value) { return codecs::lenientText(value); }

std::int64_t integerOf(const Json& value) { return codecs::lenientInt(value); }

std::string text(const Json& value, std::string_view key) {
  const Json* found = member(value, key);
  return found == nullptr ? std::string() : textOf(*found);
}

std::int64_t integer(const Json& value, std::string_view key) {
  // For {"width": "40"} the member is found, but a text is no integer, so the result is 0.
  const Json* found = member(value, key);
  return found == nullptr ? 0 : integerOf(*found);
}

bool flag(const Json& value, std::string_view key) {
  const Json* found = member(value, key);
  return found != nullptr && codecs::lenientBool(*found);
}

double number(const Json& value, std::string_view key) {
  const Json* found = member(value, key);
  return found == nullptr ? 0.0 : codecs::lenientNumber(*found);
}

}  // namespace velkor::accounts::lenient
