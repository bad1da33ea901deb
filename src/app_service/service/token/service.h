#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/common/timed_cache.h"
#include "app_service/service/network/dto/network_dto.h"
#include "app_service/service/token/async_tasks/token_task_args.h"
#include "app_service/service/token/dto/token_dto.h"
#include "app_service/service/token/price_clock.h"
#include "codecs/wallet/wallet_token_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::network {
class NetworkService;
}

namespace velkor::token {

struct TokenBalanceHistoryDataArgs;
struct TokenHistoricalDataArgs;

inline constexpr core::Event<TokenHistoricalDataArgs> kEventTokenHistoricalDataLoaded{
    "tokenHistoricalDataLoaded"};
inline constexpr core::Event<TokenBalanceHistoryDataArgs> kEventTokenBalanceHistoryDataReady{
    "tokenBalanceHistoryDataReady"};

// The market-history answer text, unchanged.
struct TokenHistoricalDataArgs : core::Args {
  std::string result;
};

// The balance-history answer text, unchanged.
struct TokenBalanceHistoryDataArgs : core::Args {
  std::string result;
};

// The key of a price in the cache. Symbol and currency are kept apart so
// that no two pairs share a key.
[[nodiscard]] std::string getTokenPriceCacheKey(const std::string& cryptoSymbol,
                                                const std::string& fiatSymbol);
// The symbol a price is fetched for and the factor applied to it: the wei
// sub-units are priced as ETH.
[[nodiscard]] std::pair<std::string, double> getCryptoKeyAndFactor(const std::string& symbol);

// The wallet's tokens: each chain's list (fetched once per process), one token
// per symbol with its contract address per chain, a price cache in which a
// price is fresh for five minutes, and the two chart histories as pool tasks
// whose answers it publishes. Created by the app controller; GUI thread only
// except the task procedures.
class TokenService : public qml::Bridged<TokenService> {
 public:
  TokenService(core::EventEmitter& events, core::ThreadPool& threadpool,
               network::NetworkService& networkService);

  [[nodiscard]] static const qml::BridgedType<TokenService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "token-service"; }

  void init();
  // Marks the service released; a second call does nothing.
  void dispose() noexcept { disposed_ = true; }
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // Loads the lists of the current mode's chains not loaded yet. A token that
  // does not read is skipped with a WARN; the rest of its chain and the later
  // chains still load. Does nothing with the wallet switched off.
  void loadData();

  [[nodiscard]] std::vector<TokenDtoPtr> getTokenList() const { return tokenList_; }
  [[nodiscard]] bool hasContractAddressesForToken(const std::string& symbol) const;
  [[nodiscard]] std::int64_t getTokenDecimals(const std::string& symbol) const;
  [[nodiscard]] std::map<std::int64_t, std::string> getContractAddressesForToken(
      const std::string& symbol) const;
  [[nodiscard]] TokenDtoPtr findTokenByAddress(const network::NetworkDto& network,
                                               const codecs::Address& address) const;
  [[nodiscard]] TokenDtoPtr findTokenBySymbol(const network::NetworkDto& network,
                                              const std::string& symbol) const;
  // "" for a blank or unreadable text and for an address no token has.
  [[nodiscard]] std::string findTokenSymbolByAddress(const std::string& address) const;

  // The price of one unit in the fiat currency; 0.0 when unknown.
  double getTokenPrice(const std::string& cryptoSymbol, const std::string& fiatSymbol);
  void updateTokenPrices(const std::vector<wallet_account::WalletTokenDto>& tokens);

  void getHistoricalDataForToken(const std::string& symbol, const std::string& currency,
                                 std::int64_t range);
  void fetchHistoricalBalanceForTokenAsJson(const std::string& address,
                                            const std::string& tokenSymbol,
                                            const std::string& currencySymbol,
                                            BalanceHistoryTimeInterval timeInterval);

  // Slots of the task answers.
  void tokenHistoricalDataResolved(const std::string& response);
  void tokenBalanceHistoryDataResolved(const std::string& response);

 private:
  void registerToken(const TokenDtoPtr& token);
  void updateCachedTokenPrice(const std::string& cryptoSymbol, const std::string& fiatSymbol,
                              double price);

  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  network::NetworkService& networkService_;
  std::map<std::int64_t, std::vector<TokenDtoPtr>> tokens_;
  std::vector<TokenDtoPtr> tokenList_;
  std::unordered_map<std::string, TokenAddressesEntry> tokensToAddressesMap_;
  common::TimedCache<double, PriceClock> priceCache_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::token
