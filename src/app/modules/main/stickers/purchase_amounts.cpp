/*
 * Turns amounts held as text into a fee in ether and a fiat value for display. feeInEth takes a
 * gas limit read by leadingGasLimit and a gas price that gweiTextToWei converts to wei, multiplies
 * the two as integers and formats the product. Prices and fees are worked out in 512 bits and
 * compared with the 256-bit maximum before they are narrowed. fiatText stands apart from this path
 * and works in floating point.
 */
#include "app/modules/main/stickers/purchase_amounts.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "codecs/conversion.h"

namespace velkor::stickers_module {
namespace {

using Wide = boost::multiprecision::uint512_t;
constexpr int kGweiDecimals = 9;
// More digits than any 256-bit value has: a longer number cannot fit.
constexpr std::int64_t kMaxDigits = 80;

// The cast matters: std::isdigit is undefined for a negative value, which a plain char outside
// ASCII can be.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

Wide maxUInt256() { return Wide(std::numeric_limits<codecs::UInt256>::max()); }

}  // namespace

GasLimit leadingGasLimit(std::string_view text) {
  GasLimit limit;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || !isDigit(text[i])) return limit;
  limit.found = true;
  // Accumulated as a negative number so that the lowest value fits too.
  std::int64_t value = 0;
  bool overflow = false;
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  for (; i < text.size(); ++i) {
    // Looking back one character is in range, because the loop starts on a digit. "21_000" gives
    // 21000, while "21__000" stops at the first underscore and gives 21.
    if (text[i] == '_' && i + 1 < text.size() && isDigit(text[i + 1]) && isDigit(text[i - 1])) {
      continue;
    }
    if (!isDigit(text[i])) break;
    const int digit = text[i] - '0';
    // Tested before multiplying, since signed overflow is undefined. With digit 8 the bound is
    // -922337203685477580, so that prefix may still take the 8 and reach the minimum; with digit 9
    // the bound is -922337203685477579 and the same prefix overflows.
    if (value < (kMin + digit) / 10) {
      overflow = true;
      continue;
    }
    value = value * 10 - digit;
  }
  // Here found is true and inRange false, so a caller can tell a number that is too large from a
  // text without one.
  if (overflow) return limit;
  if (!negative) {
    // The positive number 9223372036854775808 is one past the highest 64-bit value, and negating
    // the minimum would overflow.
    if (value == kMin) return limit;
    value = -value;
  }
  limit.inRange = true;
  limit.value = value;
  return limit;
}

std::optional<codecs::UInt256> gweiTextToWei(std::string_view gwei) {
  std::size_t i = 0;
  bool negative = false;
  if (i < gwei.size() && (gwei[i] == '+' || gwei[i] == '-')) {
    negative = gwei[i] == '-';
    ++i;
  }
  std::string digits;
  std::int64_t fractionDigits = 0;
  bool sawDigit = false;
  for (; i < gwei.size() && isDigit(gwei[i]); ++i) {
    digits.push_back(gwei[i]);
    sawDigit = true;
  }
  if (i < gwei.size() && gwei[i] == '.') {
    for (++i; i < gwei.size() && isDigit(gwei[i]); ++i) {
      digits.push_back(gwei[i]);
      ++fractionDigits;
      sawDigit = true;
    }
  }
  if (!sawDigit) return std::nullopt;
  std::int64_t exponent = 0;
  if (i < gwei.size() && (gwei[i] == 'e' || gwei[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < gwei.size() && (gwei[i] == '+' || gwei[i] == '-')) {
      negativeExponent = gwei[i] == '-';
      ++i;
    }
    if (i >= gwei.size() || !isDigit(gwei[i])) return std::nullopt;
    for (; i < gwei.size() && isDigit(gwei[i]); ++i) {
      // Further digits are read but no longer counted, which keeps the exponent at 999999 or less
      // however long the text is.
      if (exponent < 100000) exponent = exponent * 10 + (gwei[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != gwei.size()) return std::nullopt;
  // Comes after the check of the whole text, so "-5" gives 0 but "-5x" gives nothing.
  if (negative) return codecs::UInt256(0);

  // Leading zeros carry no value and must not count against the size limit.
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return codecs::UInt256(0);
  digits.erase(0, firstNonZero);

  // The power of ten that turns the bare digits into wei. "1.5" has digits 15 and one fraction
  // digit, so the scale is 0 - 1 + 9 = 8 and the result 1500000000.
  const std::int64_t scale = exponent - fractionDigits + kGweiDecimals;
  if (scale >= 0) {
    if (static_cast<std::int64_t>(digits.size()) + scale > kMaxDigits) return std::nullopt;
    digits.append(static_cast<std::size_t>(scale), '0');
    // cpp_int reads a string with a leading 0 as octal, so this also relies on the zeros having
    // been stripped above.
    const Wide value(digits);
    if (value > maxUInt256()) return std::nullopt;
    return value.convert_to<codecs::UInt256>();
  }
  const std::int64_t dropped = -scale;
  if (dropped > static_cast<std::int64_t>(digits.size())) return codecs::UInt256(0);
  const std::size_t kept = digits.size() - static_cast<std::size_t>(dropped);
  if (static_cast<std::int64_t>(kept) > kMaxDigits) return std::nullopt;
  Wide value = kept == 0 ? Wide(0) : Wide(digits.substr(0, kept));
  // The first dropped digit decides the rounding. "0.0000000015" leaves digits 15 with one to
  // drop: 1 is kept, the 5 rounds it up, and the result is 2 wei. With kept at 0 the first digit
  // itself decides, so "0.0000000005" becomes 1 wei.
  if (digits[kept] >= '5') value += 1;
  if (value > maxUInt256()) return std::nullopt;
  return value.convert_to<codecs::UInt256>();
}

std::optional<std::string> feeInEth(std::string_view gweiValue, const GasLimit& limit) {
  if (!limit.found || !limit.inRange) return std::nullopt;
  const auto wei = gweiTextToWei(gweiValue);
  if (!wei) return std::nullopt;
  const std::int64_t units = limit.value < 0 ? 0 : limit.value;
  // A 256-bit price times a 63-bit limit needs at most 319 bits, so the product cannot wrap. 20
  // gwei at 21000 gas is 420000000000000 wei, or 0.00042 ether.
  const Wide fee = Wide(*wei) * Wide(static_cast<std::uint64_t>(units));
  if (fee > maxUInt256()) return std::nullopt;
  return common::wei2Eth(fee.convert_to<codecs::UInt256>(), 18);
}

std::string fiatText(std::string_view cryptoBalance, double price) {
  if (cryptoBalance.empty()) return "0.00";
  double amount = 0;
  const char* end = cryptoBalance.data() + cryptoBalance.size();
  const auto [ptr, ec] = std::from_chars(cryptoBalance.data(), end, amount);
  if (ec != std::errc() || ptr != end) return "0.00";
  const double value = amount * price;
  // from_chars also accepts "inf" and "nan", and a large amount times the price can overflow;
  // those cases end here.
  if (!std::isfinite(value)) return "0.00";
  // The shortest text that reads back as the value, never with an exponent.
  char buffer[400];
  // Fixed notation can be long: the largest double has 309 digits before the point, and the
  // smallest positive one takes 326 characters, so 400 is enough.
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return written.ec == std::errc() ? std::string(buffer, written.ptr) : "0.00";
}

}  // namespace velkor::stickers_module
