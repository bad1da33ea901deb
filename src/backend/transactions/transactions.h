#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"
#include "codecs/uint256.h"
#include "codecs/wallet/multi_transaction_entry.h"
#include "codecs/wallet/transaction_bridge_dto.h"

// Transaction calls: receipts, pending-transaction bookkeeping and watching,
// transfer history, crypto on-ramps and multi-transactions.
namespace velkor::backend::transactions {

// "eth_getTransactionReceipt" with the chain id in the envelope and [hash].
[[nodiscard]] RpcResponse getTransactionReceipt(std::int64_t chainId, const std::string& hash);
[[nodiscard]] RpcResponse deletePendingTransaction(std::int64_t chainId, const std::string& hash);
// Only failures reach the caller; the reply is dropped.
void checkRecentHistory(const std::vector<std::int64_t>& chainIds,
                        const std::vector<std::string>& addresses);
// "wallet_storePendingTransaction" with one object: the given values, "data"
// "" and "value", "timestamp", "gasPrice", "gasLimit" 0, "network_id" last.
[[nodiscard]] RpcResponse trackPendingTransaction(const std::string& hash, const std::string& from,
                                                  const std::string& to,
                                                  const std::string& transactionType,
                                                  const std::string& additionalData,
                                                  std::int64_t chainId);
// A reply without error means the backend saw the transaction mined.
[[nodiscard]] RpcResponse watchTransaction(std::int64_t chainId, const std::string& hash);
// [chainId, address, toBlock, limit, loadMore]: the block is null unless
// loadMore, then its "0x" hexadecimal quantity ("0x0" for zero). The limit is
// the caller's "0x" text.
[[nodiscard]] RpcResponse getTransfersByAddress(std::int64_t chainId, const std::string& address,
                                                const codecs::UInt256& toBlock,
                                                const std::string& limitAsHex, bool loadMore);
[[nodiscard]] RpcResponse fetchCryptoServices();
// [entry, bridge transactions, hashed password]: the clear password never
// goes into the request.
[[nodiscard]] RpcResponse createMultiTransaction(
    const codecs::MultiTransactionEntry& entry,
    const std::vector<codecs::TransactionBridgeDto>& bridgeTransactions,
    const std::string& password);
[[nodiscard]] RpcResponse getMultiTransactions(const std::vector<std::int64_t>& ids);

}  // namespace velkor::backend::transactions
