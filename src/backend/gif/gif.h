#pragma once

#include <string>

#include "backend/rpc_core.h"

// Calls of the GIF picker: the provider key, search, recents and favourites.
namespace velkor::backend::gif {

[[nodiscard]] RpcResponse setTenorAPIKey(const std::string& apiKey);
// The query text the GIF service builds (a search or the trending request).
[[nodiscard]] RpcResponse fetchGifs(const std::string& query);
[[nodiscard]] RpcResponse getRecentGifs();
[[nodiscard]] RpcResponse getFavoriteGifs();
// The value goes into the params as it is: {"items": [GIF records]}.
[[nodiscard]] RpcResponse updateRecentGifs(const Json& recentGifs);
[[nodiscard]] RpcResponse updateFavoriteGifs(const Json& favoriteGifs);

}  // namespace velkor::backend::gif
