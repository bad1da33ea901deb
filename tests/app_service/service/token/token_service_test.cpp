// The token service over a logged-in profile of the backend stand-in, its
// token lists canned where a test needs particular ones.
#include "app/core/support/event_loop.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::token {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kDai = "0x6b175474e89094c44da98b954eedeac495271d0f";
// Three tokens of the canned lists share this address: GRN and the second DAI on chain 1, and OPX
// on chain 10. Lookups by address therefore also show which of them wins.
constexpr const char* kGrn = "0x1111111111111111111111111111111111111111";
constexpr const char* kZero = "0x0000000000000000000000000000000000000000";

// The name is derived from the symbol, as in "DAI token", so a test varies just the four values
// that the service's lookups depend on.
Json tokenJson(const std::string& symbol, const std::string& address, std::int64_t chainId,
               std::int64_t decimals) {
  return Json{{"address", address}, {"name", symbol + " token"}, {"symbol", symbol},
              {"color", ""},        {"decimals", decimals},      {"chainId", chainId}};
}

// Puts real settings and network services under the token service, so the chains it asks for come
// from the profile. Tests steer the backend with answerNext and failNext and count its requests
// with rpcCalls.
class TokenServiceTest : public test::LoggedInTest {
 protected:
  // The order follows the references: the network service is built on the settings, the token
  // service on the pool and the network service. The settings are initialised before anything is
  // built on them.
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    service_ = qml::makeBridged<TokenService>(events_, *pool_, *network_);
    // Drops the requests made while the services were set up, so that each test counts from zero.
    clearCalls();
  }
  // The pool is torn down while the service that was handed it still exists. The services then go
  // in the reverse of their construction, so none outlives one it was built on, and the base class
  // comes last.
  void TearDown() override {
    pool_->teardown();
    service_.reset();
    network_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  // Chain 1: DAI, a token that does not read, GRN, a token of chain 10 and a
  // second DAI; chain 10: DAI with other decimals; chain 42161: nothing.
  void loadCanned() {
    // Queued answers are used in the order of the calls, so this one goes to chain 1 and the next
    // to chain 10. The third request, for chain 42161, gets the backend's default answer. If the
    // service asked for its chains in another order, the lists would land on the wrong ones.
    answerNext("wallet_getTokens",
               Json::array({tokenJson("DAI", kDai, 1, 18), tokenJson("BAD", "0x12", 1, 18),
                            tokenJson("GRN", kGrn, 1, 6), tokenJson("OPX", kGrn, 10, 8),
                            tokenJson("DAI", kGrn, 1, 2)}));
    answerNext("wallet_getTokens", Json::array({tokenJson("DAI", kDai, 10, 6)}));
    service_->loadData();
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<TokenService> service_;
};

// Keeps the order and any duplicates, so a comparison with its result also checks the order of the
// list.
std::vector<std::string> symbols(const std::vector<TokenDtoPtr>& tokens) {
  std::vector<std::string> out;
  for (const auto& t : tokens) out.push_back(t->symbol);
  return out;
}

TEST_F(TokenServiceTest, LoadsEachChainOnceAndSkipsATokenThatDoesNotRead) {
  loadCanned();
  EXPECT_EQ(rpcCalls("wallet_getTokens"),
            (std::vector<Json>{Json::array({1}), Json::array({10}), Json::array({42161})}));
  // The address "0x12" makes the reader throw. The failure costs that one token and not the chain:
  // GRN, which follows it in the same reply, is still registered below, and no init error is
  // logged.
  EXPECT_EQ(logs_.withMessage("skipping a token that cannot be read").size(), 1u);
  EXPECT_TRUE(logs_.withMessage("Tokens init error").empty());
  // One per symbol, first met first; the native coin once.
  EXPECT_EQ(symbols(service_->getTokenList()),
            (std::vector<std::string>{"ETH", "DAI", "GRN", "OPX"}));
  // No canned list holds ETH. The service adds the native coin itself, under the zero address, for
  // each of the three chains.
  EXPECT_EQ(service_->getContractAddressesForToken("ETH"),
            (std::map<std::int64_t, std::string>{{1, kZero}, {10, kZero}, {42161, kZero}}));
  // The first DAI of a chain wins; the decimals are the chain registered last.
  EXPECT_EQ(service_->getContractAddressesForToken("DAI"),
            (std::map<std::int64_t, std::string>{{1, kDai}, {10, kDai}}));
  // DAI arrives with 18 and 2 decimals on chain 1 and with 6 on chain 10. Decimals are kept per
  // symbol and not per chain, so 6 is the answer for DAI everywhere.
  EXPECT_EQ(service_->getTokenDecimals("DAI"), 6);
  EXPECT_EQ(service_->getTokenDecimals("GRN"), 6);
  EXPECT_EQ(service_->getTokenDecimals("NOPE"), 0);
  EXPECT_TRUE(service_->getContractAddressesForToken("NOPE").empty());
  EXPECT_FALSE(service_->hasContractAddressesForToken("NOPE"));
  // The token of chain 10 in chain 1's reply is registered, not listed for chain 1.
  EXPECT_EQ(service_->getContractAddressesForToken("OPX"),
            (std::map<std::int64_t, std::string>{{10, kGrn}}));
  const auto mainnet = network_->getNetwork(1);
  EXPECT_EQ(service_->findTokenBySymbol(*mainnet, "OPX"), nullptr);
  EXPECT_EQ(service_->findTokenBySymbol(*mainnet, "ETH"), nullptr);  // the coin is not listed
  ASSERT_NE(service_->findTokenBySymbol(*mainnet, "GRN"), nullptr);
  // The second DAI of chain 1 has this address too; GRN comes earlier in the reply and is the one
  // found.
  EXPECT_EQ(service_->findTokenByAddress(*mainnet, parseTokenAddress(kGrn))->symbol, "GRN");
  EXPECT_TRUE(service_->findTokenBySymbol(*mainnet, "DAI")->isVisible);

  // Chains that loaded are remembered, so a second load sends nothing. The calls are cleared first
  // because the three requests of the first load would otherwise still be counted.
  clearCalls();
  service_->loadData();
  EXPECT_TRUE(rpcCalls("wallet_getTokens").empty());
}

TEST_F(TokenServiceTest, AFailedChainIsFetchedAgainByTheNextLoad) {
  failNext("wallet_getTokens");
  service_->loadData();
  EXPECT_EQ(logs_.withMessage("Tokens init error").size(), 1u);
  // The failure on the first chain ends the whole load: chains 10 and 42161 are not asked, and the
  // list lacks even the native coin.
  EXPECT_EQ(rpcCalls("wallet_getTokens").size(), 1u);
  EXPECT_TRUE(service_->getTokenList().empty());
  service_->loadData();
  // One failed request plus three from the second load: the failed chain is not marked as loaded.
  EXPECT_EQ(rpcCalls("wallet_getTokens").size(), 4u);
  EXPECT_EQ(symbols(service_->getTokenList()), std::vector<std::string>{"ETH"});
}

// Text that is not an address gives an empty symbol instead of the exception parseTokenAddress
// throws, and so does a well-formed address that no token has. Letter case does not matter, and
// the address shared by three tokens resolves to GRN.
TEST_F(TokenServiceTest, SymbolByAddress) {
  loadCanned();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"   ", ""},
      {"0x12", ""},
      {"0x9999999999999999999999999999999999999999", ""},
      {"0x6B175474E89094C44DA98B954EEDEAC495271D0F", "DAI"},
      {kGrn, "GRN"},
  };
  for (const auto& [address, symbol] : cases) {
    EXPECT_EQ(service_->findTokenSymbolByAddress(address), symbol) << address;
  }
}

TEST_F(TokenServiceTest, PricesStayFreshForFiveMinutesAndSubUnitsShareTheCoin) {
  EXPECT_DOUBLE_EQ(service_->getTokenPrice("ETH", "USD"), 1850.25);
  EXPECT_EQ(rpcCalls("wallet_fetchPrices"),
            std::vector<Json>{Json::array({Json::array({"ETH"}), Json::array({"USD"})})});
  // The clock is moved by hand, so nothing waits. At two minutes the ETH price is still fresh, and
  // both sub-units are computed from that one entry: GWEI as price times 1e-9, WEI as price times
  // 1e-18.
  PriceClock::advance(std::chrono::minutes(2));
  EXPECT_DOUBLE_EQ(service_->getTokenPrice("GWEI", "USD"), 1850.25 * 1e-9);
  EXPECT_DOUBLE_EQ(service_->getTokenPrice("WEI", "USD"), 1850.25 * 1e-18);
  EXPECT_EQ(rpcCalls("wallet_fetchPrices").size(), 1u);
  // Now 2 + 4 = 6 minutes have passed since the fetch, which is beyond the five-minute limit, so
  // the next read asks again.
  PriceClock::advance(std::chrono::minutes(4));
  EXPECT_DOUBLE_EQ(service_->getTokenPrice("GWEI", "USD"), 1850.25 * 1e-9);
  ASSERT_EQ(rpcCalls("wallet_fetchPrices").size(), 2u);
  // The request names the coin and not GWEI, so the refreshed entry serves ETH and its sub-units
  // alike.
  EXPECT_EQ(rpcCalls("wallet_fetchPrices")[1][0], Json::array({"ETH"}));
  // "wei" is no sub-unit: priced as itself.
  (void)service_->getTokenPrice("wei", "USD");
  EXPECT_EQ(rpcCalls("wallet_fetchPrices")[2][0], Json::array({"wei"}));
}

TEST_F(TokenServiceTest, AMissingOrFailedPriceIsZeroAndNotCached) {
  // The reply knows DAI in EUR but not in USD. The read gives 0, and the next one asks again and
  // gets 1.0 from the default answer; a cached 0 would have hidden that price for five minutes.
  answerNext("wallet_fetchPrices", Json{{"DAI", {{"EUR", 0.9}}}});
  EXPECT_EQ(service_->getTokenPrice("DAI", "USD"), 0.0);
  EXPECT_DOUBLE_EQ(service_->getTokenPrice("DAI", "USD"), 1.0);
  EXPECT_EQ(rpcCalls("wallet_fetchPrices").size(), 2u);
  answerNext("wallet_fetchPrices", Json::array());
  EXPECT_EQ(service_->getTokenPrice("GRN", "USD"), 0.0);
  // An array where an object is expected is logged as an error. The count of one also shows that
  // the merely missing USD price above was not logged as one.
  EXPECT_EQ(logs_.withMessage("error:").size(), 1u);
  answerNext("wallet_fetchPrices", Json{{"GRN", {{"USD", 3}}}});
  EXPECT_EQ(service_->getTokenPrice("GRN", "USD"), 3.0);  // an integer counts
}

// Joined without a separator, both pairs would give "ABCUSD", and the second price would overwrite
// the first. Reading back 1.0 and 2.0 with no request shows that the entries stay apart and that
// market values fill the same cache getTokenPrice reads.
TEST_F(TokenServiceTest, MarketValuesFillTheCacheUnderKeysThatDoNotCollide) {
  wallet_account::WalletTokenDto ab;
  ab.symbol = "AB";
  ab.marketValuesPerCurrency["CUSD"].price = 1.0;
  wallet_account::WalletTokenDto abc;
  abc.symbol = "ABC";
  abc.marketValuesPerCurrency["USD"].price = 2.0;
  service_->updateTokenPrices({ab, abc});
  EXPECT_EQ(service_->getTokenPrice("AB", "CUSD"), 1.0);
  EXPECT_EQ(service_->getTokenPrice("ABC", "USD"), 2.0);
  EXPECT_TRUE(rpcCalls("wallet_fetchPrices").empty());
  EXPECT_NE(getTokenPriceCacheKey("AB", "CUSD"), getTokenPriceCacheKey("ABC", "USD"));
}

// The date is passed in, so the expected counts do not depend on the day the test runs.
TEST(MarketHistoryRange, TheMonthAndYearOfTheLocalDate) {
  using namespace std::chrono;
  struct Case {
    year_month_day date;
    std::int64_t range;
    std::string method;
    Json params;
  };
  // Range 0 asks for 7 * 24 = 168 hours. Range 1 takes the length of the date's month, 29 days for
  // February 2024 but 28 for 2023. Ranges 2 and 3 take the length of its year, the half rounded
  // down: 366 / 2 = 183 and 365 / 2 = 182. Unknown ranges, negative ones included, give an empty
  // method.
  const std::vector<Case> cases = {
      {.date = 2024y / February / 10d,
       .range = 0,
       .method = "wallet_getHourlyMarketValues",
       .params = {"ETH", "USD", 168, 1}},
      {.date = 2024y / February / 10d,
       .range = 1,
       .method = "wallet_getHourlyMarketValues",
       .params = {"ETH", "USD", 29 * 24, 2}},
      {.date = 2023y / February / 10d,
       .range = 1,
       .method = "wallet_getHourlyMarketValues",
       .params = {"ETH", "USD", 28 * 24, 2}},
      {.date = 2023y / July / 31d,
       .range = 1,
       .method = "wallet_getHourlyMarketValues",
       .params = {"ETH", "USD", 31 * 24, 2}},
      {.date = 2024y / February / 10d,
       .range = 2,
       .method = "wallet_getDailyMarketValues",
       .params = {"ETH", "USD", 183, false, 1}},
      {.date = 2023y / May / 1d,
       .range = 2,
       .method = "wallet_getDailyMarketValues",
       .params = {"ETH", "USD", 182, false, 1}},
      {.date = 2024y / February / 29d,
       .range = 3,
       .method = "wallet_getDailyMarketValues",
       .params = {"ETH", "USD", 366, false, 1}},
      {.date = 2023y / May / 1d,
       .range = 3,
       .method = "wallet_getDailyMarketValues",
       .params = {"ETH", "USD", 365, false, 1}},
      {.date = 2023y / May / 1d,
       .range = 4,
       .method = "wallet_getDailyMarketValues",
       .params = {"ETH", "USD", 1, true, 12}},
      {.date = 2023y / May / 1d, .range = 5, .method = "", .params = nullptr},
      {.date = 2023y / May / 1d, .range = -1, .method = "", .params = nullptr},
  };
  for (const auto& c : cases) {
    const MarketHistoryRequest request = marketHistoryRequest("ETH", "USD", c.range, c.date);
    EXPECT_EQ(request.method, c.method) << c.range;
    // An empty method means there is no request to send, so the parameters are not compared.
    if (!c.method.empty()) {
      EXPECT_EQ(request.params, c.params) << c.range;
    }
  }
}

TEST_F(TokenServiceTest, MarketHistoryAnswersArePublishedUnchanged) {
  auto& loaded = record(kEventTokenHistoricalDataLoaded);
  service_->getHistoricalDataForToken("ETH", "USD", 0);
  service_->getHistoricalDataForToken("ETH", "USD", 7);
  // The failure is bound to the daily method, so it can only hit range 4, whichever request is
  // handled first.
  failNext("wallet_getDailyMarketValues");
  service_->getHistoricalDataForToken("ETH", "USD", 4);
  ASSERT_TRUE(test::waitFor([&] { return loaded.size() == 3; }));
  // Answers are filed by their range so that the checks do not rely on the order in which they
  // arrive.
  std::map<std::int64_t, Json> byRange;
  for (const auto& args : loaded) {
    const Json answer = Json::parse(args->result);
    byRange[answer["range"].get<std::int64_t>()] = answer;
  }
  // An undefined range and a failed request both still publish an answer that carries an error, so
  // a caller waiting for the event always gets one here.
  EXPECT_EQ(byRange[7], (Json{{"symbol", "ETH"}, {"range", 7}, {"error", "Range not defined"}}));
  EXPECT_EQ(
      byRange[4],
      (Json{{"symbol", "ETH"}, {"range", 4}, {"error", "Historical market value not found"}}));
  EXPECT_TRUE(byRange[0]["historicalData"].is_array());
  EXPECT_EQ(rpcCalls("wallet_getHourlyMarketValues"),
            std::vector<Json>{Json::array({"ETH", "USD", 168, 1})});

  // Calls the receiving method directly with valid JSON that is not an object: it is logged and
  // nothing is published.
  service_->tokenHistoricalDataResolved("[1]");
  EXPECT_EQ(loaded.size(), 3u);
  EXPECT_EQ(logs_.withMessage("prepared tokens are not a json object").size(), 1u);
}

TEST_F(TokenServiceTest, BalanceHistoryGoesToTheEnabledChainsThatCarryTheSymbol) {
  loadCanned();
  auto& ready = record(kEventTokenBalanceHistoryDataReady);
  answerNext("wallet_getBalanceHistory", Json::array({{{"time", 1}, {"value", "0"}}}));
  service_->fetchHistoricalBalanceForTokenAsJson(walletAddress_, "ETH", "USD",
                                                 BalanceHistoryTimeInterval::BalanceHistoryAllTime);
  ASSERT_TRUE(test::waitFor([&] { return ready.size() == 1; }));
  // The backend numbers the intervals one higher than the enum: BalanceHistoryAllTime is 4 in the
  // published answer and 5 in the request. The same shift turns BalanceHistory1Year, 3, into the 4
  // checked at the end.
  EXPECT_EQ(rpcCalls("wallet_getBalanceHistory"),
            std::vector<Json>{
                Json::array({Json::array({1, 10, 42161}), walletAddress_, "ETH", "USD", 5})});
  const Json answer = Json::parse(ready[0]->result);
  // The JSON type keeps insertion order, so this compares the order of the keys in the published
  // text as well as their names.
  std::vector<std::string> keys;
  for (const auto& [key, value] : answer.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"chainIds", "address", "tokenSymbol", "currencySymbol",
                                            "timeInterval", "historicalData"}));
  EXPECT_EQ(answer["timeInterval"], 4);

  // Chain 10 alone carries OPX; once it is switched off nothing is started,
  // and the answer says so at once so that no chart waits for it.
  network_->setNetworksState({10}, false);
  // Also makes index 0 at the end of the test refer to the DAI request.
  clearCalls();
  service_->fetchHistoricalBalanceForTokenAsJson(walletAddress_, "OPX", "USD",
                                                 BalanceHistoryTimeInterval::BalanceHistory7Hours);
  EXPECT_EQ(logs_.withMessage("faild to find a network with the symbol").size(), 1u);
  EXPECT_TRUE(rpcCalls("wallet_getBalanceHistory").empty());
  // There is no waitFor here: the answer must already have been published when the call returns.
  ASSERT_EQ(ready.size(), 2u);
  const Json none = Json::parse(ready[1]->result);
  EXPECT_EQ(none["chainIds"], Json::array());
  EXPECT_EQ(none["tokenSymbol"], "OPX");
  EXPECT_EQ(none["timeInterval"], 0);
  EXPECT_EQ(none["error"], "faild to find a network with the symbol");
  EXPECT_FALSE(none.contains("historicalData"));

  failNext("wallet_getBalanceHistory", "no history");
  service_->fetchHistoricalBalanceForTokenAsJson(walletAddress_, "DAI", "USD",
                                                 BalanceHistoryTimeInterval::BalanceHistory1Year);
  ASSERT_TRUE(test::waitFor([&] { return ready.size() == 3; }));
  const Json failed = Json::parse(ready[2]->result);
  // Chain 1 lists DAI twice, and its id is sent twice. Chain 10 has DAI as well but is still
  // switched off.
  EXPECT_EQ(failed["chainIds"], Json::array({1, 1}));  // once per DAI of the list
  EXPECT_TRUE(failed.contains("error"));
  EXPECT_FALSE(failed.contains("historicalData"));
  EXPECT_EQ(rpcCalls("wallet_getBalanceHistory").at(0).at(4), 4);
}

}  // namespace
}  // namespace velkor::token
