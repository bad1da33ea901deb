/*
 * Turns the two token enumerations into fixed texts by using an enumerator's number as the index
 * into a constant table. Tables and enumerations are tied by order alone, so an enumerator added,
 * moved or removed in the header needs the same change here. A number past the end of a table gets
 * a fallback text instead of an out-of-bounds read.
 */
#include "codecs/json_token.h"

#include <array>

namespace velkor::codecs {

std::string_view tokenKindName(TokenKind kind) {
  // TokenKind::tkInt is 3 and kNames[3] is "tkInt". Fewer texts than the stated size would still
  // compile and leave empty names at the end.
  static constexpr std::array<std::string_view, 15> kNames{
      "tkError",   "tkEof",       "tkString",    "tkInt",   "tkNegativeInt",
      "tkFloat",   "tkTrue",      "tkFalse",     "tkNull",  "tkCurlyLe",
      "tkCurlyRi", "tkBracketLe", "tkBracketRi", "tkColon", "tkComma"};
  const auto index = static_cast<std::size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::string_view{"tkError"};
}

std::string_view expectedTokenText(ExpectedToken expected) {
  // Fixed texts, "bracker" included: log readers match on them.
  static constexpr std::array<std::string_view, 12> kTexts{"value",
                                                           "bool literal",
                                                           "integer",
                                                           "enum value (int or string)",
                                                           "number",
                                                           "string",
                                                           "comma",
                                                           "colon",
                                                           "array start bracket",
                                                           "array end bracker",
                                                           "object start bracket",
                                                           "object end bracket"};
  // ExpectedToken::ArrayEnd is 9 and picks the tenth text; 12 or more gives "value".
  const auto index = static_cast<std::size_t>(expected);
  return index < kTexts.size() ? kTexts[index] : std::string_view{"value"};
}

}  // namespace velkor::codecs
