#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace velkor::codecs {

// Compact JSON text of a tree, the one text form every record writer uses:
// keys in stored order, no whitespace, strings escaped minimally (bytes of
// 0x20 and above, UTF-8 included, copied unchanged, so peer text never makes
// writing fail), integers in decimal, floating-point numbers as formatFloat
// gives them. Never fails except on memory exhaustion.
[[nodiscard]] std::string writeJsonText(const nlohmann::ordered_json& value);
void appendJsonText(std::string& out, const nlohmann::ordered_json& value);
// The same text with every floating-point number as formatFloatRoundTrip
// gives it, for texts that must read back to the same tree.
void appendJsonTextRoundTrip(std::string& out, const nlohmann::ordered_json& value);

// Appends `text` as a JSON string literal.
void appendJsonString(std::string& out, std::string_view text);

// A floating-point number as "%.16g" writes it in the C locale, with ".0"
// added when that has neither a point nor an exponent (20 -> "20.0",
// 1e-6 -> "1e-06"). Not-a-number and the infinities have no JSON number: they
// are written as the strings "nan", "inf" and "-inf", quotes included.
[[nodiscard]] std::string formatFloat(double value);

// The shortest text that reads back to the same number (0.1 + 0.2 ->
// "0.30000000000000004", where formatFloat writes "0.3"), with ".0" added like
// formatFloat; not-a-number and the infinities as formatFloat writes them.
[[nodiscard]] std::string formatFloatRoundTrip(double value);

}  // namespace velkor::codecs
