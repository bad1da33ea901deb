#include "codecs/wallet/always_visible_tokens.h"

#include <algorithm>
#include <array>

namespace velkor::wallet_account {
namespace {

struct ChainTokens {
  std::int64_t chainId;
  std::array<std::string_view, 3> symbols;
};

constexpr std::array<ChainTokens, 6> kAlwaysVisibleTokens{{
    {1, {"ETH", "VLK", "DAI"}},       // Ethereum Mainnet
    {5, {"ETH", "VLX", "DAI"}},       // Goerli
    {10, {"ETH", "VLK", "DAI"}},      // Optimism
    {420, {"ETH", "VLX", "DAI"}},     // Optimism Goerli Testnet
    {42161, {"ETH", "VLK", "DAI"}},   // Arbitrum
    {421613, {"ETH", "VLX", "DAI"}},  // Arbitrum Goerli
}};

}  // namespace

bool isAlwaysVisible(std::int64_t chainId, std::string_view symbol) {
  for (const auto& chain : kAlwaysVisibleTokens) {
    if (chain.chainId == chainId) {
      return std::find(chain.symbols.begin(), chain.symbols.end(), symbol) != chain.symbols.end();
    }
  }
  return false;
}

}  // namespace velkor::wallet_account
