#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velkor::wallet_account {

// The text with every occurrence of each non-empty secret replaced by the
// mask, for error texts and log lines that quote a backend's message.
[[nodiscard]] std::string withoutSecrets(std::string text,
                                         std::initializer_list<std::string_view> secrets);

}  // namespace velkor::wallet_account
