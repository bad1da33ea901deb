#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The lenient reading rule of the account, smart-card and wallet records: a
// field is taken from a member only when the value is an object holding the
// key and the member has the field's JSON kind; anything else leaves the
// field's default. These readers never fail.
namespace velkor::accounts::lenient {

using Json = nlohmann::ordered_json;

// The member, or null when the value is not an object or lacks the key.
[[nodiscard]] const Json* member(const Json& value, std::string_view key);

[[nodiscard]] bool has(const Json& value, std::string_view key);

// A JSON string, else "".
[[nodiscard]] std::string text(const Json& value, std::string_view key);
// A JSON integer that fits 64 signed bits, else 0 (floats, numeric texts and
// booleans included).
[[nodiscard]] std::int64_t integer(const Json& value, std::string_view key);
// JSON true or false, else false.
[[nodiscard]] bool flag(const Json& value, std::string_view key);
// A JSON float or integer, else 0.0.
[[nodiscard]] double number(const Json& value, std::string_view key);

// The same conversions of a value on its own (array elements).
[[nodiscard]] std::string textOf(const Json& value);
[[nodiscard]] std::int64_t integerOf(const Json& value);

}  // namespace velkor::accounts::lenient
