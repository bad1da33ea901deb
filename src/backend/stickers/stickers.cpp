/*
 * Forwards the sticker calls to the backend's "stickers_" methods and returns the replies. Two
 * values change on the way: the buyer's address becomes text and the purchase password becomes its
 * hash. Where a call takes a chain id, it is the first param.
 */
#include "backend/stickers/stickers.h"

#include "backend/call_forms.h"
#include "backend/rpc_call.h"

namespace velkor::backend::stickers {

RpcResponse market(std::int64_t chainId) { return rpc("stickers_market", chainId); }
RpcResponse pending() { return rpc("stickers_pending"); }
RpcResponse installed() { return rpc("stickers_installed"); }
RpcResponse install(std::int64_t chainId, const std::string& packId) {
  return rpc("stickers_install", chainId, packId);
}
RpcResponse uninstall(const std::string& packId) { return rpc("stickers_uninstall", packId); }
RpcResponse recent() { return rpc("stickers_recent"); }
// Both params are texts, so the compiler does not notice a swap: the pack id goes before the hash.
RpcResponse addRecent(const std::string& packId, const std::string& hash) {
  return rpc("stickers_addRecent", packId, hash);
}
RpcResponse stickerMarketAddress(std::int64_t chainId) {
  return rpc("stickers_stickerMarketAddress", chainId);
}
RpcResponse buyEstimate(std::int64_t chainId, const codecs::Address& buyer,
                        const std::string& packId) {
  return rpc("stickers_buyEstimate", chainId, codecs::toHex(buyer), packId);
}
RpcResponse buy(std::int64_t chainId, const Json& txData, const std::string& packId,
                const std::string& password) {
  // The password is hashed while the params are being put together, so callers pass it in clear
  // and must not hash it themselves. txData is forwarded as the caller built it.
  return rpc("stickers_buy", chainId, txData, packId, hashPassword(password));
}
RpcResponse removePending(const std::string& packId) {
  return rpc("stickers_removePending", packId);
}

}  // namespace velkor::backend::stickers
