#pragma once

#include <cstdint>
#include <string>

#include "backend/rpc_core.h"
#include "codecs/wallet/address.h"

// Sticker market calls: packs on sale, installed, recent and pending packs,
// and buying a pack with its gas estimate.
namespace velkor::backend::stickers {

[[nodiscard]] RpcResponse market(std::int64_t chainId);
[[nodiscard]] RpcResponse pending();
[[nodiscard]] RpcResponse installed();
[[nodiscard]] RpcResponse install(std::int64_t chainId, const std::string& packId);
[[nodiscard]] RpcResponse uninstall(const std::string& packId);
[[nodiscard]] RpcResponse recent();
[[nodiscard]] RpcResponse addRecent(const std::string& packId, const std::string& hash);
[[nodiscard]] RpcResponse stickerMarketAddress(std::int64_t chainId);
// The buyer goes out as "0x" and 40 lower-case hexadecimal digits.
[[nodiscard]] RpcResponse buyEstimate(std::int64_t chainId, const codecs::Address& buyer,
                                      const std::string& packId);
// [chainId, txData, packId, hashed password]; the clear password stays here.
[[nodiscard]] RpcResponse buy(std::int64_t chainId, const Json& txData, const std::string& packId,
                              const std::string& password);
[[nodiscard]] RpcResponse removePending(const std::string& packId);

}  // namespace velkor::backend::stickers
