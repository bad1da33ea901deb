/*
 * Reads numbers from text and writes doubles back with from_chars and to_chars, which pay no heed
 * to the process locale. Both readers strip surrounding blanks, drop one leading plus, convert,
 * and then demand that the conversion used up the whole text.
 */
#include "app_service/service/eth/number_text.h"

#include <charconv>
#include <stdexcept>

namespace velkor::eth {

namespace {

// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The text without one leading "+", which from_chars does not take; empty
// when a second sign follows it, which is no number.
std::string_view withoutPlus(std::string_view text) {
  if (!text.starts_with('+')) return text;
  text.remove_prefix(1);
  return text.starts_with('+') || text.starts_with('-') ? std::string_view() : text;
}

}  // namespace

bool isBlank(std::string_view text) { return trimmed(text).empty(); }

double readFloat(std::string_view text) {
  const std::string_view digits = withoutPlus(trimmed(text));
  double value = 0.0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses leftovers: "12abc" converts to 12 but stops at the "a", so it throws.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw std::invalid_argument("invalid float: " + std::string(text));
  }
  return value;
}

std::int64_t readInteger(std::string_view text) {
  const std::string_view digits = withoutPlus(trimmed(text));
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A fraction stops at the dot, so "21000.0" throws; a value beyond 64 bits sets the error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw std::invalid_argument("invalid integer: " + std::string(text));
  }
  return value;
}

std::string floatText(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace velkor::eth
