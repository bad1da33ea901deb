#include "codecs/uint256.h"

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

}  // namespace velkor::codecs
