#include "codecs/uint256.h"

#include <cstdint>
#include <limits>
#include <string>

#include "codecs/json_reader.h"
#include "codecs/serialization_error.h"

namespace velkor::codecs {

std::string toDecimal(const UInt256& value) { return value.str(); }

std::optional<UInt256> parseDecimalUInt256(std::string_view text) {
  static const UInt256 kMax = ~UInt256(0);
  static const UInt256 kLimit = kMax / 10;
  UInt256 value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (value > kLimit || (value == kLimit && digit > static_cast<unsigned>(kMax % 10))) {
      return std::nullopt;
    }
    value = value * 10 + digit;
  }
  return value;
}

UInt256 readUInt256(JsonReader& reader) {
  static constexpr std::string_view kError = "Expected string or int representation of Stuint[256]";
  if (reader.token() == TokenKind::tkString) {
    if (auto value = parseDecimalUInt256(reader.stringValue())) {
      reader.next();
      return *value;
    }
  } else if (reader.token() == TokenKind::tkInt && !reader.intTooLarge() &&
             reader.intMagnitude() <=
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    const UInt256 value(reader.intMagnitude());
    reader.next();
    return value;
  }
  throw ValueReadError(reader.line(), reader.column(), std::string(kError));
}

}  // namespace velkor::codecs
