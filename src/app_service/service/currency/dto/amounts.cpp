#include "app_service/service/currency/dto/amounts.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>

namespace velkor::currency {

namespace {

// 2048 bits: room for 10^400 shifted by the bits a double keeps.
using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    2048, 2048, boost::multiprecision::unsigned_magnitude, boost::multiprecision::unchecked, void>>;

constexpr unsigned kMantissaBits = 53;

// A positive integer rounded to the nearest double, ties to even.
double nearestDouble(const Wide& value) {
  if (value == 0) return 0.0;
  const unsigned bits = boost::multiprecision::msb(value) + 1;
  if (bits <= 64) return static_cast<double>(static_cast<std::uint64_t>(value));
  const unsigned excess = bits - kMantissaBits;
  auto mantissa = static_cast<std::uint64_t>(value >> excess);
  const Wide rest = value & ((Wide(1) << excess) - 1);
  const Wide half = Wide(1) << (excess - 1);
  if (rest > half || (rest == half && (mantissa & 1U) != 0)) ++mantissa;
  return std::ldexp(static_cast<double>(mantissa), static_cast<int>(excess));
}

}  // namespace

double toFloat(const codecs::UInt256& amount) { return nearestDouble(Wide(amount)); }

double u256ToFloat(std::int64_t decimals, const codecs::UInt256& amount) {
  if (decimals <= 0 || amount == 0) return toFloat(amount);
  // Below the smallest double whatever the amount: 2^256 / 10^400 < 10^-323.
  if (decimals > 400) return 0.0;
  Wide numerator(amount);
  Wide denominator = boost::multiprecision::pow(Wide(10), static_cast<unsigned>(decimals));
  // Scale so that the quotient carries two bits more than a double keeps,
  // and a remainder sets one more (sticky) bit: the rounding below is then
  // that of the exact quotient.
  const long shift = static_cast<long>(kMantissaBits) + 2 +
                     static_cast<long>(boost::multiprecision::msb(denominator)) -
                     static_cast<long>(boost::multiprecision::msb(numerator));
  if (shift > 0) {
    numerator <<= static_cast<unsigned>(shift);
  } else if (shift < 0) {
    denominator <<= static_cast<unsigned>(-shift);
  }
  Wide quotient;
  Wide remainder;
  boost::multiprecision::divide_qr(numerator, denominator, quotient, remainder);
  long scale = shift;
  quotient <<= 1;
  ++scale;
  if (remainder != 0) quotient |= 1;
  return std::ldexp(nearestDouble(quotient), static_cast<int>(-scale));
}

}  // namespace velkor::currency
