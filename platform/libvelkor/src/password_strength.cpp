/*
 * Scores a password by adding points for length and character variety, after shortcuts that give 0
 * to empty, common and single-character passwords. Matching of common passwords and personal
 * inputs ignores case; the variety count uses the original text.
 */
#include "password_strength.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velkor::standin {

namespace {

std::string lower(std::string s) {
  // Takes unsigned char because std::tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool isCommon(const std::string& lowered) {
  static const std::array<const char*, 16> common = {
      "password", "123456",     "12345678",   "123456789", "qwerty",  "abc123",
      "111111",   "letmein",    "iloveyou",   "admin",     "welcome", "monkey",
      "dragon",   "qwertyuiop", "1234567890", "password1"};
  // Matches the whole password: "password1" is common, "password12" is not.
  return std::any_of(common.begin(), common.end(), [&](const char* c) { return lowered == c; });
}

}  // namespace

int passwordStrengthScore(const std::string& password, const std::vector<std::string>& userInputs) {
  const std::string lowered = lower(password);
  if (password.empty() || isCommon(lowered)) return 0;
  if (std::all_of(password.begin(), password.end(), [&](char c) { return c == password[0]; }))
    return 0;
  bool lowerCase = false, upperCase = false, digit = false, other = false;
  for (unsigned char c : password) {
    if (std::islower(c)) {
      lowerCase = true;
    } else if (std::isupper(c)) {
      upperCase = true;
    } else if (std::isdigit(c)) {
      digit = true;
    } else {
      other = true;
    }
  }
  const int classes = lowerCase + upperCase + digit + other;
  // Parts that repeat the person's own inputs add no strength.
  std::size_t n = password.size();
  bool containsInput = false;
  for (const auto& input : userInputs) {
    const std::string l = lower(input);
    // Short inputs match by chance, and an empty one would keep the search below from advancing.
    if (l.size() < 3) continue;
    for (auto pos = lowered.find(l); pos != std::string::npos;
         pos = lowered.find(l, pos + l.size())) {
      containsInput = true;
      // Capped so the unsigned length cannot wrap.
      n -= std::min(n, l.size());
    }
  }
  // "Anna2024spring" with the input "Anna": n is 14 - 4 = 10 with 3 classes, so 1 + 0 + 1 + 1 + 0
  // - 1 = 2.
  int score = static_cast<int>(n >= 8) + static_cast<int>(n >= 12) +
              static_cast<int>(classes >= 2) + static_cast<int>(classes >= 3 && n >= 10) +
              static_cast<int>(n >= 16) - static_cast<int>(containsInput);
  // The raw sum runs from -1 to 5.
  return std::clamp(score, 0, 4);
}

}  // namespace velkor::standin
