#include "backend/gif/gif.h"

#include "backend/rpc_call.h"

namespace velkor::backend::gif {

RpcResponse setTenorAPIKey(const std::string& apiKey) { return rpc("gif_setTenorAPIKey", apiKey); }
RpcResponse fetchGifs(const std::string& query) { return rpc("gif_fetchGifs", query); }
RpcResponse getRecentGifs() { return rpc("gif_getRecentGifs"); }
RpcResponse getFavoriteGifs() { return rpc("gif_getFavoriteGifs"); }
RpcResponse updateRecentGifs(const Json& recentGifs) {
  return rpc("gif_updateRecentGifs", recentGifs);
}
RpcResponse updateFavoriteGifs(const Json& favoriteGifs) {
  return rpc("gif_updateFavoriteGifs", favoriteGifs);
}

}  // namespace velkor::backend::gif
