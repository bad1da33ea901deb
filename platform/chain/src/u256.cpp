/*
 * Converts 256-bit unsigned integers to and from hex, decimal, token units and big-endian bytes.
 * The text parsers return nullopt for malformed or oversized input instead of wrapping. parseUnits
 * and formatUnits scale by a power of ten using integer arithmetic alone, so no precision is lost
 * to floating point.
 */
#include "velkor_chain/u256.h"

#include <algorithm>

namespace velkor::chain {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 10^77 is the largest power of ten below 2^256, which is why parseUnits stops at 77 decimals.
U256 pow10(int n) {
  U256 v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}

// All bits set, 2^256 - 1; the overflow checks below measure against it.
const U256 kMax = ~U256(0);

}  // namespace

// Digits come out lowest first, so the prefix is appended as "x0" and the whole is reversed: 26
// builds "a1x0" and returns "0x1a".
std::string toQuantity(const U256& value) {
  if (value == 0) return "0x0";
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  U256 v = value;
  while (v != 0) {
    out.push_back(kDigits[static_cast<unsigned>(v & 0xf)]);
    v >>= 4;
  }
  out += "x0";
  std::reverse(out.begin(), out.end());
  return out;
}

// The prefix is optional, and an empty text or a bare "0x" gives 0.
std::optional<U256> parseHex(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text.remove_prefix(2);
  while (!text.empty() && text.front() == '0') text.remove_prefix(1);
  // Counted after leading zeros are stripped, so padding does not matter; 64 digits fill exactly
  // 256 bits.
  if (text.size() > 64) return std::nullopt;
  U256 v = 0;
  for (char c : text) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    v = (v << 4) | U256(static_cast<unsigned>(d));
  }
  return v;
}

std::optional<U256> parseDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  U256 v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const unsigned d = static_cast<unsigned>(c - '0');
    // Tests before multiplying that v * 10 + d still fits, since afterwards the overflow could not
    // be seen.
    if (v > (kMax - d) / 10) return std::nullopt;
    v = v * 10 + d;
  }
  return v;
}

std::string toDecimal(const U256& value) { return value.convert_to<std::string>(); }

// "1.5" with 18 decimals gives 1 * 10^18 + 5 * 10^17. Both ".5" and "5." are accepted, but a lone
// "." is not.
std::optional<U256> parseUnits(std::string_view text, int decimals) {
  if (text.empty() || decimals < 0 || decimals > 77) return std::nullopt;
  const auto dot = text.find('.');
  std::string_view whole = text.substr(0, dot);
  std::string_view frac = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  if (dot != std::string_view::npos && frac.empty() && whole.empty()) return std::nullopt;
  if (whole.empty()) whole = "0";
  while (!frac.empty() && frac.back() == '0') frac.remove_suffix(1);
  // Trailing zeros are gone by now, so "1.50" fits one decimal; further digits are refused, not
  // rounded.
  if (static_cast<int>(frac.size()) > decimals) return std::nullopt;
  const auto w = parseDecimal(whole);
  if (!w) return std::nullopt;
  U256 f = 0;
  if (!frac.empty()) {
    const auto parsed = parseDecimal(frac);
    if (!parsed) return std::nullopt;
    f = *parsed * pow10(decimals - static_cast<int>(frac.size()));
  }
  const U256 unit = pow10(decimals);
  if (*w != 0 && *w > (kMax - f) / unit) return std::nullopt;
  return *w * unit + f;
}

std::string formatUnits(const U256& value, int decimals) {
  if (decimals <= 0) return toDecimal(value);
  const U256 unit = pow10(decimals);
  std::string whole = toDecimal(value / unit);
  std::string frac = toDecimal(value % unit);
  if (frac == "0") return whole;
  // Restores the zeros lost in the remainder: 1050000 with 6 decimals leaves "50000", padded to
  // "050000", and gives "1.05".
  frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  return whole + "." + frac;
}

// Fills from the last byte back, so 258 ends in 01 02 and the bytes before stay zero.
std::array<std::uint8_t, 32> toWord(const U256& value) {
  std::array<std::uint8_t, 32> out{};
  U256 v = value;
  for (int i = 31; i >= 0 && v != 0; --i) {
    out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v & 0xff);
    v >>= 8;
  }
  return out;
}

U256 fromBigEndian(std::span<const std::uint8_t> bytes) {
  U256 v = 0;
  for (auto b : bytes) v = (v << 8) | U256(b);
  return v;
}

// Zero gives an empty string, which is the form RLP expects for the integer 0.
std::string minimalBytes(const U256& value) {
  const auto word = toWord(value);
  std::size_t i = 0;
  while (i < word.size() && word[i] == 0) ++i;
  return std::string(word.begin() + static_cast<std::ptrdiff_t>(i), word.end());
}

}  // namespace velkor::chain
