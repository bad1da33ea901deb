#pragma once

#include <cstdint>
#include <string>

namespace velkor::community_tokens {

// One holder of a remote destruct: the wallet and how many of its tokens go.
struct WalletAndAmount {
  std::string walletAddress;
  std::int64_t amount = 0;

  friend bool operator==(const WalletAndAmount&, const WalletAndAmount&) = default;
};

}  // namespace velkor::community_tokens
