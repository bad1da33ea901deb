// GIF picker methods. Nothing reaches the GIF provider: searches are answered
// from a small made-up catalogue in the provider's response shape.
#include <functional>
#include <map>

#include "backend.h"
#include "rpc_params.h"
#include "rpc_router.h"

namespace velkor::standin {

namespace {

using rpc::param;
using rpc::textParam;

// Provider keys per profile; kept in memory only (a key is a secret).
std::map<std::string, std::string>& apiKeys() {
  static std::map<std::string, std::string> keys;
  return keys;
}

Json setApiKey(Backend& b, const Json& params) {
  const std::string key = textParam(params, 0);
  if (key.empty()) throw ApiError("GIF provider API key is empty");
  apiKeys()[b.session().keyUid] = key;
  return nullptr;
}

Json gifResult(const std::string& id, const std::string& title, int height) {
  const std::string base = "https://media.tenor.com/" + id;
  return Json{
      {"id", id},
      {"title", title},
      {"media", Json::array({{{"gif", {{"url", base + ".gif"}, {"dims", {height * 4 / 3, height}}}},
                              {"tinygif", {{"url", base + "-tiny.gif"}, {"dims", {220, 165}}}}}})}};
}

// "trending?" or "search?q=<encoded words>": a few results per query.
Json fetchGifs(Backend& b, const Json& params) {
  const std::string query = textParam(params, 0);
  const auto key = apiKeys().find(b.session().keyUid);
  if (key == apiKeys().end()) throw ApiError("GIF provider API key is not set");
  Json results = Json::array();
  if (query == "trending?") {
    for (int i = 1; i <= 3; ++i)
      results.push_back(
          gifResult("trending-" + std::to_string(i), "Trending " + std::to_string(i), 200 + i));
  } else if (query.rfind("search?q=", 0) == 0) {
    const std::string words = query.substr(9);
    if (!words.empty()) {
      const std::string stem = std::to_string(std::hash<std::string>{}(words) % 100000);
      for (int i = 1; i <= 2; ++i)
        results.push_back(gifResult(stem + "-" + std::to_string(i), words, 100 + i));
    }
  } else {
    throw ApiError("unknown GIF query: " + query, rpc::kInvalidParams);
  }
  // The provider's response travels as a text.
  return dump(Json{{"results", results}, {"next", ""}});
}

RpcHandler getList(const char* setting) {
  return [setting](Backend& b, const Json&) -> Json {
    auto& s = b.session();
    const auto value = b.setting(b.db(), s.keyUid, setting, s.dataKey);
    if (!value || !value->is_object() || !value->contains("items")) return nullptr;
    return (*value)["items"];
  };
}

RpcHandler updateList(const char* setting) {
  return [setting](Backend& b, const Json& params) -> Json {
    const Json& value = param(params, 0);
    if (!value.is_object() || !value.contains("items") || !value["items"].is_array()) {
      throw ApiError("GIF list must be an object with an \"items\" array", rpc::kInvalidParams);
    }
    auto& s = b.session();
    b.putSetting(b.db(), s.keyUid, setting, value, s.dataKey);
    return nullptr;
  };
}

}  // namespace

void addGifMethods(RpcTable& t) {
  t["gif_setTenorAPIKey"] = setApiKey;
  t["gif_fetchGifs"] = fetchGifs;
  t["gif_getRecentGifs"] = getList("gifs/recent-gifs");
  t["gif_getFavoriteGifs"] = getList("gifs/favorite-gifs");
  t["gif_updateRecentGifs"] = updateList("gifs/recent-gifs");
  t["gif_updateFavoriteGifs"] = updateList("gifs/favorite-gifs");
}

}  // namespace velkor::standin
