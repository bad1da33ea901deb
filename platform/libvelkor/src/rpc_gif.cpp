// GIF picker methods. Nothing reaches a GIF provider: trending and searches
// are answered from the library's own small catalogue, in the provider's
// response shape, with addresses of the library's resources.
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <vector>

#include "backend.h"
#include "json_util.h"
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

// The catalogue is the library's own: any key, the empty one (the app's
// default) included, opens it; only a query before any key is refused, as
// a provider would.
Json setApiKey(Backend& b, const Json& params) {
  apiKeys()[b.session().keyUid] = textParam(params, 0);
  return nullptr;
}

// The catalogue the library carries (gifs/: drawn by make_gifs.py): each GIF
// at full size and as a tiny preview, with its title and search words.
struct CatalogueGif {
  std::string id;
  std::string title;
  std::vector<std::string> words;
  int width = 0;
  int height = 0;
};

constexpr std::string_view kCatalogueUrl = "qrc:/velkor-gifs/";

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : lowered(text) + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  return words;
}

const std::vector<CatalogueGif>& catalogue() {
  static const std::vector<CatalogueGif> gifs = [] {
    std::vector<CatalogueGif> read;
    QFile file(QStringLiteral(":/velkor-gifs/catalogue.json"));
    if (!file.open(QIODevice::ReadOnly)) return read;
    const QByteArray bytes = file.readAll();
    const Json list =
        Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!list.is_array()) return read;
    auto side = [](const Json& entry, const char* key) {
      return entry.contains(key) && entry[key].is_number_integer() ? entry[key].get<int>() : 0;
    };
    for (const Json& entry : list) {
      if (!entry.is_object()) continue;
      CatalogueGif gif{textMember(entry, "id"), textMember(entry, "title"),
                       wordsOf(textMember(entry, "title")), side(entry, "width"),
                       side(entry, "height")};
      if (entry.contains("tags") && entry["tags"].is_array()) {
        for (const Json& tag : entry["tags"])
          if (tag.is_string())
            for (auto& w : wordsOf(tag.get<std::string>())) gif.words.push_back(std::move(w));
      }
      if (!gif.id.empty()) read.push_back(std::move(gif));
    }
    return read;
  }();
  return gifs;
}

Json providerResult(const CatalogueGif& gif) {
  const std::string base = std::string(kCatalogueUrl) + gif.id;
  return Json{
      {"id", gif.id},
      {"title", gif.title},
      {"media", Json::array({{{"gif", {{"url", base + ".gif"}, {"dims", {gif.width, gif.height}}}},
                              {"tinygif",
                               {{"url", base + "-tiny.gif"},
                                {"dims", {gif.width / 2, gif.height / 2}}}}}})}};
}

// The words of a query as the service encodes them: "+" for a space, %XX
// for any other byte.
std::string decodedQuery(const std::string& encoded) {
  std::string text;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c == '+') {
      text += ' ';
    } else if (c == '%' && i + 2 < encoded.size() &&
               std::isxdigit(static_cast<unsigned char>(encoded[i + 1])) != 0 &&
               std::isxdigit(static_cast<unsigned char>(encoded[i + 2])) != 0) {
      text += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      text += c;
    }
  }
  return text;
}

// A GIF matches when each word searched for begins one of its words.
bool matches(const CatalogueGif& gif, const std::vector<std::string>& searched) {
  return std::all_of(searched.begin(), searched.end(), [&](const std::string& s) {
    return std::any_of(gif.words.begin(), gif.words.end(),
                       [&](const std::string& w) { return w.starts_with(s); });
  });
}

// "trending?" (the whole catalogue) or "search?q=<encoded words>".
Json fetchGifs(Backend& b, const Json& params) {
  const std::string query = textParam(params, 0);
  const auto key = apiKeys().find(b.session().keyUid);
  if (key == apiKeys().end()) throw ApiError("GIF provider API key is not set");
  Json results = Json::array();
  if (query == "trending?") {
    for (const auto& gif : catalogue()) results.push_back(providerResult(gif));
  } else if (query.starts_with("search?q=")) {
    const auto searched = wordsOf(decodedQuery(query.substr(9)));
    if (!searched.empty()) {
      for (const auto& gif : catalogue())
        if (matches(gif, searched)) results.push_back(providerResult(gif));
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
