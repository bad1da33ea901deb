#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "velkor_chain/rpc_client.h"
#include "velkor_chain/transfer_index.h"

// Reads blocks of one chain and turns their value transfers (coins moved by
// a transaction, ERC-20 and ERC-721 Transfer logs) into index rows.
namespace velkor::chain {

struct IndexedRange {
  std::vector<IndexedTransfer> rows;
  std::set<std::string> accounts;  // lower-case addresses touched
};

// Blocks first..last inclusive; throws TransportError or NodeError.
[[nodiscard]] IndexedRange readTransfers(RpcClient& client, std::int64_t chainId,
                                         std::int64_t first, std::int64_t last);

[[nodiscard]] std::string quantity(std::int64_t value);
[[nodiscard]] std::int64_t quantityToInt(const Json& value);

}  // namespace velkor::chain
