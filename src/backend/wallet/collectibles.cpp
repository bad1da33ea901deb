/*
 * Sends the collectible queries as positional params with the chain id first. No paging state is
 * kept here: the caller holds the cursor and passes it in again for each page.
 */
#include "backend/wallet/collectibles.h"

#include "backend/rpc_call.h"
#include "codecs/json_values.h"

namespace velkor::backend::wallet {

// Owner and cursor are both texts with no check between them, so their order matters; a first page
// of 50 goes out as [1, "0xab", "", 50].
RpcResponse getOpenseaAssetsByOwnerWithCursor(std::int64_t chainId, const std::string& owner,
                                              const std::string& cursor, std::int64_t limit) {
  return rpc("wallet_getOpenseaAssetsByOwnerWithCursor", chainId, owner, cursor, limit);
}

RpcResponse getOpenseaAssetsByOwnerAndContractAddressWithCursor(
    std::int64_t chainId, const std::string& owner,
    const std::vector<std::string>& contractAddresses, const std::string& cursor,
    std::int64_t limit) {
  // The contract addresses form one array between owner and cursor, for example [1, "0xab",
  // ["0xcd"], "", 50].
  return rpc("wallet_getOpenseaAssetsByOwnerAndContractAddressWithCursor", chainId, owner,
             contractAddresses, cursor, limit);
}

RpcResponse getOpenseaAssetsByNFTUniqueID(std::int64_t chainId,
                                          const std::vector<codecs::NFTUniqueID>& ids,
                                          std::int64_t limit) {
  // The ids are records, so toJsonArray writes them as JSON first. This query takes no cursor,
  // which leaves the limit as the one bound the caller can set.
  return rpc("wallet_getOpenseaAssetsByNFTUniqueID", chainId, codecs::toJsonArray(ids), limit);
}

RpcResponse getCollectibleOwnersByContractAddress(std::int64_t chainId,
                                                  const std::string& contractAddress) {
  return rpc("wallet_getCollectibleOwnersByContractAddress", chainId, contractAddress);
}

}  // namespace velkor::backend::wallet
