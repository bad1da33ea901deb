/*
 * Turns amounts held as text into text for display, with no state kept between calls. The two
 * price conversions run in floating point and fall back to "0.00" when their text does not parse.
 * The gas fee runs in 256-bit integers, so no digit is rounded away, and its failures come back as
 * an empty optional.
 */
#include "app/modules/main/profile_section/ens_usernames/amounts.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <exception>
#include <limits>
#include <string_view>

#include "codecs/conversion.h"

namespace velkor::profile_section::ens_usernames {

namespace {

// The whole text as a decimal floating-point number.
std::optional<double> parseWholeDouble(const std::string& text) {
  if (text.empty()) return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Stopping before the end counts as failure, so "12abc" and "1,5" are refused rather than read
  // as 12 and 1.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  // The cast matters: isspace is undefined for a negative char, which bytes above 127 can be.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

std::string floatText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16g", value);
  std::string text(buffer);
  // A letter covers exponents as well as "inf" and "nan", none of which may get ".0" appended.
  bool plain = true;
  for (const char c : text) {
    if (c == '.' || std::isalpha(static_cast<unsigned char>(c))) plain = false;
  }
  if (plain) text += ".0";
  return text;
}

std::string fiatValueText(const std::string& cryptoBalance, double price) {
  const auto amount = parseWholeDouble(cryptoBalance);
  if (!amount) return "0.00";
  return floatText(*amount * price);
}

std::string cryptoValueText(const std::string& fiatAmount, double price) {
  const auto amount = parseWholeDouble(fiatAmount);
  if (!amount) return "0.00";
  return floatText(*amount / price);
}

std::optional<std::string> gasEthValueText(const std::string& gweiValue,
                                           const std::string& gasLimit) {
  // The limit: an optional sign and the digits that follow; the rest is ignored.
  std::string_view limit = gasLimit;
  bool negativeLimit = false;
  if (!limit.empty() && (limit.front() == '-' || limit.front() == '+')) {
    negativeLimit = limit.front() == '-';
    limit.remove_prefix(1);
  }
  std::size_t digits = 0;
  while (digits < limit.size() && std::isdigit(static_cast<unsigned char>(limit[digits]))) {
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  try {
    // Digits after a minus sign are never parsed, so their size cannot fail the call.
    const common::UInt256 units =
        negativeLimit ? common::UInt256(0) : common::parseUInt256(limit.substr(0, digits));
    std::string_view price = trimmed(gweiValue);
    common::UInt256 wei = 0;
    if (!price.empty() && price.front() == '-') {
      // Still a number: a negative price counts as nothing.
      (void)common::gwei2Wei(price.substr(1));
    } else {
      wei = common::gwei2Wei(price);
    }
    using Wide = boost::multiprecision::uint512_t;
    // Two 256-bit factors always fit in 512 bits, so the range check sees the true product before
    // narrowing. For 2 gwei and a limit of 21000: 2000000000 * 21000 = 42000000000000 wei, or
    // 0.000042 ether.
    const Wide total = Wide(wei) * Wide(units);
    if (total > Wide(std::numeric_limits<common::UInt256>::max())) return std::nullopt;
    return common::wei2Eth(total.convert_to<common::UInt256>(), 18);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace velkor::profile_section::ens_usernames
