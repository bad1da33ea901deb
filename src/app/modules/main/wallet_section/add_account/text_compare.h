#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace velkor::add_account {

// Addresses are compared ignoring ASCII letter case.
[[nodiscard]] inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// "0x" and 40 hex digits, nothing around it.
[[nodiscard]] inline bool isWellFormedAddress(std::string_view address) {
  return address.size() == 42 && address.starts_with("0x") &&
         std::all_of(address.begin() + 2, address.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace velkor::add_account
