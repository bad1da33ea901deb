/*
 * Parses, prints, adds and compares exact decimal amounts held as an integer and a count of
 * fraction digits. Parsing yields a reduced form, while sums may keep trailing zeros, so printing
 * reduces again. Addition and comparison first bring both sides to the larger scale.
 */
#include "codecs/wallet/token_amount.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace velkor::wallet_account {
namespace {

using codecs::UInt256;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const UInt256& maxUnits() {
  static const UInt256 max = std::numeric_limits<UInt256>::max();
  return max;
}

// units * 10^count, or nothing when it would not fit.
std::optional<UInt256> scaleUp(UInt256 units, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    // Tested before multiplying, because afterwards an overflow could no longer be told from a
    // valid result.
    if (units > maxUnits() / 10) return std::nullopt;
    units *= 10;
  }
  return units;
}

}  // namespace

std::optional<TokenAmount> parseTokenAmount(std::string_view text) {
  std::string_view mantissa = text;
  std::int64_t exponent = 0;
  if (const auto e = text.find_first_of("eE"); e != std::string_view::npos) {
    mantissa = text.substr(0, e);
    std::string_view exp = text.substr(e + 1);
    // One sign at most, then digits.
    const bool plus = exp.starts_with('+');
    // from_chars does not accept a leading plus, so it is removed first.
    if (plus) exp.remove_prefix(1);
    // After a plus, a minus stays in magnitude and fails the digit test, which refuses "1e+-5".
    const std::string_view magnitude = !plus && exp.starts_with('-') ? exp.substr(1) : exp;
    // The limit of six characters, a minus included, keeps the exponent small enough for the scale
    // arithmetic below.
    if (exp.empty() || exp.size() > 6 || magnitude.empty() || !isDigit(magnitude.front())) {
      return std::nullopt;
    }
    const auto [end, error] = std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    if (error != std::errc() || end != exp.data() + exp.size()) return std::nullopt;
  }
  const auto dot = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, dot);
  const std::string_view fraction =
      dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
  // One side of the point may be empty, so "5." and ".5" read, but "." and "e5" do not.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  std::string digits;
  for (const std::string_view part : {whole, fraction}) {
    for (const char c : part) {
      if (!isDigit(c)) return std::nullopt;
      digits.push_back(c);
    }
  }
  // Leading zeros carry nothing; trailing fraction zeros only scale.
  std::int64_t scale = static_cast<std::int64_t>(fraction.size()) - exponent;
  // "1.50" arrives as digits "150" with scale 2 and leaves as "15" with scale 1.
  while (scale > 0 && digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    --scale;
  }
  const auto first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? std::string("0") : digits.substr(first);
  // Zero returns before the range checks, so "0e-500" reads as plain zero with scale 0.
  if (digits == "0") return TokenAmount{};
  // Checked after the trailing zeros are gone, so only digits that matter count towards the limit.
  if (scale > static_cast<std::int64_t>(kMaxAmountScale)) return std::nullopt;
  std::optional<UInt256> units;
  // Nineteen nines are still below 2^64, while twenty digits may not be.
  if (digits.size() <= 19) {
    // Fits 64 bits: the common case, without the wide parser.
    std::uint64_t small = 0;
    for (const char c : digits) small = small * 10 + static_cast<std::uint64_t>(c - '0');
    units = UInt256(small);
  } else {
    units = codecs::parseDecimalUInt256(digits);
  }
  if (!units) return std::nullopt;
  if (scale >= 0) return TokenAmount{*units, static_cast<std::uint32_t>(scale)};
  // Ten to the 78th already exceeds 256 bits, so no non-zero amount survives a longer shift.
  if (-scale > 78) return std::nullopt;
  // A negative scale becomes whole units: "1.5E+2" has digits "15" and scale -1, giving 150 with
  // scale 0.
  const auto scaled = scaleUp(*units, static_cast<std::uint32_t>(-scale));
  if (!scaled) return std::nullopt;
  return TokenAmount{*scaled, 0};
}

std::string toText(const TokenAmount& amount) {
  std::string digits = codecs::toDecimal(amount.units);
  std::uint32_t scale = amount.scale;
  while (scale > 0 && digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    --scale;
  }
  if (digits == "0" || scale == 0) return digits;
  // Pads so that a digit stands before the point: units 5 with scale 3 become "0005", then
  // "0.005".
  if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
  digits.insert(digits.size() - scale, 1, '.');
  return digits;
}

TokenAmount add(const TokenAmount& a, const TokenAmount& b) {
  const std::uint32_t scale = std::max(a.scale, b.scale);
  const auto left = scaleUp(a.units, scale - a.scale);
  const auto right = scaleUp(b.units, scale - b.scale);
  // Subtracting from the maximum tests the sum without computing one that could overflow.
  if (!left || !right || *left > maxUnits() - *right) {
    throw std::overflow_error("token amount sum does not fit 256 bits");
  }
  // The scale is not reduced: 0.5 + 0.5 gives units 10 with scale 1, which toText prints as "1".
  return TokenAmount{*left + *right, scale};
}

std::strong_ordering compare(const TokenAmount& a, const TokenAmount& b) {
  const std::uint32_t scale = std::max(a.scale, b.scale);
  const auto left = scaleUp(a.units, scale - a.scale);
  const auto right = scaleUp(b.units, scale - b.scale);
  // A side that no longer fits 256 bits once aligned is the larger one.
  if (!left || !right) {
    if (!left && !right) return std::strong_ordering::equal;
    return !left ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  // Both sides now share a scale, so the integers decide: 1.5 against 1.25 compares 150 with 125.
  if (*left < *right) return std::strong_ordering::less;
  if (*left > *right) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

double toDouble(const TokenAmount& amount) {
  // Through the decimal text, which strtod rounds correctly.
  const std::string text = toText(amount);
  double value = 0.0;
  (void)std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace velkor::wallet_account
