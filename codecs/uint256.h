#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velkor::codecs {

// Exact 256-bit unsigned amounts (wei, token units); money never goes through
// floating point.
using UInt256 = boost::multiprecision::uint256_t;

// Decimal digits, no prefix, no leading zeros; zero is "0".
[[nodiscard]] std::string toDecimal(const UInt256& value);

// Decimal digits only (no sign, prefix or blanks); the empty text is 0. A
// value of 2^256 or more is refused rather than wrapped.
[[nodiscard]] std::optional<UInt256> parseDecimalUInt256(std::string_view text);

}  // namespace velkor::codecs
