#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/uint256.h"

namespace velkor::wallet_account {

// An exact, non-negative amount in whole token units: `units` / 10^`scale`.
// Balances travel as this beside their display double; sums over chains and
// accounts add these, never the doubles.
struct TokenAmount {
  codecs::UInt256 units = 0;
  std::uint32_t scale = 0;
};

// The most fraction digits an amount may carry.
inline constexpr std::uint32_t kMaxAmountScale = 77;

// Plain decimal ("1.1", "0.000000000000000000000001", "3") or scientific
// ("2e-3", "1.5E+2") text, no sign. Nothing else (blanks, "nan", a sign, more
// than 77 fraction digits or a value beyond 256 bits) reads.
[[nodiscard]] std::optional<TokenAmount> parseTokenAmount(std::string_view text);

// The shortest decimal text: no exponent, no trailing fraction zeros, "0".
[[nodiscard]] std::string toText(const TokenAmount& amount);

// Exact sum. Throws std::overflow_error when it does not fit.
[[nodiscard]] TokenAmount add(const TokenAmount& a, const TokenAmount& b);

[[nodiscard]] std::strong_ordering compare(const TokenAmount& a, const TokenAmount& b);
// Equal values, whatever their scales ("1.50" and "1.5").
[[nodiscard]] inline bool operator==(const TokenAmount& a, const TokenAmount& b) {
  return compare(a, b) == 0;
}
[[nodiscard]] inline bool isZero(const TokenAmount& amount) { return amount.units == 0; }

// For display only: the nearest double.
[[nodiscard]] double toDouble(const TokenAmount& amount);

}  // namespace velkor::wallet_account
