/*
 * Converts amounts between decimal text, doubles and 256-bit integers, and checks addresses, keys
 * and mentions given as text. An amount becomes a digit string and a power of ten, which
 * scaleExactly combines in arbitrary-precision integers, so text never passes through binary
 * floating point; fitUInt256 then narrows the result. The way back, wei2Eth, only places a point
 * in the digits. Amounts that don't fit throw, whereas the text form of wei2Eth and the address
 * functions log the failure and return a fallback.
 */
#include "codecs/conversion.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "logging/logger.h"

namespace velkor::common {
namespace {

using boost::multiprecision::cpp_int;

const logging::Logger logger{"rpc"};

// 2^256 - 1 has 78 decimal digits; more digits never fit.
constexpr std::int64_t kMaxUInt256Digits = 78;
// Token decimals are small (ERC-20 allows 255); far larger values are refused
// before they make huge numbers or texts.
constexpr std::int64_t kMaxDecimals = 4096;
constexpr std::int64_t kMaxExponent = 1'000'000'000;

// The shift is done in cpp_int because 2^256 itself needs 257 bits.
const cpp_int& maxUInt256() {
  static const cpp_int value = (cpp_int(1) << 256) - 1;
  return value;
}

// Only the upper bound is tested, so the value must not be negative; the callers here build it
// from unsigned digits.
UInt256 fitUInt256(const cpp_int& value) {
  if (value > maxUInt256()) {
    throw std::out_of_range("amount does not fit 256 bits");
  }
  return UInt256(value);
}

// The exponent must not be negative, as the cast to unsigned would turn it into a huge power.
// scaleExactly also bounds it by digit count before calling.
cpp_int pow10(std::int64_t exponent) {
  return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
}

// Tests the upper limit only. The lower one differs by caller: eth2Wei accepts -1, wei2Eth nothing
// below 0.
void checkDecimals(std::int64_t decimals) {
  if (decimals > kMaxDecimals) {
    throw std::out_of_range("decimals too large: " + std::to_string(decimals));
  }
}

// Decimal digits of the exact value of a finite non-negative double, rounded
// to the nearest integer with halves to even, as printf("%#.0f") prints them.
std::string wholeDigits(double amount) {
  // The largest finite double has 309 digits before the point, so 400 bytes hold them with the
  // point and the terminator.
  char buffer[400];
  const int written = std::snprintf(buffer, sizeof(buffer), "%#.0f", amount);
  std::string digits(buffer, written > 0 ? static_cast<std::size_t>(written) : 0);
  // The # flag makes the text end in a point, as in "3.", which must go before the digits are
  // counted or parsed.
  while (!digits.empty() && digits.back() == '.') {
    digits.pop_back();
  }
  return digits;
}

// Takes the sign off by hand because from_chars knows no plus: "+18" gives 18. The magnitude is
// parsed as a non-negative number, so negating it can't overflow.
std::int64_t parseSignedInteger(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // One sign at most: from_chars would take a second minus.
  if (digits.empty() || digits.front() == '-' || error != std::errc() ||
      end != digits.data() + digits.size()) {
    throw std::invalid_argument("invalid integer: " + std::string(text));
  }
  return negative ? -value : value;
}

// mantissa * 10^exponent, rounded half to even when the exponent is negative.
UInt256 scaleExactly(const std::string& mantissaDigits, std::int64_t exponent) {
  // Leading zeros are dropped so that length counts significant digits; both size tests below rely
  // on that.
  const auto first = mantissaDigits.find_first_not_of('0');
  if (first == std::string::npos) {
    return 0;
  }
  const std::string significant = mantissaDigits.substr(first);
  const auto length = static_cast<std::int64_t>(significant.size());
  const cpp_int mantissa(significant);
  if (exponent >= 0) {
    // Tested before the power is computed, so a huge exponent costs nothing. One digit with
    // exponent 78 would make 79 digits and is refused; with 77 it makes 78, and fitUInt256
    // decides.
    if (length + exponent > kMaxUInt256Digits) {
      throw std::out_of_range("amount does not fit 256 bits");
    }
    return fitUInt256(mantissa * pow10(exponent));
  }
  const std::int64_t shift = -exponent;
  // For 9 and shift 2 the value is 0.09, which rounds to 0. An equal shift must go on, since 6
  // with shift 1 is 0.6 and rounds to 1.
  if (shift > length) {
    return 0;  // below one half of the smallest unit
  }
  const cpp_int divisor = pow10(shift);
  cpp_int quotient = mantissa / divisor;
  const cpp_int twiceRemainder = (mantissa % divisor) * 2;
  // Doubling the remainder compares it with one half without fractions. 25 with shift 1 leaves
  // quotient 2 and a tie, and stays 2 as it is even; 35 becomes 4.
  if (twiceRemainder > divisor || (twiceRemainder == divisor && (quotient & 1) != 0)) {
    ++quotient;
  }
  return fitUInt256(quotient);
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that isHexDigit accepted; it does no check of its own.
std::uint8_t hexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  return static_cast<std::uint8_t>(c - 'A' + 10);
}

// Reads an address; on failure returns nothing and sets `error`.
std::optional<Address> readAddress(std::string_view text, std::string& error) {
  std::string_view hex = text;
  if (hex.starts_with("0x") || hex.starts_with("0X")) {
    hex.remove_prefix(2);
  }
  if (hex.size() < 40) {
    error = "hex string too short";
    return std::nullopt;
  }
  Address address{};
  // All digits are checked before the first conversion because hexValue doesn't validate. The
  // reported position counts from after the prefix.
  for (std::size_t i = 0; i < 40; ++i) {
    if (!isHexDigit(hex[i])) {
      error =
          "invalid hex character '" + std::string(1, hex[i]) + "' at position " + std::to_string(i);
      return std::nullopt;
    }
  }
  for (std::size_t i = 0; i < address.size(); ++i) {
    address[i] = static_cast<std::uint8_t>(hexValue(hex[2 * i]) << 4 | hexValue(hex[2 * i + 1]));
  }
  return address;
}

}  // namespace

UInt256 toUInt256(double amount) {
  if (!(amount > 0)) {
    return 0;  // negative, zero, negative zero, NaN
  }
  // Infinity has to be caught here, since printf would print it as a word instead of digits.
  if (std::isinf(amount)) {
    throw std::out_of_range("amount is infinite");
  }
  const std::string digits = wholeDigits(amount);
  if (static_cast<std::int64_t>(digits.size()) > kMaxUInt256Digits) {
    throw std::out_of_range("amount does not fit 256 bits");
  }
  return fitUInt256(cpp_int(digits));
}

std::uint64_t toUInt64(double amount) {
  if (!(amount > 0)) {
    return 0;
  }
  if (std::isinf(amount)) {
    throw std::out_of_range("amount is infinite");
  }
  const std::string digits = wholeDigits(amount);
  // The largest 64-bit value has 20 digits, but so do larger numbers, hence the exact comparison
  // that follows.
  if (digits.size() > 20) {
    throw std::out_of_range("amount does not fit 64 bits");
  }
  const cpp_int value(digits);
  if (value > std::numeric_limits<std::uint64_t>::max()) {
    throw std::out_of_range("amount does not fit 64 bits");
  }
  return value.convert_to<std::uint64_t>();
}

// Collects the digits without their point and corrects the exponent for them. "1.5" with 18
// decimals gives mantissa "15", one fraction digit and exponent 0 - 1 + 18 = 17, so 15 * 10^17.
// Both "5." and ".5" are accepted, but a leading minus leaves no digit and throws, unlike the
// double overload, which returns 0 for negatives.
UInt256 eth2Wei(std::string_view amount, std::int64_t decimals) {
  if (decimals < -1) {
    throw std::out_of_range("decimals below -1: " + std::to_string(decimals));
  }
  checkDecimals(decimals);
  if (decimals == -1) {
    decimals = 0;
  }
  // Surrounding blanks of a typed amount are not part of the number.
  while (!amount.empty() && std::isspace(static_cast<unsigned char>(amount.front()))) {
    amount.remove_prefix(1);
  }
  while (!amount.empty() && std::isspace(static_cast<unsigned char>(amount.back()))) {
    amount.remove_suffix(1);
  }
  const std::string original(amount);
  std::string mantissa;
  std::int64_t fractionDigits = 0;
  std::size_t i = 0;
  bool sawDigit = false;
  for (; i < amount.size() && std::isdigit(static_cast<unsigned char>(amount[i])); ++i) {
    mantissa.push_back(amount[i]);
    sawDigit = true;
  }
  if (i < amount.size() && amount[i] == '.') {
    for (++i; i < amount.size() && std::isdigit(static_cast<unsigned char>(amount[i])); ++i) {
      mantissa.push_back(amount[i]);
      ++fractionDigits;
      sawDigit = true;
    }
  }
  if (!sawDigit) {
    throw std::invalid_argument("not a decimal amount: \"" + original + "\"");
  }
  std::int64_t exponent = 0;
  if (i < amount.size() && (amount[i] == 'e' || amount[i] == 'E')) {
    exponent = parseSignedInteger(amount.substr(i + 1));
    // The bound keeps the exponent sum in the last line far from overflowing 64 bits.
    if (exponent > kMaxExponent || exponent < -kMaxExponent) {
      throw std::out_of_range("exponent out of range: \"" + original + "\"");
    }
    // parseSignedInteger has consumed or refused the whole rest, so the check for trailing text
    // must not trip.
    i = amount.size();
  }
  if (i != amount.size()) {
    throw std::invalid_argument("not a decimal amount: \"" + original + "\"");
  }
  return scaleExactly(mantissa, exponent - fractionDigits + decimals);
}

UInt256 eth2Wei(double amount, std::int64_t decimals) {
  if (decimals < -1) {
    throw std::out_of_range("decimals below -1: " + std::to_string(decimals));
  }
  if (!(amount > 0)) {
    return 0;
  }
  if (std::isinf(amount)) {
    throw std::out_of_range("amount is infinite");
  }
  char buffer[64];
  // to_chars writes the shortest text that reads back as the same double, so 0.1 with 18 decimals
  // gives exactly 10^17 instead of carrying the binary error along.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), amount);
  return eth2Wei(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), decimals);
}

UInt256 gwei2Wei(std::string_view amountInGwei) { return eth2Wei(amountInGwei, 9); }

UInt256 gwei2Wei(double amountInGwei) { return eth2Wei(amountInGwei, 9); }

std::string wei2Eth(const UInt256& wei, std::int64_t decimals) {
  if (decimals < 0) {
    throw std::out_of_range("negative decimals: " + std::to_string(decimals));
  }
  checkDecimals(decimals);
  std::string digits = wei.str();
  if (decimals == 0) {
    return digits;
  }
  const auto fraction = static_cast<std::size_t>(decimals);
  // Pads to the full fraction width: 5 with 3 decimals becomes "005" and then "0.005". Longer
  // numbers keep their trailing zeros, so 1500 gives "1.500".
  if (digits.size() <= fraction) {
    digits.insert(0, fraction - digits.size(), '0');
    return "0." + digits;
  }
  digits.insert(digits.size() - fraction, 1, '.');
  return digits;
}

std::string wei2Eth(std::string_view wei, std::int64_t decimals) {
  // The block also covers the conversion at its end, so decimals out of range are logged and
  // answered with "0" too.
  try {
    UInt256 amount;
    const auto marker = wei.find("e+");
    if (marker == std::string_view::npos) {
      amount = parseUInt256(wei);
    } else {
      const std::string_view rest = wei.substr(marker + 2);
      const std::string_view exponentText = rest.substr(0, rest.find("e+"));
      const UInt256 mantissa = parseUInt256(wei.substr(0, marker));
      const std::int64_t exponent = parseSignedInteger(exponentText);
      if (exponent < 0) {
        throw std::invalid_argument("negative exponent");
      }
      if (exponent > kMaxExponent) {
        throw std::out_of_range("exponent out of range");
      }
      // "5e+18" arrives here as mantissa 5 and exponent 18; with 18 decimals the text returned is
      // "5.000000000000000000".
      amount = scaleExactly(mantissa.str(), exponent);
    }
    return wei2Eth(amount, decimals);
  } catch (const std::exception& e) {
    logger.error("Error parsing this wei value", {{"input", wei}, {"msg", e.what()}});
    return "0";
  }
}

UInt256 parseUInt256(std::string_view digits) {
  static const UInt256 kMax = std::numeric_limits<UInt256>::max();
  UInt256 value = 0;
  bool sawDigit = false;
  for (char c : digits) {
    if (c >= '0' && c <= '9') {
      const unsigned digit = static_cast<unsigned>(c - '0');
      // Tested before multiplying, so the value never passes the maximum. If that were 255, digit
      // 6 would allow at most 24 before it and digit 5 at most 25.
      if (value > (kMax - digit) / 10) {
        throw std::out_of_range("number does not fit 256 bits: " + std::string(digits));
      }
      value = value * 10 + digit;
      sawDigit = true;
    } else if (sawDigit && (c == ' ' || c == '\t' || c == '_')) {
      continue;
    } else {
      throw std::invalid_argument("invalid character '" + std::string(1, c) +
                                  "' in decimal number: " + std::string(digits));
    }
  }
  return value;
}

// Looks at length, prefix and characters and decodes nothing, so true means the text has the shape
// of a key.
bool isCompressedPubKey(std::string_view text) {
  if (text.size() < 48 || text.size() > 50 || !text.starts_with("zQ3sh")) {
    return false;
  }
  for (char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool upper = c >= 'A' && c <= 'Z' && c != 'I' && c != 'O';
    const bool lower = c >= 'a' && c <= 'z' && c != 'l';
    if (!digit && !upper && !lower) {
      return false;
    }
  }
  return true;
}

// Hex letters are refused, which tells mentions from ordinary keys: "0x00001" passes, "0x04ab"
// doesn't.
bool isSystemMention(std::string_view text) {
  if (!text.starts_with("0x")) {
    return false;
  }
  for (char c : text) {
    if (!(c >= '0' && c <= '9') && c != 'x') {
      return false;
    }
  }
  return true;
}

// A failure returns the zero address, the same result as for forty zeros; isAddress tells the two
// apart.
Address parseAddress(std::string_view text) {
  std::string error;
  if (auto address = readAddress(text, error)) {
    return *address;
  }
  logger.error("Error parsing address", {{"msg", error}});
  return Address{};
}

// Each refusal is logged as an error, even when the caller is merely probing.
bool isAddress(std::string_view text) {
  std::string error;
  if (readAddress(text, error)) {
    return true;
  }
  logger.error("Error parsing address", {{"msg", error}});
  return false;
}

bool sameAddress(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // The sizes must be compared first, because std::equal gets no end for the second text and would
  // read past a shorter one. A "0x" prefix counts as text, so an address with it differs from the
  // same one without.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace velkor::common
