/*
 * Turns a JSON manifest into chain and token records and answers lookups on them. loadManifest
 * reads and parses the file, then parseManifest builds the result, passing over entries it cannot
 * use instead of failing. Contract and account addresses are lower-cased while parsing, and
 * tokenAt relies on that when it compares. The lookups return pointers into the manifest's own
 * vectors, so these hold only while the vectors stay alive and unchanged.
 */
#include "velkor_chain/manifest.h"

#include <algorithm>
#include <fstream>

namespace velkor::chain {

namespace {

// Takes unsigned char because std::tolower is undefined for negative values, which a plain char
// can hold.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A missing key and a value of another type both give an empty string, so callers cannot tell the
// two apart.
std::string text(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Matches the symbol with its case; with duplicates the first listed wins, and null means no
// match.
const TokenInfo* ChainInfo::token(const std::string& symbol) const {
  for (const auto& t : tokens) {
    if (t.symbol == symbol) return &t;
  }
  return nullptr;
}

const TokenInfo* ChainInfo::tokenAt(const std::string& address) const {
  const std::string a = lower(address);
  for (const auto& t : tokens) {
    if (t.address == a) return &t;
  }
  return nullptr;
}

const ChainInfo* Manifest::chain(std::int64_t chainId) const {
  for (const auto& c : chains) {
    if (c.chainId == chainId) return &c;
  }
  return nullptr;
}

// A root that is no object gives an empty manifest; a missing or non-array "chains" still keeps
// the top-level fields.
Manifest parseManifest(const Json& json) {
  Manifest m;
  if (!json.is_object()) return m;
  m.faucet = lower(text(json, "faucet"));
  m.bridgeOperator = lower(text(json, "operator"));
  m.communityCollectibleCode = text(json, "communityCollectibleCode");
  const auto chains = json.find("chains");
  if (chains == json.end() || !chains->is_array()) return m;
  for (const auto& c : *chains) {
    if (!c.is_object() || !c.contains("chainId") || !c["chainId"].is_number_integer()) continue;
    ChainInfo info;
    info.chainId = c["chainId"].get<std::int64_t>();
    info.name = text(c, "name");
    info.test = c.value("test", false);
    info.url = text(c, "url");
    info.genesis = text(c, "genesis");
    // A chain whose url fails the loopback check is dropped whole, before its contracts are read.
    if (!isLoopbackUrl(info.url)) continue;
    if (const auto contracts = c.find("contracts");
        contracts != c.end() && contracts->is_object()) {
      info.bridge = lower(text(*contracts, "bridge"));
      if (const auto nft = contracts->find("collectibles");
          nft != contracts->end() && nft->is_object()) {
        info.collectible721 = lower(text(*nft, "erc721"));
        info.collectible1155 = lower(text(*nft, "erc1155"));
      }
      if (const auto ens = contracts->find("ens"); ens != contracts->end() && ens->is_object()) {
        info.ens = {lower(text(*ens, "registry")), lower(text(*ens, "resolver")),
                    lower(text(*ens, "reverse")), lower(text(*ens, "registrar")),
                    lower(text(*ens, "parent"))};
      }
      if (const auto st = contracts->find("stickers"); st != contracts->end() && st->is_object()) {
        info.stickerMarket = lower(text(*st, "market"));
      }
      if (const auto tokens = contracts->find("tokens");
          tokens != contracts->end() && tokens->is_array()) {
        for (const auto& t : *tokens) {
          if (!t.is_object()) continue;
          TokenInfo token{text(t, "symbol"), text(t, "name"), t.value("decimals", 0),
                          text(t, "color"), lower(text(t, "address"))};
          // 42 characters is "0x" plus 40 hex digits; only the length is checked here, not the
          // digits.
          if (!token.symbol.empty() && token.address.size() == 42) info.tokens.push_back(token);
        }
      }
    }
    m.chains.push_back(std::move(info));
  }
  return m;
}

std::optional<Manifest> loadManifest(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  const Json json = Json::parse(in, nullptr, false);
  // Unreadable or malformed files give nullopt, while valid JSON of an unexpected shape goes on to
  // parseManifest.
  if (json.is_discarded()) return std::nullopt;
  return parseManifest(json);
}

}  // namespace velkor::chain
