// The currency service over a logged-in profile of the backend stand-in.
#include <cstdlib>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::currency {
namespace {

using codecs::UInt256;
using Json = nlohmann::ordered_json;

// Takes decimal text because many of the amounts below don't fit any built-in integer type.
UInt256 big(const std::string& decimal) { return UInt256(decimal); }

TEST(AmountToFloat, TheNearestDoubleOfTheWholeAmount) {
  struct Case {
    std::int64_t decimals;
    std::string amount;
    std::string exact;  // the value as decimal text; strtod gives its nearest double
  };
  // The amount is divided by ten to the power of decimals, so 1500000000000000000 with 18 decimals
  // gives 1.5. The rows reach past 64 and 128 bits up to the largest 256-bit value, whose 78
  // digits with 77 decimals leave one digit before the point. The last row has more decimals than
  // any 256-bit number has digits.
  const std::vector<Case> cases = {
      {0, "0", "0"},
      {0, "42", "42"},
      {6, "999999", "0.999999"},
      {6, "1000000", "1"},
      {18, "1500000000000000000", "1.5"},
      {18, "1", "1e-18"},
      {18, "123456789012345678901234567890", "123456789012.345678901234567890"},
      {24, "1000000000000000000000000", "1"},
      {24, "1234567890123456789012345678", "1234.567890123456789012345678"},
      {24, "18446744073709551616000000000000000000000000", "18446744073709551616"},
      {0, "18446744073709551617", "18446744073709551617"},
      {6, "340282366920938463463374607431768211456000000",
       "3.40282366920938463463374607431768211456e38"},
      {0, "115792089237316195423570985008687907853269984665640564039457584007913129639935",
       "115792089237316195423570985008687907853269984665640564039457584007913129639935"},
      {77, "115792089237316195423570985008687907853269984665640564039457584007913129639935",
       "1.15792089237316195423570985008687907853269984665640564039457584007913129639935"},
      {90, "5", "5e-90"},
  };
  for (const auto& c : cases) {
    const double expected = std::strtod(c.exact.c_str(), nullptr);
    // The comparison is exact, without tolerance, so a result even one rounding step away from the
    // nearest double fails.
    EXPECT_EQ(u256ToFloat(c.decimals, big(c.amount)), expected) << c.decimals << " " << c.amount;
  }
  // 2^64 + 1 has no double of its own, and the nearest one is 2^64.
  EXPECT_EQ(toFloat(big("18446744073709551617")), 18446744073709551616.0);
  // Negative decimals count as zero, so the amount stays as it is.
  EXPECT_EQ(u256ToFloat(-3, big("42")), 42.0);
  // 42 divided by 10^1000 is far below the smallest double, so the result is zero and not an error
  // or NaN.
  EXPECT_EQ(u256ToFloat(1000, big("42")), 0.0);
}

TEST(CurrencyFormatReader, MissingKeysReadAsTheirDefaultsNotAsTheDefaultFormat) {
  // DAI lacks two keys, GRN has values of the wrong type (the text "2" and the number 1), and BAD
  // is no object at all. Each still gets an entry, with an empty symbol, 0 or false in place of
  // what can't be read.
  const auto table = jsonToFormatsTable(
      Json{{"USD", {{"symbol", "$"}, {"displayDecimals", 2}, {"stripTrailingZeroes", false}}},
           {"DAI", {{"symbol", "DAI"}}},
           {"GRN", {{"displayDecimals", "2"}, {"stripTrailingZeroes", 1}}},
           {"BAD", "not an object"}});
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table.at("USD"), (CurrencyFormatDto{"$", 2, false}));
  EXPECT_EQ(table.at("DAI"), (CurrencyFormatDto{"DAI", 0, false}));
  EXPECT_EQ(table.at("GRN"), (CurrencyFormatDto{"", 0, false}));
  EXPECT_EQ(table.at("BAD"), (CurrencyFormatDto{"", 0, false}));
  // A single bad entry is tolerated, but a top level that isn't an object throws.
  EXPECT_THROW((void)jsonToFormatsTable(Json::array()), std::invalid_argument);
  // The format for an unknown symbol differs from those reading defaults: it has the symbol
  // itself, 8 decimals and stripping on.
  EXPECT_EQ(newCurrencyFormatDto("XYZ"), (CurrencyFormatDto{"XYZ", 8, true}));
}

// Builds the real chain of services that the currency service needs: settings feeds network,
// network feeds tokens, and currency takes tokens and settings.
class CurrencyServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    tokens_ = qml::makeBridged<token::TokenService>(events_, *pool_, *network_);
    service_ = qml::makeBridged<CurrencyService>(events_, *pool_, *tokens_, *settings_);
    // Forgets the calls made during setup, so that a test's first recorded call comes from the
    // test itself.
    clearCalls();
  }
  void TearDown() override {
    // The pool stops before any service goes away, and the services then go in reverse order of
    // creation, so each one is released before those it was built from.
    pool_->teardown();
    service_.reset();
    tokens_.reset();
    network_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<token::TokenService> tokens_;
  std::shared_ptr<CurrencyService> service_;
};

TEST_F(CurrencyServiceTest, StartsFromTheStoredFormatsThenFetchesAndAnnounces) {
  auto& updated = record(kEventCurrencyFormatsUpdated);
  // The fetched USD format has 3 decimals and the stored one 2, which lets the checks below tell
  // the two stages apart. The answer must be queued before init(), which starts the fetch.
  answerNext(
      "wallet_fetchAllCurrencyFormats",
      Json{{"USD", {{"symbol", "$"}, {"displayDecimals", 3}, {"stripTrailingZeroes", true}}}});
  service_->init();
  EXPECT_EQ(rpcMethods().front(), "wallet_getCachedCurrencyFormats");
  // No waiting yet: the stored formats are usable as soon as init() returns, while the fetched
  // ones arrive later with the event.
  EXPECT_EQ(service_->getCurrencyFormat("USD"), (CurrencyFormatDto{"$", 2, false}));
  ASSERT_TRUE(test::waitFor([&] { return updated.size() == 1; }));
  EXPECT_EQ(service_->getCurrencyFormat("USD"), (CurrencyFormatDto{"$", 3, true}));
  EXPECT_EQ(service_->getCurrencyFormat("ETH").displayDecimals, 4);  // kept from the stored ones
  EXPECT_EQ(service_->getCurrencyFormat("NEVER"), newCurrencyFormatDto("NEVER"));

  // Only the format tick of the wallet signal fetches again.
  auto tick = std::make_shared<core::WalletSignal>();
  // This event type must have no effect. Both signals go out before the wait, so a fetch caused by
  // the first would show up as a surplus in the counts below.
  tick->eventType = "wallet-tick-reload";
  events_.emit(core::signalEvent(core::SignalType::Wallet), tick);
  tick = std::make_shared<core::WalletSignal>();
  tick->eventType = "wallet-currency-tick-update-format";
  events_.emit(core::signalEvent(core::SignalType::Wallet), tick);
  ASSERT_TRUE(test::waitFor([&] { return updated.size() == 2; }));
  // Lets outstanding work finish first; otherwise a surplus update could arrive after the count
  // was checked.
  finishTasks();
  EXPECT_EQ(updated.size(), 2u);
  // One fetch from init() and one from the format tick.
  EXPECT_EQ(rpcCalls("wallet_fetchAllCurrencyFormats").size(), 2u);
}

TEST_F(CurrencyServiceTest, AnswersMergeIntoTheCacheAndFailuresChangeNothing) {
  auto& updated = record(kEventCurrencyFormatsUpdated);
  // With both sources failing, the cache stays empty and no event is raised, so USD gets the
  // format for unknown symbols.
  failNext("wallet_getCachedCurrencyFormats");
  failNext("wallet_fetchAllCurrencyFormats");
  service_->init();
  EXPECT_TRUE(logs_.contains("error getCachedCurrencyFormats"));
  ASSERT_TRUE(
      test::waitFor([&] { return logs_.contains("error fetchAllCurrencyFormatsTaskArg"); }));
  finishTasks();
  EXPECT_TRUE(updated.empty());
  EXPECT_EQ(service_->getCurrencyFormat("USD"), newCurrencyFormatDto("USD"));

  // The handler is called directly with two answers. The second has no DAI, which keeps its
  // earlier format, while USD is replaced as a whole, symbol included. Each answer raises one
  // event.
  service_->onAllCurrencyFormatsFetched(
      R"({"formats":{"DAI":{"symbol":"DAI","displayDecimals":2},"USD":{"symbol":"$","displayDecimals":1}}})");
  service_->onAllCurrencyFormatsFetched(
      R"({"formats":{"USD":{"symbol":"USD","displayDecimals":2,"stripTrailingZeroes":false}}})");
  EXPECT_EQ(updated.size(), 2u);
  EXPECT_EQ(service_->getCurrencyFormat("USD"), (CurrencyFormatDto{"USD", 2, false}));
  EXPECT_EQ(service_->getCurrencyFormat("DAI"), (CurrencyFormatDto{"DAI", 2, false}));

  // Three unusable answers but two logged errors: the first is valid JSON with a string in place
  // of the table, the other two aren't complete JSON. The last breaks off after an empty USD
  // entry, which would have reset USD to no symbol and 0 decimals had it been applied.
  service_->onAllCurrencyFormatsFetched(R"({"formats":""})");
  service_->onAllCurrencyFormatsFetched("not json");
  service_->onAllCurrencyFormatsFetched(R"({"formats":{"USD":{}},)");
  EXPECT_EQ(updated.size(), 2u);
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"error onAllCurrencyFormatsFetched"}), 2);
  EXPECT_EQ(service_->getCurrencyFormat("USD"), (CurrencyFormatDto{"USD", 2, false}));
}

TEST_F(CurrencyServiceTest, ParsesAmountsWithTheTokenDecimals) {
  tokens_->loadData();  // the native coins: ETH with 18 decimals
  EXPECT_EQ(service_->parseCurrencyValue("ETH", big("2500000000000000000")), 2.5);
  // A symbol without a known token is read with zero decimals, so 2500 stays 2500.
  EXPECT_EQ(service_->parseCurrencyValue("NOPE", big("2500")), 2500.0);
}

}  // namespace
}  // namespace velkor::currency
