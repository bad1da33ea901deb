#pragma once

#include <optional>
#include <string>

namespace velkor::constants {

// Whether the wallet is on, from ENABLE_WALLET: unset means on; a decimal
// integer means on unless it is 0. Any other text (the empty one included)
// throws std::invalid_argument naming it.
[[nodiscard]] bool walletEnabledFrom(const std::optional<std::string>& enableWallet);

}  // namespace velkor::constants
