#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/modules/main/browser_section/provider/page_gate.h"
#include "codecs/uint256.h"

namespace velkor::browser_section {

// What a page's transaction asks beside what it moves: the chain it is for,
// its nonce and its fees. Each is used as the page gave it or the
// transaction is refused before the person sees it; nothing is changed
// behind the page's back.

// The fee fields a page gave: maxFeePerGas with maxPriorityFeePerGas make a
// type-2 (EIP-1559) transaction, which pays the base fee plus the tip and at
// most the max fee; gasPrice a legacy one. Without either the wallet asks
// the node for a legacy price.
struct PageFees {
  bool dynamic = false;
  std::optional<codecs::UInt256> gasPrice;
  std::optional<codecs::UInt256> maxFeePerGas;
  std::optional<codecs::UInt256> maxPriorityFeePerGas;
};

// A chain's name for the person, "" when the wallet does not know it.
using ChainName = std::function<std::string(std::int64_t chainId)>;

// "Ethereum Mainnet (chain 1)", or "chain 5" for a chain without a name.
[[nodiscard]] std::string chainText(const codecs::UInt256& chainId, const ChainName& chainName);

// Why the transaction is refused (-32602) before it is shown, or empty: a
// chainId other than the browser's, a nonce, type or fee that does not read,
// fee fields that do not go together.
[[nodiscard]] std::string pageTransactionRefusal(const PageJson& tx, std::int64_t browserChain,
                                                 const ChainName& chainName);

// The fees of a transaction that was not refused.
[[nodiscard]] PageFees pageFees(const PageJson& tx);

}  // namespace velkor::browser_section
