#pragma once

#include <string>
#include <string_view>

namespace velkor::wallet_account {

// The text with every letter in its upper-case form (Unicode simple case
// mapping over UTF-8); bytes that are not UTF-8 are kept as they are.
[[nodiscard]] std::string unicodeUpper(std::string_view text);

}  // namespace velkor::wallet_account
