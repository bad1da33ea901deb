/*
 * Writes a JSON tree as compact text, without blanks or line breaks between tokens. The public
 * functions differ in how floats are printed and whether they append to a given string; they share
 * one recursive walk, which passes the float choice down and sends strings and keys through the
 * same escaping.
 */
#include "codecs/json_text_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace velkor::codecs {
namespace {

void appendInteger(std::string& out, auto value) {
  // The longest 64-bit values, -2^63 and 2^64-1, take 20 characters, so the conversion always
  // fits.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

}  // namespace

// Prints at most 16 significant digits, so the text may read back as a slightly different double:
// 0.1 + 0.2 comes out as 0.3. NaN and infinities have no JSON number form and become quoted
// strings.
std::string formatFloat(double value) {
  if (std::isnan(value)) return "\"nan\"";
  if (std::isinf(value)) return value > 0 ? "\"inf\"" : "\"-inf\"";
  std::array<char, 40> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 16);
  std::string text(buffer.data(), result.ptr);
  // Keeps a whole value recognizable as a float: 5 becomes "5.0", while "1e+20" already shows it
  // by its exponent.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

std::string formatFloatRoundTrip(double value) {
  if (std::isnan(value)) return "\"nan\"";
  if (std::isinf(value)) return value > 0 ? "\"inf\"" : "\"-inf\"";
  std::array<char, 40> buffer{};
  // Without a precision, to_chars gives the shortest text that parses back to the same double: 0.1
  // + 0.2 comes out as 0.30000000000000004.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Plain bytes gather in a run that is copied in one go at the next escape. Bytes from 0x80 up
    // pass through unchanged and are not checked as UTF-8.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(runStart, i - runStart));
    runStart = i + 1;
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\f':
        out.append("\\f");
        break;
      case '\r':
        out.append("\\r");
        break;
      default:
        out.append("\\u00");
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0x0F]);
    }
  }
  // Copies what follows the last escape; runStart may equal the size, which gives an empty piece.
  out.append(text.substr(runStart));
  out.push_back('"');
}

namespace {

void appendTree(std::string& out, const nlohmann::ordered_json& value, bool roundTrip) {
  using Type = nlohmann::ordered_json::value_t;
  switch (value.type()) {
    case Type::null:
    case Type::discarded:
    // Binary and discarded values have no JSON form and are written as null.
    case Type::binary:
      out.append("null");
      return;
    case Type::boolean:
      out.append(value.get<bool>() ? "true" : "false");
      return;
    case Type::number_integer:
      appendInteger(out, value.get<std::int64_t>());
      return;
    // Kept apart from the signed case so that values above 2^63-1 do not turn negative.
    case Type::number_unsigned:
      appendInteger(out, value.get<std::uint64_t>());
      return;
    case Type::number_float:
      out.append(roundTrip ? formatFloatRoundTrip(value.get<double>())
                           : formatFloat(value.get<double>()));
      return;
    case Type::string:
      appendJsonString(out, value.get_ref<const std::string&>());
      return;
    case Type::array: {
      out.push_back('[');
      bool first = true;
      for (const auto& element : value) {
        if (!first) out.push_back(',');
        first = false;
        appendTree(out, element, roundTrip);
      }
      out.push_back(']');
      return;
    }
    case Type::object: {
      out.push_back('{');
      bool first = true;
      // Members come out in the order they were inserted, as ordered_json keeps it.
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out.push_back(',');
        first = false;
        appendJsonString(out, it.key());
        out.push_back(':');
        appendTree(out, it.value(), roundTrip);
      }
      out.push_back('}');
      return;
    }
  }
}

}  // namespace

// Adds to out without clearing it, so a caller can build a longer text around the value.
void appendJsonText(std::string& out, const nlohmann::ordered_json& value) {
  appendTree(out, value, false);
}

void appendJsonTextRoundTrip(std::string& out, const nlohmann::ordered_json& value) {
  appendTree(out, value, true);
}

std::string writeJsonText(const nlohmann::ordered_json& value) {
  std::string out;
  appendJsonText(out, value);
  return out;
}

}  // namespace velkor::codecs
