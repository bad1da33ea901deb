#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velkor::codecs {

// One value of an enumeration with the name it is read and written by.
template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

// Specialise for every enumeration that is read from or written to JSON by
// name:
//   template <> struct EnumNames<TokenType> {
//     static constexpr std::string_view typeName = "TokenType";
//     static constexpr std::array<EnumName<TokenType>, 4> values{{...}};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
  { EnumNames<E>::typeName } -> std::convertible_to<std::string_view>;
  EnumNames<E>::values;
};

// The name parser's refusal; its text is "Invalid enum value: " and the input.
class EnumValueError : public std::invalid_argument {
 public:
  explicit EnumValueError(std::string_view text);
};

// Keeps the first byte; after it drops "_" and lowers ASCII capitals.
[[nodiscard]] std::string normaliseEnumName(std::string_view text);

// Whether an already normalised text equals the normalised form of `name`,
// without building that form.
[[nodiscard]] bool matchesNormalised(std::string_view normalised, std::string_view name) noexcept;

// The value whose name matches `text` by the style-insensitive rule (the first
// character exact, later ones ignoring ASCII case and underscores), if any.
template <NamedEnum E>
[[nodiscard]] std::optional<E> tryParseEnum(std::string_view text) {
  const std::string normalised = normaliseEnumName(text);
  for (const auto& entry : EnumNames<E>::values) {
    if (matchesNormalised(normalised, entry.name)) return entry.value;
  }
  return std::nullopt;
}

// As tryParseEnum, but a text that matches nothing raises EnumValueError.
template <NamedEnum E>
[[nodiscard]] E parseEnum(std::string_view text) {
  if (auto value = tryParseEnum<E>(text)) return *value;
  throw EnumValueError(text);
}

// The name a value is written by; empty for a value outside the table.
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view enumName(E value) noexcept {
  for (const auto& entry : EnumNames<E>::values) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

// Whether `value` is one of the enumeration's values.
template <NamedEnum E>
[[nodiscard]] constexpr bool isEnumValue(E value) noexcept {
  for (const auto& entry : EnumNames<E>::values) {
    if (entry.value == value) return true;
  }
  return false;
}

// The reading failure text for an enumeration, "Expected valid 'X' value".
[[nodiscard]] std::string expectedValidText(std::string_view typeName);

}  // namespace velkor::codecs
