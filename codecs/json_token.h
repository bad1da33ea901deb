#pragma once

#include <cstdint>
#include <string_view>

namespace velkor::codecs {

// The kinds of token the record reader meets. A failure names the one found.
enum class TokenKind : std::uint8_t {
  tkError,  // text that is no JSON token
  tkEof,
  tkString,
  tkInt,
  tkNegativeInt,
  tkFloat,
  tkTrue,
  tkFalse,
  tkNull,
  tkCurlyLe,
  tkCurlyRi,
  tkBracketLe,
  tkBracketRi,
  tkColon,
  tkComma,
};

// What a reader wanted when it met the wrong token.
enum class ExpectedToken : std::uint8_t {
  Value,
  BoolLiteral,
  Integer,
  EnumValue,
  Number,
  String,
  Comma,
  Colon,
  ArrayStart,
  ArrayEnd,
  ObjectStart,
  ObjectEnd,
};

[[nodiscard]] std::string_view tokenKindName(TokenKind kind);
[[nodiscard]] std::string_view expectedTokenText(ExpectedToken expected);

}  // namespace velkor::codecs
