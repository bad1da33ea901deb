#include "app_service/service/eth/number_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace velkor::eth {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool isBlank(std::string_view text) { return trimmed(text).empty(); }

double readFloat(std::string_view text) {
  const std::string_view t = trimmed(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
    throw std::invalid_argument("invalid float: " + std::string(text));
  return value;
}

std::int64_t readInteger(std::string_view text) {
  const std::string_view t = trimmed(text);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size())
    throw std::invalid_argument("invalid integer: " + std::string(text));
  return value;
}

}  // namespace velkor::eth
