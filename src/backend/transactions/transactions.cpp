/*
 * Builds the params of the transaction calls and sends them, returning the reply except where only
 * the act of asking matters. The receipt query takes its own road through
 * callPrivateRPCWithChainId, while the others use rpc() and carry any chain id inside the params.
 * Records and large numbers are turned into JSON or hexadecimal text here, before the request is
 * made.
 */
#include "backend/transactions/transactions.h"

#include "backend/call_forms.h"
#include "codecs/json_values.h"

namespace velkor::backend::transactions {

RpcResponse getTransactionReceipt(std::int64_t chainId, const std::string& hash) {
  // For chain 1 and hash "0xab" the request holds "chainId":1 and "params":["0xab"]; the chain id
  // must not be repeated among the params.
  return callPrivateRPCWithChainId("eth_getTransactionReceipt", chainId, params(hash));
}

RpcResponse deletePendingTransaction(std::int64_t chainId, const std::string& hash) {
  return rpc("wallet_deletePendingTransactionByChainID", chainId, hash);
}

// The two lists stay separate params, each an array of its own: [[1, 10], ["0xcd"]].
void checkRecentHistory(const std::vector<std::int64_t>& chainIds,
                        const std::vector<std::string>& addresses) {
  (void)rpc("wallet_checkRecentHistoryForChainIDs", chainIds, addresses);
}

RpcResponse trackPendingTransaction(const std::string& hash, const std::string& from,
                                    const std::string& to, const std::string& transactionType,
                                    const std::string& additionalData, std::int64_t chainId) {
  // The zeros and the empty "data" are fixed, so the stored entry says nothing about the real
  // amount, time or gas. The type and the chain id go out under other names, "type" and
  // "network_id". The five text arguments are easily swapped without a compile error, and the
  // chain id comes last here, not first as in the neighbouring calls.
  return rpc("wallet_storePendingTransaction", object({{"hash", hash},
                                                       {"from", from},
                                                       {"to", to},
                                                       {"type", transactionType},
                                                       {"additionalData", additionalData},
                                                       {"data", ""},
                                                       {"value", 0},
                                                       {"timestamp", 0},
                                                       {"gasPrice", 0},
                                                       {"gasLimit", 0},
                                                       {"network_id", chainId}}));
}

RpcResponse watchTransaction(std::int64_t chainId, const std::string& hash) {
  return rpc("wallet_watchTransactionByChainID", chainId, hash);
}

RpcResponse getTransfersByAddress(std::int64_t chainId, const std::string& address,
                                  const codecs::UInt256& toBlock, const std::string& limitAsHex,
                                  bool loadMore) {
  // Both branches are built as Json so that the conditional has one type and nullptr becomes a
  // JSON null. With loadMore a toBlock of 255 goes out as "0xff"; without it toBlock is ignored,
  // whatever it holds.
  const Json block = loadMore ? Json(hexQuantity(toBlock)) : Json(nullptr);
  return rpc("wallet_getTransfersByAddressAndChainID", chainId, address, block, limitAsHex,
             loadMore);
}

RpcResponse fetchCryptoServices() { return rpc("wallet_getCryptoOnRamps"); }

RpcResponse createMultiTransaction(
    const codecs::MultiTransactionEntry& entry,
    const std::vector<codecs::TransactionBridgeDto>& bridgeTransactions,
    const std::string& password) {
  // The backend reads these by position: the entry, then the bridge transactions as one array,
  // then the hash. Callers pass the clear password, since hashing happens here.
  return rpc("wallet_createMultiTransaction", codecs::toJson(entry),
             codecs::toJsonArray(bridgeTransactions), hashPassword(password));
}

RpcResponse getMultiTransactions(const std::vector<std::int64_t>& ids) {
  return rpc("wallet_getMultiTransactions", ids);
}

}  // namespace velkor::backend::transactions
