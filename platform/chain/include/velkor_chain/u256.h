#pragma once

#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// 256-bit unsigned amounts and their texts. Every amount that moves money is
// one of these or decimal text; nothing passes through a floating-point type.
namespace velkor::chain {

using U256 = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    256, 256, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked, void>>;

// "0x" + lower-case hex without leading zeros ("0x0" for zero).
[[nodiscard]] std::string toQuantity(const U256& value);
// Hex with an optional "0x" prefix, either case; "" and "0x" are zero. nullopt
// on another character or more than 256 bits.
[[nodiscard]] std::optional<U256> parseHex(std::string_view text);
// Decimal digits only; nullopt on anything else or more than 256 bits.
[[nodiscard]] std::optional<U256> parseDecimal(std::string_view text);
[[nodiscard]] std::string toDecimal(const U256& value);

// Whole-unit decimal text ("1.1", "0.000001", "5") to base units with the
// given decimals, exactly; nullopt for a sign, an exponent, more fraction
// digits than decimals, or an overflow.
[[nodiscard]] std::optional<U256> parseUnits(std::string_view text, int decimals);
// Base units to whole-unit decimal text without trailing fraction zeros
// ("1.1", "0", "1000000").
[[nodiscard]] std::string formatUnits(const U256& value, int decimals);

// Big-endian 32-byte form and back; minimal big-endian bytes (empty for zero).
[[nodiscard]] std::array<std::uint8_t, 32> toWord(const U256& value);
[[nodiscard]] U256 fromBigEndian(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::string minimalBytes(const U256& value);

}  // namespace velkor::chain
