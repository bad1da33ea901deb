#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"
#include "codecs/wallet/nft_unique_id.h"

// Collectible (NFT asset) queries of the wallet module: pages of an owner's
// collectibles, lookups by identity and the owners of a contract's tokens.
namespace velkor::backend::wallet {

// An empty cursor asks for the first page.
[[nodiscard]] RpcResponse getOpenseaAssetsByOwnerWithCursor(std::int64_t chainId,
                                                            const std::string& owner,
                                                            const std::string& cursor,
                                                            std::int64_t limit);
[[nodiscard]] RpcResponse getOpenseaAssetsByOwnerAndContractAddressWithCursor(
    std::int64_t chainId, const std::string& owner,
    const std::vector<std::string>& contractAddresses, const std::string& cursor,
    std::int64_t limit);
[[nodiscard]] RpcResponse getOpenseaAssetsByNFTUniqueID(std::int64_t chainId,
                                                        const std::vector<codecs::NFTUniqueID>& ids,
                                                        std::int64_t limit);
[[nodiscard]] RpcResponse getCollectibleOwnersByContractAddress(std::int64_t chainId,
                                                                const std::string& contractAddress);

}  // namespace velkor::backend::wallet
