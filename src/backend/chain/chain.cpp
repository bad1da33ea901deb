/*
 * Sends the chain calls, placing the chain id where each method expects it: beside the params for
 * a block, inside them for fee suggestions.
 */
#include "backend/chain/chain.h"

#include "backend/call_forms.h"
#include "codecs/json_values.h"

namespace velkor::backend::chain {

RpcResponse getBlockByNumber(std::int64_t chainId, const std::string& blockNumber,
                             bool fullTransactionObjects) {
  return callPrivateRPCWithChainId("eth_getBlockByNumber", chainId,
                                   params(blockNumber, fullTransactionObjects));
}

RpcResponse suggestedFees(std::int64_t chainId) { return rpc("wallet_getSuggestedFees", chainId); }

RpcResponse suggestedRoutes(const std::string& account, const codecs::UInt256& amount,
                            const std::string& tokenSymbol,
                            const std::vector<std::uint64_t>& disabledFromChainIds,
                            const std::vector<std::uint64_t>& disabledToChainIds,
                            const std::vector<std::uint64_t>& preferredChainIds,
                            std::int64_t sendType, const LockedAmounts& lockedAmounts) {
  // The params are positional, so `sendType` moves from late in the signature to the front. An
  // amount of 1000 goes out as "0x3e8". Chain lists are passed even when empty, which keeps the
  // later params in their places.
  return rpc("wallet_getSuggestedRoutes", sendType, account, hexQuantity(amount), tokenSymbol,
             codecs::toJsonArray(disabledFromChainIds), codecs::toJsonArray(disabledToChainIds),
             codecs::toJsonArray(preferredChainIds), 1, codecs::toJsonObject(lockedAmounts));
}

RpcResponse getAccounts() { return rpc("eth_accounts"); }

}  // namespace velkor::backend::chain
