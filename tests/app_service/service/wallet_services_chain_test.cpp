// The wallet's chain, token, price, format and saved-address services after
// login, over the backend stand-in and the local chains that ctest starts.
#include "app/core/support/event_loop.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/saved_address/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor {
namespace {

// Stacks the wallet services on the events and pool of the logged-in fixture. SetUp initialises
// only the settings; the test calls init on the others itself, so it can start recording events
// first.
class WalletServicesOnChainsTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    // The order follows the constructor arguments: the network service takes the settings, the
    // token service takes the network, and the currency service takes both tokens and settings.
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    settings_->init();
    network_ = std::make_unique<network::NetworkService>(events_, *settings_);
    tokens_ = qml::makeBridged<token::TokenService>(events_, *pool_, *network_);
    currency_ = qml::makeBridged<currency::CurrencyService>(events_, *pool_, *tokens_, *settings_);
    saved_ = std::make_unique<saved_address::SavedAddressService>(events_, *network_, *settings_);
  }
  void TearDown() override {
    // The pool is torn down while the services built over it still exist. They then go in the
    // reverse order of their making, because the later ones were given references to the earlier
    // ones. The base fixture comes last, since its events and pool served them all.
    pool_->teardown();
    saved_.reset();
    currency_.reset();
    tokens_.reset();
    network_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }

  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<network::NetworkService> network_;
  std::shared_ptr<token::TokenService> tokens_;
  std::shared_ptr<currency::CurrencyService> currency_;
  std::unique_ptr<saved_address::SavedAddressService> saved_;
};

TEST_F(WalletServicesOnChainsTest, TheWalletLoadsFromTheLocalChains) {
  // Recording starts before any init, so an event sent while the services load is counted as well.
  // The reference lets the wait below see events that arrive later.
  auto& formatsUpdated = record(currency::kEventCurrencyFormatsUpdated);
  saved_->init();
  network_->init();
  tokens_->init();
  currency_->init();

  const auto networks = network_->getNetworks();
  ASSERT_EQ(networks.size(), 3u);
  for (const auto& network : networks) {
    EXPECT_FALSE(network->rpcURL.empty()) << network->chainId;  // the local node
  }

  // Every main chain's tokens, each symbol once, with its contract per chain.
  std::vector<std::string> symbols;
  for (const auto& token : tokens_->getTokenList()) symbols.push_back(token->symbol);
  for (const std::string symbol : {"ETH", "VLK", "DAI", "USDL", "GRN"}) {
    EXPECT_EQ(std::count(symbols.begin(), symbols.end(), symbol), 1) << symbol;
  }
  EXPECT_EQ(tokens_->getContractAddressesForToken("DAI").size(), 3u);
  EXPECT_EQ(tokens_->getTokenDecimals("USDL"), 6);
  const std::string dai = tokens_->getContractAddressesForToken("DAI").at(1);
  // A round trip: the contract address looked up from the symbol has to lead back to the same
  // symbol.
  EXPECT_EQ(tokens_->findTokenSymbolByAddress(dai), "DAI");
  EXPECT_EQ(tokens_->findTokenBySymbol(*network_->getNetwork(10), "USDL")->chainId, 10);

  EXPECT_DOUBLE_EQ(tokens_->getTokenPrice("ETH", "USD"), 1850.25);
  // GWEI takes its price from ETH, at one billionth of it: 1850.25 becomes 1850.25e-9.
  EXPECT_DOUBLE_EQ(tokens_->getTokenPrice("GWEI", "USD"), 1850.25e-9);

  // The formats are announced by an event, so the currency checks below have to wait for it. The
  // condition asks for exactly one event, not at least one.
  ASSERT_TRUE(test::waitFor([&] { return formatsUpdated.size() == 1; }));
  EXPECT_EQ(currency_->getCurrencyFormat("USD").displayDecimals, 2);
  // The amount is a raw integer in the token's smallest unit, too large for 64 bits, hence
  // UInt256. It comes back scaled to 1.5.
  EXPECT_EQ(currency_->parseCurrencyValue("GRN", codecs::UInt256("1500000000000000000000000")),
            1.5);

  EXPECT_EQ(saved_->createOrUpdateSavedAddress("Bob", "0x1111111111111111111111111111111111111111",
                                               true, "eth", ""),
            "");
  // Stops the test on a wrong count, before the next line indexes the list.
  ASSERT_EQ(saved_->getSavedAddresses().size(), 1u);
  EXPECT_EQ(saved_->getSavedAddresses()[0]->name, "Bob");
  EXPECT_EQ(saved_->deleteSavedAddress("0x1111111111111111111111111111111111111111", ""), "");
  EXPECT_TRUE(saved_->getSavedAddresses().empty());
}

}  // namespace
}  // namespace velkor
