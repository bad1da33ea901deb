#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "backend/rpc_core.h"
#include "codecs/uint256.h"

// Chain calls: blocks, fee suggestions, multi-chain routes and the backend's
// own accounts.
namespace velkor::backend::chain {

// "eth_getBlockByNumber" with the chain id in the envelope (not in the params)
// and params [block number or tag such as "latest", full-transactions flag].
[[nodiscard]] RpcResponse getBlockByNumber(std::int64_t chainId, const std::string& blockNumber,
                                           bool fullTransactionObjects = false);

[[nodiscard]] RpcResponse suggestedFees(std::int64_t chainId);

// Locked amounts per chain: chain id in decimal → "0x" + locked value, in the
// order given.
using LockedAmounts = std::vector<std::pair<std::string, std::string>>;

// "wallet_getSuggestedRoutes" with nine params in the backend's order:
// [sendType, account, amount, tokenSymbol, disabledFromChainIds,
//  disabledToChainIds, preferredChainIds, 1, lockedAmounts]. The amount is
// written as its exact "0x" hexadecimal quantity.
[[nodiscard]] RpcResponse suggestedRoutes(const std::string& account, const codecs::UInt256& amount,
                                          const std::string& tokenSymbol,
                                          const std::vector<std::uint64_t>& disabledFromChainIds,
                                          const std::vector<std::uint64_t>& disabledToChainIds,
                                          const std::vector<std::uint64_t>& preferredChainIds,
                                          std::int64_t sendType,
                                          const LockedAmounts& lockedAmounts);

// "eth_accounts": the backend's accounts.
[[nodiscard]] RpcResponse getAccounts();

}  // namespace velkor::backend::chain
