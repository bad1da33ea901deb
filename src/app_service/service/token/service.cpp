/*
 * Keeps the wallet's token tables and price cache on the GUI thread and hands chart requests to
 * pool tasks. loadData fills two views of the same shared records: lists per chain for lookups
 * within a network, and a table by symbol that joins the chains. Prices are fetched on demand and
 * cached, while history answers come back as JSON text through named slots and are published as
 * events. Lookups see only what loadData has already read, so init must run before them.
 */
#include "app_service/service/token/service.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/network/service.h"
#include "backend/wallet/wallet.h"
#include "constants/process_values.h"
#include "logging/logger.h"

namespace velkor::token {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"token-service"};

constexpr const char* kZeroAddress = "0x0000000000000000000000000000000000000000";

// Symbol to currency to price; an integer counts as its value, anything else
// but a float as 0.0. Throws when the reply or an inner value is no object.
std::unordered_map<std::string, std::unordered_map<std::string, double>> jsonToPricesMap(
    const Json& value) {
  // A reply without a result arrives here as JSON null and throws, which getTokenPrice turns into
  // a logged 0.0.
  if (!value.is_object()) throw std::runtime_error("the prices are not a JSON object");
  std::unordered_map<std::string, std::unordered_map<std::string, double>> out;
  for (const auto& [symbol, perCurrency] : value.items()) {
    if (!perCurrency.is_object())
      throw std::runtime_error("the prices of a symbol are not a JSON object");
    auto& prices = out[symbol];
    for (const auto& [currency, price] : perCurrency.items()) {
      prices[currency] = price.is_number() ? price.get<double>() : 0.0;
    }
  }
  return out;
}

bool isBlank(const std::string& text) {
  // The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage
  // return. An empty text counts as blank, since all_of is true for an empty range.
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// The length prefix marks where the symbol ends: "AB" with "CUSD" gives "2:ABCUSD", while "ABC"
// with "USD" gives "3:ABCUSD". Plain concatenation would make these two keys equal.
std::string getTokenPriceCacheKey(const std::string& cryptoSymbol, const std::string& fiatSymbol) {
  return std::to_string(cryptoSymbol.size()) + ":" + cryptoSymbol + fiatSymbol;
}

// The match is exact and case-sensitive; any other symbol passes through with factor 1.0. At 2000
// per ETH, one GWEI comes to 2000 * 1e-9 = 0.000002.
std::pair<std::string, double> getCryptoKeyAndFactor(const std::string& symbol) {
  if (symbol == "WEI") return {"ETH", 1e-18};
  if (symbol == "KWEI") return {"ETH", 1e-15};
  if (symbol == "MWEI") return {"ETH", 1e-12};
  if (symbol == "GWEI") return {"ETH", 1e-9};
  return {symbol, 1.0};
}

// Built once, on the first call. The slot names here must equal the texts the request methods put
// in arg.slot, because a task's answer is delivered by that name.
const qml::BridgedType<TokenService>& TokenService::bridgedType() {
  using B = qml::BridgedType<TokenService>;
  static const B type{"Service",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("tokenHistoricalDataResolved",
                               &TokenService::tokenHistoricalDataResolved, {"response"}),
                       B::slot("tokenBalanceHistoryDataResolved",
                               &TokenService::tokenBalanceHistoryDataResolved, {"response"})},
                      {}};
  return type;
}

TokenService::TokenService(core::EventEmitter& events, core::ThreadPool& threadpool,
                           network::NetworkService& networkService)
    : events_(events), threadpool_(threadpool), networkService_(networkService) {}

void TokenService::init() {
  initialised_ = true;
  loadData();
}

// The first token seen with a symbol represents it in tokenList_; later ones only add their
// chain's address. For a symbol on chains 1 and 10 that means one list entry and two addresses. A
// second token with the same symbol on the same chain changes nothing, so the order of
// registration decides which address is kept.
void TokenService::registerToken(const TokenDtoPtr& token) {
  auto found = tokensToAddressesMap_.find(token->symbol);
  if (found == tokensToAddressesMap_.end()) {
    tokenList_.push_back(token);
    found = tokensToAddressesMap_.emplace(token->symbol, TokenAddressesEntry{}).first;
  }
  TokenAddressesEntry& entry = found->second;
  if (!entry.addresses.contains(token->chainId)) {
    entry.addresses[token->chainId] = addressAsString(*token);
    entry.decimals = token->decimals;
  }
}

void TokenService::loadData() {
  if (!constants::walletEnabled()) return;
  try {
    for (const auto& network : networkService_.getNetworks()) {
      // Makes repeated calls cheap: a chain that already has an entry is not fetched again.
      if (tokens_.contains(network->chainId)) continue;
      // Fetched before tokens_ is touched. If this throws, the loop ends, the chains already read
      // keep their lists, and this chain has no entry yet, so the next loadData tries it again.
      const backend::RpcResponse response = backend::wallet::getTokens(network->chainId);
      std::vector<TokenDtoPtr> read;
      if (response.result.has_value() && response.result->is_array()) {
        for (const auto& element : *response.result) {
          // The inner try confines a bad address to its own token; without it, one such token
          // would reach the outer handler and end the loading of all remaining chains.
          try {
            read.push_back(toTokenDto(element, network->enabled, true, false));
          } catch (const std::exception& e) {
            kLog.warn("skipping a token that cannot be read",
                      {{"chainId", network->chainId}, {"errDescription", e.what()}});
          }
        }
      }
      // The subscript creates the entry even when nothing was read, and that entry is what the
      // check at the top of the loop looks for.
      std::vector<TokenDtoPtr>& own = tokens_[network->chainId];
      for (const auto& token : read) {
        if (token->chainId == network->chainId) own.push_back(token);
      }
      // The native currency goes in before the chain's listed tokens, so for its symbol the zero
      // address is kept even if a listed token shares that symbol. It is added to the symbol table
      // only, not to the chain's own list.
      registerToken(newTokenDto(network->nativeCurrencyName, network->chainId,
                                parseTokenAddress(kZeroAddress), network->nativeCurrencySymbol,
                                network->nativeCurrencyDecimals, false, false));
      for (const auto& token : read) registerToken(token);
    }
  } catch (const std::exception& e) {
    kLog.error("Tokens init error", {{"errDesription", e.what()}});
  }
}

bool TokenService::hasContractAddressesForToken(const std::string& symbol) const {
  return tokensToAddressesMap_.contains(symbol);
}

// Gives 0 for an unknown symbol, the same as for a token that has no decimals;
// hasContractAddressesForToken tells the two apart.
std::int64_t TokenService::getTokenDecimals(const std::string& symbol) const {
  const auto found = tokensToAddressesMap_.find(symbol);
  return found == tokensToAddressesMap_.end() ? 0 : found->second.decimals;
}

std::map<std::int64_t, std::string> TokenService::getContractAddressesForToken(
    const std::string& symbol) const {
  const auto found = tokensToAddressesMap_.find(symbol);
  return found == tokensToAddressesMap_.end() ? std::map<std::int64_t, std::string>{}
                                              : found->second.addresses;
}

// Returns the shared record itself, so a change made through the pointer is seen by every holder.
// The result is nullptr both for a chain without a loaded list and for an address not in it.
TokenDtoPtr TokenService::findTokenByAddress(const network::NetworkDto& network,
                                             const codecs::Address& address) const {
  const auto found = tokens_.find(network.chainId);
  if (found == tokens_.end()) return nullptr;
  for (const auto& token : found->second) {
    if (token->address == address) return token;
  }
  return nullptr;
}

TokenDtoPtr TokenService::findTokenBySymbol(const network::NetworkDto& network,
                                            const std::string& symbol) const {
  const auto found = tokens_.find(network.chainId);
  if (found == tokens_.end()) return nullptr;
  for (const auto& token : found->second) {
    if (token->symbol == symbol) return token;
  }
  return nullptr;
}

std::string TokenService::findTokenSymbolByAddress(const std::string& address) const {
  if (isBlank(address)) return "";
  codecs::Address parsed{};
  try {
    parsed = parseTokenAddress(address);
  } catch (const std::exception&) {
    return "";
  }
  // The map is ordered by chain id, so when several chains hold the address, the symbol comes from
  // the lowest id.
  for (const auto& [chainId, list] : tokens_) {
    for (const auto& token : list) {
      if (token->address == parsed) return token->symbol;
    }
  }
  return "";
}

void TokenService::updateCachedTokenPrice(const std::string& cryptoSymbol,
                                          const std::string& fiatSymbol, double price) {
  priceCache_.set(getTokenPriceCacheKey(cryptoSymbol, fiatSymbol), price);
}

// The cache holds the price of the fetched symbol without the factor, which is applied on the way
// out. WEI, GWEI and ETH therefore share one entry per currency. On a miss the backend is called
// directly, not through the pool, so the caller waits for the reply.
double TokenService::getTokenPrice(const std::string& cryptoSymbol, const std::string& fiatSymbol) {
  const auto [pricedSymbol, factor] = getCryptoKeyAndFactor(cryptoSymbol);
  const std::string key = getTokenPriceCacheKey(pricedSymbol, fiatSymbol);
  if (priceCache_.isCached(key)) return factor * priceCache_.get(key);
  try {
    const backend::RpcResponse response =
        backend::wallet::fetchPrices({pricedSymbol}, {fiatSymbol});
    const auto prices = jsonToPricesMap(response.result.value_or(Json()));
    const auto perCurrency = prices.find(pricedSymbol);
    // A price absent from the reply returns before the cache is written, so the next call asks the
    // backend again.
    if (perCurrency == prices.end()) return 0.0;
    const auto price = perCurrency->second.find(fiatSymbol);
    if (price == perCurrency->second.end()) return 0.0;
    updateCachedTokenPrice(pricedSymbol, fiatSymbol, price->second);
    return factor * price->second;
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
    return 0.0;
  }
}

// Feeds prices that arrived with the account's tokens into the same cache, which spares
// getTokenPrice a fetch for these symbols while the entries are fresh.
void TokenService::updateTokenPrices(const std::vector<wallet_account::WalletTokenDto>& tokens) {
  for (const auto& token : tokens) {
    for (const auto& [currency, values] : token.marketValuesPerCurrency) {
      updateCachedTokenPrice(token.symbol, currency, values.price);
    }
  }
}

void TokenService::getHistoricalDataForToken(const std::string& symbol, const std::string& currency,
                                             std::int64_t range) {
  GetTokenHistoricalDataTaskArg arg;
  // The receiver and the slot name travel with the argument, so the worker can address its answer
  // without touching the service's tables.
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "tokenHistoricalDataResolved";
  arg.symbol = symbol;
  arg.currency = currency;
  arg.range = range;
  threadpool_.start(arg, &getTokenHistoricalDataTask);
}

void TokenService::fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                                        const std::string& tokenSymbol,
                                                        const std::string& currencySymbol,
                                                        BalanceHistoryTimeInterval timeInterval) {
  std::vector<std::int64_t> chainIds;
  for (const auto& network : networkService_.getNetworks()) {
    if (!network->enabled) continue;
    // The chain's own list need not contain its native currency, so that symbol is compared
    // separately. The continue then keeps the list search below from adding the same chain again.
    if (network->nativeCurrencySymbol == tokenSymbol) {
      chainIds.push_back(network->chainId);
      continue;
    }
    const auto found = tokens_.find(network->chainId);
    if (found == tokens_.end()) continue;
    for (const auto& token : found->second) {
      if (token->symbol == tokenSymbol) chainIds.push_back(network->chainId);
    }
  }
  if (chainIds.empty()) {
    kLog.error("faild to find a network with the symbol", {{"tokenSymbol", tokenSymbol}});
    // The chart waits for an answer: the task's failure shape, at once.
    auto args = std::make_shared<TokenBalanceHistoryDataArgs>();
    // Repeats the fields of getTokenBalanceHistoryDataTask's answer, with timeInterval as the
    // unshifted number, so a listener can read both alike. The two shapes must be changed
    // together.
    args->result = Json{{"chainIds", Json::array()},
                        {"address", address},
                        {"tokenSymbol", tokenSymbol},
                        {"currencySymbol", currencySymbol},
                        {"timeInterval", static_cast<std::int64_t>(timeInterval)},
                        {"error", "faild to find a network with the symbol"}}
                       .dump();
    events_.emit(kEventTokenBalanceHistoryDataReady, args);
    return;
  }
  GetTokenBalanceHistoryDataTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "tokenBalanceHistoryDataResolved";
  // The list is moved, so chainIds must not be read after this line.
  arg.chainIds = std::move(chainIds);
  arg.address = address;
  arg.tokenSymbol = tokenSymbol;
  arg.currencySymbol = currencySymbol;
  arg.timeInterval = timeInterval;
  threadpool_.start(arg, &getTokenBalanceHistoryDataTask);
}

void TokenService::tokenHistoricalDataResolved(const std::string& response) {
  // With exceptions switched off, malformed text parses to a discarded value, which is no object
  // either, so one test covers both cases. Error answers from the task are objects and are
  // published like any other, leaving the listener to look for "error".
  if (!Json::parse(response, nullptr, false).is_object()) {
    kLog.info("prepared tokens are not a json object");
    return;
  }
  auto args = std::make_shared<TokenHistoricalDataArgs>();
  args->result = response;
  events_.emit(kEventTokenHistoricalDataLoaded, args);
}

void TokenService::tokenBalanceHistoryDataResolved(const std::string& response) {
  if (!Json::parse(response, nullptr, false).is_object()) {
    kLog.warn("blance history response is not a json object");
    return;
  }
  auto args = std::make_shared<TokenBalanceHistoryDataArgs>();
  args->result = response;
  // The same event that fetchHistoricalBalanceForTokenAsJson emits when no chain matches, so
  // listeners need a single handler for both paths.
  events_.emit(kEventTokenBalanceHistoryDataReady, args);
}

}  // namespace velkor::token
