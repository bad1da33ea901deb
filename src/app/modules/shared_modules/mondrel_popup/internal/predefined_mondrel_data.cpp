#include "app/modules/shared_modules/mondrel_popup/internal/predefined_mondrel_data.h"

#include <limits>
#include <optional>

namespace velkor::mondrel_popup {
namespace {

// An optional sign, then digits, where an underscore right after a digit is
// skipped; whatever follows the last digit is ignored. No leading blanks. A
// value beyond 64 bits reads as nothing.
std::optional<std::int64_t> readNumber(const std::string& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Collected as a magnitude so that the smallest negative number fits.
  std::uint64_t magnitude = 0;
  const std::uint64_t limit =
      negative ? static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1U
               : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  bool anyDigit = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      const auto digit = static_cast<std::uint64_t>(c - '0');
      if (magnitude > (limit - digit) / 10U) return std::nullopt;
      magnitude = magnitude * 10U + digit;
      anyDigit = true;
      ++i;
      while (i < text.size() && text[i] == '_') ++i;
      continue;
    }
    break;
  }
  if (!anyDigit) return std::nullopt;
  if (!negative) return static_cast<std::int64_t>(magnitude);
  if (magnitude == limit) return std::numeric_limits<std::int64_t>::min();
  return -static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::string updatePredefinedMondrelData(const std::string& currentValue, PredefinedMondrelData flag,
                                        bool add) {
  const auto bits = static_cast<std::int64_t>(flag);
  const auto number = readNumber(currentValue);
  if (add) return std::to_string(number ? (*number | bits) : bits);
  return number ? std::to_string(*number & ~bits) : std::string{};
}

bool isPredefinedMondrelDataFlagSet(const std::string& currentValue, PredefinedMondrelData flag) {
  const auto bits = static_cast<std::int64_t>(flag);
  const auto number = readNumber(currentValue);
  return number && (*number & bits) == bits;
}

std::int64_t extractPredefinedMondrelDataToNumber(const std::string& currentValue) {
  return readNumber(currentValue).value_or(0);
}

}  // namespace velkor::mondrel_popup
