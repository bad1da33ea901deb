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
// most the max fee; gasPrice a legacy one. Without either the wallet pays
// what the chain asks: on a chain with a base fee a type-2 transaction at
// the node's tip, else (or for a page's type 0x0) the node's legacy price.
struct PageFees {
  bool dynamic = false;
  std::optional<codecs::UInt256> gasPrice;
  std::optional<codecs::UInt256> maxFeePerGas;
  std::optional<codecs::UInt256> maxPriorityFeePerGas;
  // The type the page named, "0x0", "0x2", or "" for none.
  std::string type;
};

// The max fee a wallet offers where the page named none: twice the base fee
// (room for it to rise over a few blocks) and the tip.
[[nodiscard]] codecs::UInt256 dynamicMaxFee(const codecs::UInt256& baseFee,
                                            const codecs::UInt256& tip);

// The page's nonce (at most 64 bits), nothing when it named none.
[[nodiscard]] std::optional<codecs::UInt256> pageNonce(const PageJson& tx);

// Why a page's nonce is refused, in the words nodes use ("nonce too low",
// "nonce too high") that libraries read; empty when it is the next.
[[nodiscard]] std::string nonceRefusal(const codecs::UInt256& pageNonce,
                                       const codecs::UInt256& next);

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
