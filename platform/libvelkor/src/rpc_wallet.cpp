// Wallet methods of the stand-in: chains, token lists, balances, the market
// fixtures and the start of the background watcher. Chain data comes from the
// local nodes of VELKOR_CHAINS; amounts travel as decimal text or hex.
#include <chrono>

#include "rpc_params.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/indexer.h"
#include "wallet/fixtures.h"
#include "wallet/networks.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin {

// All these groups land in the table that runs without the store's lock, so their handlers should
// reach profile data through withStore or profileSnapshot, not through the database directly.
void addWalletMethods(RpcTable& unlocked) {
  wallet::addChainMethods(unlocked);
  wallet::addHistoryMethods(unlocked);
  wallet::addSendMethods(unlocked);
  wallet::addProfileMethods(unlocked);
  wallet::addCollectibleMethods(unlocked);
  wallet::addEnsMethods(unlocked);
  wallet::addStickerMethods(unlocked);
  wallet::addCommunityTokenMethods(unlocked);
  wallet::addActivityMethods(unlocked);
}

namespace wallet {

namespace {

using rpc::boolParam;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// Stands for a chain's own coin where a token address is expected; isZeroAddress compares against
// it.
constexpr const char* kZeroAddress = "0x0000000000000000000000000000000000000000";

Json networks(const Profile& p) {
  auto& rt = Runtime::instance();
  return networkList(p.storedNetworks, [&rt](std::int64_t id) { return rt.endpoint(id); });
}

Json getEthereumChains(Backend& b, const Json& params) {
  // The flag is optional: a missing or non-boolean first parameter counts as false, and the full
  // list is returned.
  const bool onlyEnabled =
      params.size() > 0 && param(params, 0).is_boolean() && boolParam(params, 0);
  const Profile p = profileSnapshot(b);
  Json list = networks(p);
  if (!onlyEnabled) return list;
  Json out = Json::array();
  for (const auto& n : list) {
    // A network without an "enabled" member is treated as disabled.
    if (n.value("enabled", false)) out.push_back(n);
  }
  return out;
}

Json addEthereumChain(Backend& b, const Json& params) {
  const Json& n = param(params, 0);
  if (!n.is_object() || !n.contains("chainId") || !n["chainId"].is_number_integer())
    throw ApiError("the network needs an integer \"chainId\"", rpc::kInvalidParams);
  // Stored as given; its URLs are shown, never dialled.
  withStore(b, [&](Database& db, Backend::Session& s) {
    storeNetwork(db, s.keyUid, n);
    return 0;
  });
  return nullptr;
}

// Describes a token by symbol across all chains; its contract address and exact decimals are
// looked up per chain in getWalletToken.
struct TokenSpec {
  std::string symbol;
  std::string name;
  int decimals = 18;
  std::string color;
};

// The coin and every token of the mode's chains, once per symbol, in chain order.
std::vector<TokenSpec> tokenSpecs(const std::vector<std::int64_t>& chainIds) {
  // The coin is placed first, so the list is never empty, and a token that calls itself "ETH" is
  // not added a second time.
  std::vector<TokenSpec> specs{{"ETH", "Ether", 18, "#627EEA"}};
  const auto m = Runtime::instance().manifest();
  for (const auto id : chainIds) {
    const auto* c = m->chain(id);
    // The network list can name chains the manifest does not have; they contribute no tokens.
    if (c == nullptr) continue;
    for (const auto& t : c->tokens) {
      bool seen = false;
      // The first chain that lists a symbol decides its name, decimals and colour; later chains
      // with the same symbol add nothing.
      for (const auto& s : specs) seen = seen || s.symbol == t.symbol;
      if (!seen) specs.push_back({t.symbol, t.name, t.decimals, t.color});
    }
  }
  return specs;
}

Json getTokens(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  (void)profileSnapshot(b);
  const auto m = Runtime::instance().manifest();
  Json list = Json::array();
  // A chain missing from the manifest gives an empty list, not an error. The chain's coin is not
  // added here.
  if (const auto* c = m->chain(chainId)) {
    for (const auto& t : c->tokens) {
      list.push_back(Json{{"address", t.address},
                          {"name", t.name},
                          {"symbol", t.symbol},
                          {"color", t.color},
                          {"decimals", t.decimals},
                          {"chainId", chainId}});
    }
  }
  return list;
}

Json getWalletToken(Backend& b, const Json& params) {
  const Json& addresses = param(params, 0);
  if (!addresses.is_array()) throw ApiError("addresses must be an array", rpc::kInvalidParams);
  const Profile p = profileSnapshot(b);
  const auto chainIds = modeChainIds(p);
  const auto m = Runtime::instance().manifest();
  const auto specs = tokenSpecs(chainIds);
  Json out = Json::object();
  for (const auto& a : addresses) {
    if (!a.is_string()) throw ApiError("addresses must be texts", rpc::kInvalidParams);
    const std::string account = a.get<std::string>();
    // A bad address fails the whole request, unlike a chain that cannot be read, which only marks
    // its own entry below.
    if (!chain::abi::parseAddress(account))
      throw ApiError("invalid address: " + account, rpc::kInvalidParams);
    Json tokens = Json::array();
    for (const auto& spec : specs) {
      Json perChain = Json::object();
      for (const auto id : chainIds) {
        // Stays empty for the coin, which balanceAt takes as the request for the chain's own
        // balance.
        std::string token;
        int decimals = spec.decimals;
        if (spec.symbol != "ETH") {
          const auto* c = m->chain(id);
          const auto* t = c ? c->token(spec.symbol) : nullptr;
          // A chain without this token gets no entry at all, so a missing entry differs from a
          // balance of zero.
          if (t == nullptr) continue;
          token = t->address;
          // The chain's own decimals are used because the same symbol may differ between chains: a
          // raw 1500000 is 1.5 with 6 decimals but almost nothing with 18.
          decimals = t->decimals;
        }
        // "address" is the token's contract on the chain; the zero address for its coin.
        Json entry = {{"balance", "0"},
                      {"address", token.empty() ? std::string(40, '0').insert(0, "0x") : token},
                      {"chainId", id},
                      {"hasError", false}};
        try {
          entry["balance"] = chain::formatUnits(balanceAt(id, token, account), decimals);
        } catch (const ApiError&) {
          // The balance stays "0" and the flag tells this apart from a real zero, so one failing
          // chain does not spoil the rest of the reply.
          entry["hasError"] = true;
        }
        perChain[std::to_string(id)] = entry;
      }
      tokens.push_back(Json{{"name", spec.name},
                            {"symbol", spec.symbol},
                            {"decimals", spec.decimals},
                            {"color", spec.color},
                            {"description", fixtures::description(spec.symbol)},
                            {"assetWebsiteUrl", fixtures::website(spec.symbol)},
                            {"builtOn", "ETH"},
                            {"marketValuesPerCurrency",
                             Json{{p.currency, fixtures::marketValues(spec.symbol, p.currency)}}},
                            {"balancesPerChain", perChain}});
    }
    out[account] = tokens;
  }
  return out;
}

// Gives one total per account and token, added up over the chains in the token's smallest units.
// Failures are not caught here: if one chain cannot be read, the call fails and no partial sum is
// returned.
Json getTokensBalancesForChainIDs(Backend& b, const Json& params) {
  const auto chainIds = chainIdList(param(params, 0));
  const Json& accounts = param(params, 1);
  const Json& tokens = param(params, 2);
  if (!accounts.is_array() || !tokens.is_array())
    throw ApiError("accounts and tokens must be arrays", rpc::kInvalidParams);
  (void)profileSnapshot(b);
  const auto m = Runtime::instance().manifest();
  Json out = Json::object();
  for (const auto& a : accounts) {
    const std::string account = a.is_string() ? a.get<std::string>() : "";
    if (!chain::abi::parseAddress(account))
      throw ApiError("invalid address: " + account, rpc::kInvalidParams);
    Json perToken = Json::object();
    for (const auto& t : tokens) {
      const std::string token = t.is_string() ? t.get<std::string>() : "";
      if (!chain::abi::parseAddress(token))
        throw ApiError("invalid token address: " + token, rpc::kInvalidParams);
      chain::U256 sum = 0;
      for (const auto id : chainIds) {
        const auto* c = m->chain(id);
        if (c == nullptr) continue;
        // A chain is asked only for its coin or for a token the manifest lists at this address.
        // The others add nothing to the sum.
        if (isZeroAddress(token) || c->tokenAt(token) != nullptr)
          sum += balanceAt(id, token, account);
      }
      // The total is sent as hex: 10 on one chain and 6 on another give 16, sent as "0x10".
      perToken[token] = chain::toQuantity(sum);
    }
    out[account] = perToken;
  }
  return out;
}

Json updateVisibleTokens(Backend& b, const Json& params) {
  const Json& symbols = param(params, 0);
  if (!symbols.is_array()) throw ApiError("symbols must be an array", rpc::kInvalidParams);
  withStore(b, [&](Database& db, Backend::Session& s) {
    // The array replaces the stored one as a whole; its elements are not checked.
    b.putData(db, s.keyUid, "wallet/visible-tokens", symbols);
    return 0;
  });
  return nullptr;
}

Json startWallet(Backend& b, const Json&) {
  (void)profileSnapshot(b);
  Runtime::instance().start();
  return nullptr;
}

Json fetchPrices(Backend&, const Json& params) {
  const Json& symbols = param(params, 0);
  const Json& currencies = param(params, 1);
  if (!symbols.is_array() || !currencies.is_array())
    throw ApiError("symbols and currencies must be arrays", rpc::kInvalidParams);
  Json out = Json::object();
  for (const auto& s : symbols) {
    // Entries that are not texts are skipped, not refused.
    if (!s.is_string()) continue;
    Json perCurrency = Json::object();
    for (const auto& c : currencies) {
      if (!c.is_string()) continue;
      // An unknown pair is left out, so a symbol without any known price still appears, with an
      // empty object.
      if (const auto p = fixtures::price(s.get<std::string>(), c.get<std::string>()))
        perCurrency[c.get<std::string>()] = *p;
    }
    out[s.get<std::string>()] = perCurrency;
  }
  return out;
}

Json hourlyMarketValues(Backend&, const Json& params) {
  const std::int64_t count = intParam(params, 2);
  const std::int64_t step = intParam(params, 3);
  // The limit keeps a single request from building an enormous series, and the step must be
  // positive to move through time.
  if (count < 0 || count > 100000 || step <= 0)
    throw ApiError("count or step out of range", rpc::kInvalidParams);
  // The step arrives in hours and is passed on in seconds: 2 becomes 7200.
  return fixtures::history(textParam(params, 0), textParam(params, 1), count, step * 3600);
}

Json dailyMarketValues(Backend&, const Json& params) {
  std::int64_t count = intParam(params, 2);
  const bool allData = boolParam(params, 3);
  const std::int64_t step = intParam(params, 4);
  // This must come before the division below, which a step of 0 would break.
  if (count < 0 || count > 100000 || step <= 0)
    throw ApiError("count or step out of range", rpc::kInvalidParams);
  // Asking for all data replaces the requested count with three years' worth of points: a step of
  // 7 days gives 1095 / 7 = 156.
  if (allData) count = 3 * 365 / step;
  return fixtures::history(textParam(params, 0), textParam(params, 1), count, step * 86400);
}

Json currencyFormats(Backend&, const Json&) { return fixtures::currencyFormats(); }
Json cryptoOnRamps(Backend&, const Json&) { return fixtures::onRamps(); }

// Balances at the blocks where the account's transfers changed them, summed
// over the chains, from the start of the interval to now.
Json balanceHistory(Backend& b, const Json& params) {
  const auto chainIds = chainIdList(param(params, 0));
  const std::string account = textParam(params, 1);
  const std::string symbol = textParam(params, 2);
  const std::string currency = textParam(params, 3);
  const std::int64_t interval = intParam(params, 4);
  // Indexed by interval - 1, which the range check below keeps within the five entries. The last
  // entry, 0, means the whole history.
  static const std::int64_t kSpans[] = {7 * 3600, 30 * 86400, 182 * 86400, 365 * 86400, 0};
  if (interval < 1 || interval > 5) throw ApiError("interval must be 1 to 5", rpc::kInvalidParams);
  if (!chain::abi::parseAddress(account))
    throw ApiError("invalid address: " + account, rpc::kInvalidParams);
  (void)profileSnapshot(b);
  auto& rt = Runtime::instance();
  const auto m = rt.manifest();
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  // For the whole history the lower bound is 0, the Unix epoch, so no block is too old.
  const std::int64_t since = kSpans[interval - 1] == 0 ? 0 : now - kSpans[interval - 1];
  struct Change {
    std::int64_t time;
    std::int64_t chainId;
    chain::U256 balance;
  };
  std::vector<Change> changes;
  int decimals = 18;
  std::map<std::int64_t, chain::U256> current;
  for (const auto id : chainIds) {
    const auto* c = m->chain(id);
    // Chains the manifest lacks, and below them chains without the token, add nothing to the
    // curve.
    if (c == nullptr) continue;
    std::string token;
    if (symbol != "ETH") {
      const auto* t = c->token(symbol);
      if (t == nullptr) continue;
      token = t->address;
      decimals = t->decimals;
    }
    (void)rt.syncIndex(id);
    // Read after the sync above, so that the list includes what the sync added. The code below
    // takes the first entry as the oldest.
    const auto blocks = rt.index()->activity(id, account, since);
    // The balance when the interval began: before its first change.
    chain::U256 start = 0;
    // If the first change is in block 120, the balance is read at block 119. With no changes, the
    // balance read without a block number holds for the whole span. A first change in block 0 has
    // nothing before it, so the start stays zero.
    if (!blocks.empty() && blocks.front().first > 0)
      start = balanceAt(id, token, account, chain::quantity(blocks.front().first - 1));
    else if (blocks.empty())
      start = balanceAt(id, token, account);
    current[id] = start;
    // Each balance is read at the block itself, so it already includes that block's transfers.
    for (const auto& [block, time] : blocks)
      changes.push_back({time, id, balanceAt(id, token, account, chain::quantity(block))});
  }
  // The changes were collected chain by chain; replaying them on a common timeline needs them
  // ordered by time.
  std::sort(changes.begin(), changes.end(),
            [](const Change& a, const Change& c) { return a.time < c.time; });
  // A single price is used for every point, so valueInCurrency follows the balance and not past
  // prices. An unknown pair counts as 0.
  const double price = fixtures::price(symbol, currency).value_or(0.0);
  // Adds up whatever "current" holds at the moment of the call, so "current" must be updated
  // before a point is taken.
  auto point = [&](std::int64_t time) {
    chain::U256 sum = 0;
    for (const auto& [id, v] : current) sum += v;
    const std::string value = chain::formatUnits(sum, decimals);
    return Json{{"time", time}, {"value", value}, {"valueInCurrency", std::stod(value) * price}};
  };
  Json out = Json::array();
  // The opening point shows the starting balances. For the whole history it is placed at the first
  // change, since a time of 0 would stretch the curve back to 1970.
  out.push_back(point(since == 0 && !changes.empty() ? changes.front().time : since));
  for (const auto& ch : changes) {
    // Only the changed chain is replaced; the others keep their last balance. If chain A goes from
    // 1 to 3 while B holds 2, the total goes from 3 to 5.
    current[ch.chainId] = ch.balance;
    out.push_back(point(ch.time));
  }
  // Repeats the last total at the present time, so the curve does not stop at the last transfer.
  out.push_back(point(now));
  return out;
}

}  // namespace

std::vector<std::int64_t> modeChainIds(const Profile& profile) {
  std::vector<std::int64_t> ids;
  for (const auto& n : networks(profile)) {
    // A profile sees either test networks or main networks, never both; a network without "isTest"
    // counts as a main one.
    if (n.value("isTest", false) == profile.testNetworks)
      ids.push_back(n.value("chainId", std::int64_t{0}));
  }
  return ids;
}

// Empty text counts as the coin too, which lets callers leave the token empty. Letter case is
// ignored.
bool isZeroAddress(const std::string& address) {
  return address.empty() || lower(address) == kZeroAddress;
}

chain::U256 balanceAt(std::int64_t chainId, const std::string& token, const std::string& account,
                      const std::string& block) {
  auto& rt = Runtime::instance();
  // Must come before the contract call, because a coin has no contract that could answer
  // balanceOf.
  if (isZeroAddress(token)) return rt.balance(chainId, account, block);
  const auto who = chain::abi::parseAddress(account);
  if (!who) throw ApiError("invalid address: " + account, rpc::kInvalidParams);
  // Asks the token contract at the given block, which is how balanceHistory gets past balances.
  const Json result = rt.call(
      chainId, "eth_call",
      Json::array(
          {{{"to", token}, {"data", chain::abi::callHex("balanceOf(address)", {*who})}}, block}));
  const auto v = result.is_string() ? chain::parseHex(result.get<std::string>()) : std::nullopt;
  // An unreadable answer throws instead of counting as zero; getWalletToken turns that into
  // "hasError".
  if (!v) throw ApiError("chain " + std::to_string(chainId) + " gave an unreadable balance");
  return *v;
}

// One wrong element rejects the whole list; the order is kept, and an empty array gives an empty
// list.
std::vector<std::int64_t> chainIdList(const Json& value) {
  if (!value.is_array()) throw ApiError("chain ids must be an array", rpc::kInvalidParams);
  std::vector<std::int64_t> ids;
  for (const auto& v : value) {
    if (!v.is_number_integer()) throw ApiError("chain ids must be integers", rpc::kInvalidParams);
    ids.push_back(v.get<std::int64_t>());
  }
  return ids;
}

void addChainMethods(RpcTable& t) {
  t["wallet_getEthereumChains"] = getEthereumChains;
  t["wallet_addEthereumChain"] = addEthereumChain;
  t["wallet_getTokens"] = getTokens;
  t["wallet_getWalletToken"] = getWalletToken;
  t["wallet_getTokensBalancesForChainIDs"] = getTokensBalancesForChainIDs;
  t["wallet_updateVisibleTokens"] = updateVisibleTokens;
  t["wallet_startWallet"] = startWallet;
  t["wallet_fetchPrices"] = fetchPrices;
  t["wallet_getHourlyMarketValues"] = hourlyMarketValues;
  t["wallet_getDailyMarketValues"] = dailyMarketValues;
  t["wallet_fetchAllCurrencyFormats"] = currencyFormats;
  // Both the fetching and the cached method use one handler, because the formats are fixtures and
  // there is nothing to refresh.
  t["wallet_getCachedCurrencyFormats"] = currencyFormats;
  t["wallet_getCryptoOnRamps"] = cryptoOnRamps;
  t["wallet_getBalanceHistory"] = balanceHistory;
}

}  // namespace wallet
}  // namespace velkor::standin
