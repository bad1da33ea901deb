#include "app/modules/main/chat_section/criterion_amount.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace velkor::chat_section {

namespace {

constexpr std::size_t kFractionDigits = 16;

// Adds one unit to the last digit of a digit string, carrying leftwards;
// true when the carry runs out of the string.
bool incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

// Digits, then at most a point and one to 16 digits.
bool isPlainDecimal(std::string_view text) {
  const auto allDigits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const auto point = text.find('.');
  if (!allDigits(text.substr(0, point))) return false;
  if (point == std::string_view::npos) return true;
  const auto fraction = text.substr(point + 1);
  return fraction.size() <= kFractionDigits && allDigits(fraction);
}

}  // namespace

std::optional<std::string> criterionAmountText(const nlohmann::ordered_json& amount) {
  std::string text;
  if (amount.is_string()) {
    text = amount.get<std::string>();
    if (!isPlainDecimal(text)) return std::nullopt;
  } else if (amount.is_number()) {
    // The shortest text that reads back as the same number: for a typed
    // decimal, the digits that were typed.
    text = amount.dump();
  } else {
    return "0." + std::string(kFractionDigits, '0');
  }
  std::string sign;
  if (!text.empty() && text.front() == '-') {
    sign = "-";
    text.erase(0, 1);
  }
  long exponent = 0;
  if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
    exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    text.erase(e);
  }
  std::string digits;
  long pointAt = 0;  // digits before the decimal point
  bool seenPoint = false;
  for (const char c : text) {
    if (c == '.') {
      seenPoint = true;
      continue;
    }
    digits.push_back(c);
    if (!seenPoint) ++pointAt;
  }
  pointAt += exponent;
  // Make the point fall inside the digits: zeros before or after as needed.
  if (pointAt <= 0) {
    digits.insert(0, static_cast<std::size_t>(-pointAt) + 1, '0');
    pointAt = 1;
  }
  if (static_cast<std::size_t>(pointAt) > digits.size()) digits.resize(pointAt, '0');
  std::string whole = digits.substr(0, static_cast<std::size_t>(pointAt));
  std::string fraction = digits.substr(static_cast<std::size_t>(pointAt));
  if (fraction.size() > kFractionDigits) {
    const bool roundUp = fraction[kFractionDigits] >= '5';
    fraction.resize(kFractionDigits);
    if (roundUp && incrementDigits(fraction) && incrementDigits(whole)) whole.insert(0, "1");
  }
  fraction.resize(kFractionDigits, '0');
  const auto firstSignificant = whole.find_first_not_of('0');
  whole = firstSignificant == std::string::npos ? "0" : whole.substr(firstSignificant);
  if (whole == "0" && fraction.find_first_not_of('0') == std::string::npos) sign.clear();
  return sign + whole + "." + fraction;
}

}  // namespace velkor::chat_section
