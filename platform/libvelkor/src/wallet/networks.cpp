/*
 * Builds the list of networks the app shows by merging a fixed table of default chains with the
 * records a profile has stored. networkList() walks the defaults first and takes a stored record
 * in place of the default when the chain ids match, then appends the stored chains the table does
 * not have. Both kinds of entry carry the same read keys, so a reader need not know where an entry
 * came from.
 */
#include "wallet/networks.h"

#include <functional>

namespace velkor::standin::wallet {

const std::vector<DefaultNetwork>& defaultNetworks() {
  // Never destroyed: the wallet thread may still read it while the process exits.
  static const std::vector<DefaultNetwork>& list = *new std::vector<DefaultNetwork>{
      {1, "Ethereum Mainnet", "eth", 1, false, "#627EEA", "network/Network=Ethereum"},
      {10, "Optimism", "opt", 2, false, "#E90101", "network/Network=Optimism"},
      {42161, "Arbitrum", "arb", 2, false, "#51D0F0", "network/Network=Arbitrum"},
      {5, "Goerli", "goEth", 1, true, "#939BA1", "network/Network=Testnet"},
      {420, "Optimism Goerli Testnet", "goOpt", 2, true, "#939BA1", "network/Network=Testnet"},
      {421613, "Arbitrum Goerli", "goArb", 2, true, "#939BA1", "network/Network=Testnet"},
  };
  return list;
}

namespace {

// Stored records carry the write keys ("rpcURL"); the list answers with the read keys.
Json fromStored(const Json& s, const std::string& endpoint) {
  // A missing key or a value of the wrong type becomes an empty string, 0 or false, so each entry
  // has all its keys with the expected types.
  auto text = [&](const char* key) {
    return s.contains(key) && s[key].is_string() ? s[key] : Json("");
  };
  auto integer = [&](const char* key) {
    return s.contains(key) && s[key].is_number_integer() ? s[key] : Json(0);
  };
  auto flag = [&](const char* key) {
    return s.contains(key) && s[key].is_boolean() ? s[key] : Json(false);
  };
  return Json{{"chainId", integer("chainId")},
              {"chainName", text("chainName")},
              {"rpcUrl", endpoint.empty() ? text("rpcURL") : Json(endpoint)},
              {"fallbackUrl", text("fallbackURL")},
              {"blockExplorerUrl", text("blockExplorerURL")},
              {"iconUrl", text("iconURL")},
              {"nativeCurrencyName", text("nativeCurrencyName")},
              {"nativeCurrencySymbol", text("nativeCurrencySymbol")},
              {"nativeCurrencyDecimals", integer("nativeCurrencyDecimals")},
              {"isTest", flag("isTest")},
              {"layer", integer("layer")},
              {"enabled", flag("enabled")},
              {"chainColor", text("chainColor")},
              {"shortName", text("shortName")}};
}

}  // namespace

Json networkList(const Json& stored, const std::function<std::string(std::int64_t)>& endpointOf) {
  Json list = Json::array();
  // The first record with the id wins. The pointer leads into stored, so it holds only while that
  // array is left unchanged.
  auto storedFor = [&](std::int64_t id) -> const Json* {
    for (const auto& s : stored) {
      if (s.is_object() && s.value("chainId", std::int64_t{0}) == id) return &s;
    }
    return nullptr;
  };
  for (const auto& d : defaultNetworks()) {
    // A stored record takes the place of the whole default: a field it lacks comes out empty, 0 or
    // false, not with the default's value.
    if (const Json* s = storedFor(d.chainId)) {
      list.push_back(fromStored(*s, endpointOf(d.chainId)));
      continue;
    }
    list.push_back(Json{{"chainId", d.chainId},
                        {"chainName", d.chainName},
                        {"rpcUrl", endpointOf(d.chainId)},
                        {"fallbackUrl", ""},
                        {"blockExplorerUrl", ""},
                        {"iconUrl", d.iconUrl},
                        {"nativeCurrencyName", "Ether"},
                        {"nativeCurrencySymbol", "ETH"},
                        {"nativeCurrencyDecimals", 18},
                        {"isTest", d.isTest},
                        {"layer", d.layer},
                        {"enabled", true},
                        {"chainColor", d.chainColor},
                        {"shortName", d.shortName}});
  }
  for (const auto& s : stored) {
    if (!s.is_object()) continue;
    const auto id = s.value("chainId", std::int64_t{0});
    bool known = false;
    for (const auto& d : defaultNetworks()) known = known || d.chainId == id;
    // The empty endpoint makes fromStored() use the record's own rpcURL. A stored chain 10 was
    // already listed by the loop above and is passed over here, while a stored chain 137 is
    // appended.
    if (!known) list.push_back(fromStored(s, ""));
  }
  return list;
}

}  // namespace velkor::standin::wallet
