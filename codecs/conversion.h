#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "codecs/enum_bounds.h"
#include "codecs/enums/deploy_state.h"
#include "codecs/enums/token_type.h"
#include "codecs/uint256.h"
#include "codecs/wallet/address.h"

// Amount, address and key-shape conversions of the services. Money moves as
// decimal text or 256-bit integers: unit conversions are integer arithmetic on
// the digits, never a trip through binary floating point.
namespace velkor::common {

// The same types the JSON writers and readers use.
using UInt256 = codecs::UInt256;

// intToEnum instances of the community records (DuduveType declares its own).
template <>
struct EnumHighest<codecs::TokenType> {
  static constexpr codecs::TokenType value = codecs::TokenType::ENS;
};
template <>
struct EnumHighest<codecs::DeployState> {
  static constexpr codecs::DeployState value = codecs::DeployState::Deployed;
};

// 20 bytes of an account address.
using Address = codecs::Address;

// A whole amount held as a double: rounded to the nearest integer (halves to
// even). Negative values, negative zero and NaN give 0; a value of 2^256 (or
// 2^64) and more, or infinity, throws std::out_of_range.
[[nodiscard]] UInt256 toUInt256(double amount);
[[nodiscard]] std::uint64_t toUInt64(double amount);

// An amount in display units (ether, gwei, token units) as decimal text, e.g.
// "1.1", "0.000001", "1e-9", "12e+20", times 10^decimals, exactly. Digits
// beyond the unit's precision are rounded half to even. Decimals of -1 act like
// 0; fewer, or a result of 2^256 and more, throw std::out_of_range. A text that
// is not a non-negative decimal number throws std::invalid_argument.
[[nodiscard]] UInt256 eth2Wei(std::string_view amount, std::int64_t decimals);

// The same for an amount a caller holds as a double: the double's shortest
// decimal form is converted, so 1.1 with 18 decimals is 1100000000000000000.
// Negative amounts and NaN give 0.
[[nodiscard]] UInt256 eth2Wei(double amount, std::int64_t decimals);

// eth2Wei with 9 decimals.
[[nodiscard]] UInt256 gwei2Wei(std::string_view amountInGwei);
[[nodiscard]] UInt256 gwei2Wei(double amountInGwei);

// The display text of a wei amount: whole part, "." and exactly `decimals`
// fraction digits (trailing zeros kept); with 0 decimals just the whole part.
// Negative decimals throw std::out_of_range.
[[nodiscard]] std::string wei2Eth(const UInt256& wei, std::int64_t decimals);

// The same for wei given as decimal digits, optionally "<digits>e+<exponent>".
// Never throws: a text it cannot read is logged and gives "0".
[[nodiscard]] std::string wei2Eth(std::string_view wei, std::int64_t decimals);

// Reads unsigned decimal digits into 256 bits; blanks and underscores after a
// digit are skipped, the empty text is 0. Throws std::invalid_argument on any
// other character and std::out_of_range beyond 2^256 - 1.
[[nodiscard]] UInt256 parseUInt256(std::string_view digits);

// Shape test of a compressed chat key ("zQ3sh…", 48 to 50 base58 characters).
[[nodiscard]] bool isCompressedPubKey(std::string_view text);

// Shape test of a system mention id: "0x" followed only by digits and "x".
[[nodiscard]] bool isSystemMention(std::string_view text);

// The 20 bytes of "0x" + 40 hex digits (prefix optional, later characters
// ignored). A text it cannot read is logged and gives the all-zero address.
[[nodiscard]] Address parseAddress(std::string_view text);

// Whether parseAddress can read the text (its failure is logged too).
[[nodiscard]] bool isAddress(std::string_view text);

// Two spellings of one address: they differ at most in letter case (the
// checksum's mixed case, or none).
[[nodiscard]] bool sameAddress(std::string_view a, std::string_view b);

}  // namespace velkor::common
