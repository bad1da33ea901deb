#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velkor::codecs {

class JsonReader;

// Exact 256-bit unsigned amounts (wei, token units); money never goes through
// floating point.
using UInt256 = boost::multiprecision::uint256_t;

// Decimal digits, no prefix, no leading zeros; zero is "0".
[[nodiscard]] std::string toDecimal(const UInt256& value);

// Decimal digits only (no sign, prefix or blanks); the empty text is 0. A
// value of 2^256 or more is refused rather than wrapped.
[[nodiscard]] std::optional<UInt256> parseDecimalUInt256(std::string_view text);

// Reads a 256-bit value at the reader's position: a string of decimal digits
// (as above), or a JSON integer from 0 to 2^63-1; moves past it. Anything
// else fails with ValueReadError "Expected string or int representation of
// Stuint[256]", which quotes nothing of the value.
[[nodiscard]] UInt256 readUInt256(JsonReader& reader);

}  // namespace velkor::codecs
