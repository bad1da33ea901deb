#pragma once

#include <cstdint>
#include <string_view>

namespace velkor::wallet_account {

// Whether the token symbol counts as visible on the chain whatever its
// balance (a fixed table of the program; exact, case-sensitive symbols).
[[nodiscard]] bool isAlwaysVisible(std::int64_t chainId, std::string_view symbol);

}  // namespace velkor::wallet_account
