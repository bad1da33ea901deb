/*
 * Turns a double into text that reads the same in any locale and still looks like a float when the
 * value is whole.
 */
#include "app/global/float_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velkor::shared_models {

std::string floatText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  std::array<char, 64> buffer{};
  // to_chars with a precision is printf's %g in the C locale.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::general, 16);
  std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
  // Only digits and a sign means no point and no exponent: "-3" becomes "-3.0", "1e+16" stays.
  if (text.find_first_not_of("0123456789-") == std::string::npos) text += ".0";
  return text;
}

}  // namespace velkor::shared_models
