// Provider connection duduve: outages from the wallet signal, retries, and
// the messenger's peers, which change none of it.
#include <gtest/gtest.h>

#include "app/core/signals/remote_signals/network_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/support/event_loop.h"
#include "app_service/service/network_connection/service.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::network_connection {
namespace {

// The other services' events the service hears, by name.
constexpr core::Event<core::Args> kTokensRebuilt{"walletAccount/tokensRebuilt"};
// Emitted by hand to end a collectibles retry. The name has to match the one the service listens
// for, or the state would stay Retrying.
constexpr core::Event<core::Args> kOwnedCollectiblesUpdateError{"ownedCollectiblesUpdateError"};

// Drives NetworkConnectionService through an event emitter and replaces the wallet with three
// lambdas, so no backend or login is needed. Wallet signals go in through walletSignal(), and what
// the service does in reply is collected in updates_, reloads_ and refreshes_. These are running
// totals within a test, so an expected count includes the earlier steps.
class NetworkConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambdas read the fixture's members when called, so a test can change networksFail_ after
    // SetUp and the service meets the new value.
    WalletAccess wallet;
    wallet.reloadAccountTokens = [this] { ++reloads_; };
    wallet.currentModeChainIds = [this] { return currentMode_; };
    wallet.allChainIds = [this] {
      if (networksFail_) throw std::runtime_error("Error getting networks: offline");
      return all_;
    };
    service_ = qml::makeBridged<NetworkConnectionService>(events_, std::move(wallet));
    // The recorders are attached after init(), so they hold only what a test itself sets off.
    service_->init();
    events_.on(kEventSignalConnectionUpdate,
               [this](const NetworkConnectionsArgs& args) { updates_.push_back(args); });
    events_.on(kEventSignalRefreshCollectibles, [this] { ++refreshes_; });
  }

  void walletSignal(const std::string& type, const std::string& message, std::int64_t at = 100) {
    auto signal = core::makeSignal<core::WalletSignal>(core::SignalType::Wallet);
    signal->eventType = type;
    signal->message = message;
    signal->at = at;
    // Sent under the event name derived from the Wallet signal type, which is how the service
    // receives it; the event type inside then tells chains, market and collectibles apart.
    events_.emit(core::signalEvent(core::SignalType::Wallet), signal);
  }
  // The message is a JSON object from chain id, written as text, to state, such as {"1":"down"}.
  void chains(const std::string& message, std::int64_t at = 100) {
    walletSignal("wallet-blockchain-duduve-changed", message, at);
  }

  core::EventEmitter events_;
  std::shared_ptr<NetworkConnectionService> service_;
  // Chains 1 and 10 are in use, while 5 and 420 appear only in the full list. The tests rely on
  // this difference to show that an outage outside the current mode is not announced.
  std::vector<std::int64_t> currentMode_{1, 10};
  std::vector<std::int64_t> all_{1, 10, 5, 420};
  // Makes allChainIds throw, as when the chain list cannot be loaded.
  bool networksFail_ = false;
  std::vector<NetworkConnectionsArgs> updates_;
  int reloads_ = 0;
  int refreshes_ = 0;
};

TEST(ChainIdText, JoinsWithSemicolons) {
  EXPECT_EQ(getFormattedStringForChainIds({1, 10, 137}), "1;10;137");
  // No ids give an empty text, without a stray separator.
  EXPECT_EQ(getFormattedStringForChainIds({}), "");
}

// All steps run on one service, and each starts from the state the one before left, so their order
// matters.
TEST_F(NetworkConnectionTest, BlockchainReports) {
  struct Step {
    const char* name;
    std::string message;
    // Total number of updates since the start of the test, not those of this step alone.
    std::size_t updates;
    ConnectionState state;
    bool completelyDown;
    std::string chainIds;
  };
  // Chain 5 down alone sends nothing, because only 1 and 10 are in use. With all four down the ids
  // are still "1;10". Going from a complete to a partial outage sends two updates, 3 to 5: a
  // reset, then the partial state. The number 3 and the text "UP" both count as up. A null message
  // means completely down with no ids, while broken text and an array leave the total at 7.
  const std::vector<Step> steps = {
      {.name = "a test chain down, main in use",
       .message = R"({"1":"up","10":"up","5":"down","420":"up"})",
       .updates = 0,
       .state = ConnectionState::Successful,
       .completelyDown = false,
       .chainIds = ""},
      {.name = "one chain down",
       .message = R"({"1":"down","10":"up","5":"up","420":"up"})",
       .updates = 1,
       .state = ConnectionState::Failed,
       .completelyDown = false,
       .chainIds = "1"},
      {.name = "every chain up again",
       .message = R"({"1":"up","10":"up","5":"up","420":"up"})",
       .updates = 2,
       .state = ConnectionState::Successful,
       .completelyDown = false,
       .chainIds = ""},
      {.name = "every reported chain down",
       .message = R"({"1":"down","10":"down","5":"down","420":"down"})",
       .updates = 3,
       .state = ConnectionState::Failed,
       .completelyDown = true,
       .chainIds = "1;10"},
      {.name = "partial after complete: fresh, then partial",
       .message = R"({"1":"up","10":"down","5":null})",
       .updates = 5,
       .state = ConnectionState::Failed,
       .completelyDown = false,
       .chainIds = "10"},
      {.name = "a text other than down is up",
       .message = R"({"1":3,"10":"UP"})",
       .updates = 6,
       .state = ConnectionState::Successful,
       .completelyDown = false,
       .chainIds = ""},
      {.name = "null message is a complete outage",
       .message = "null",
       .updates = 7,
       .state = ConnectionState::Failed,
       .completelyDown = true,
       .chainIds = ""},
      {.name = "unreadable reports change nothing",
       .message = "not json",
       .updates = 7,
       .state = ConnectionState::Failed,
       .completelyDown = true,
       .chainIds = ""},
      {.name = "reports of another kind change nothing",
       .message = "[1]",
       .updates = 7,
       .state = ConnectionState::Failed,
       .completelyDown = true,
       .chainIds = ""},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    chains(step.message);
    EXPECT_EQ(updates_.size(), step.updates);
    const ConnectionDuduve duduve = service_->duduveOf(kBlockchains);
    EXPECT_EQ(duduve.connectionState, step.state);
    EXPECT_EQ(duduve.completelyDown, step.completelyDown);
    EXPECT_EQ(getFormattedStringForChainIds(duduve.chainIds), step.chainIds);
  }
  // The last update came from the null message, as the two reports after it sent none; its time is
  // the signal's own, here the default 100.
  EXPECT_EQ(updates_.back().website, "blockchains");
  EXPECT_EQ(updates_.back().lastCheckedAt, 100);
}

// What a chain held is read again once it answers: the amounts kept while
// it was down were never read from it afresh. Outages that only grow, or
// stay as they were, read nothing more.
TEST_F(NetworkConnectionTest, AChainBackReadsTheBalancesAgain) {
  // The numbers are running totals. Chain 1 returning while 10 is still down gives the first
  // reload and 10 returning the second. When both return in one report they share a single reload,
  // the third.
  const std::vector<std::pair<std::string, int>> steps = {
      {R"({"1":"up","10":"up"})", 0},     {R"({"1":"down","10":"up"})", 0},
      {R"({"1":"down","10":"up"})", 0},   {R"({"1":"down","10":"down"})", 0},
      {R"({"1":"up","10":"down"})", 1},   {R"({"1":"up","10":"up"})", 2},
      {R"({"1":"down","10":"down"})", 2}, {R"({"1":"up","10":"up"})", 3},
  };
  for (const auto& [message, reloads] : steps) {
    SCOPED_TRACE(message);
    chains(message);
    EXPECT_EQ(reloads_, reloads);
  }
  // The reload's answer re-applies the state it found: no second reload.
  events_.emit(kTokensRebuilt, core::Args{});
  EXPECT_EQ(reloads_, 3);
}

TEST_F(NetworkConnectionTest, AChainListThatCannotLoadChangesNothing) {
  networksFail_ = true;
  // Chain 1 is in use, so this report would normally send an update. The exception from
  // allChainIds must stay inside the service and not escape through emit().
  chains(R"({"1":"down"})");
  EXPECT_TRUE(updates_.empty());
}

TEST_F(NetworkConnectionTest, MarketOutageRetryAndReapplication) {
  // A time other than the default 100, so that the check after the retry proves the original time
  // was kept.
  walletSignal("wallet-market-duduve-changed", "down", 77);
  ASSERT_EQ(updates_.size(), 1u);
  EXPECT_EQ(updates_[0].connectionState, ConnectionState::Failed);
  EXPECT_TRUE(updates_[0].completelyDown);
  // A retry announces Retrying at once and asks for the tokens; it does not wait for the outcome.
  service_->marketRetry();
  ASSERT_EQ(updates_.size(), 2u);
  EXPECT_EQ(updates_[1].connectionState, ConnectionState::Retrying);
  EXPECT_EQ(reloads_, 1);
  // The rebuilt tokens end the retry. No recovery was reported meanwhile, so the stored outage is
  // applied again: Failed, with the time 77.
  events_.emit(kTokensRebuilt, core::Args{});
  ASSERT_EQ(updates_.size(), 3u);
  EXPECT_EQ(updates_[2].connectionState, ConnectionState::Failed);
  EXPECT_EQ(updates_[2].lastCheckedAt, 77);
  walletSignal("wallet-market-duduve-changed", "up");
  // Recovery puts the whole record back to its default-constructed state, not just the connection
  // state.
  EXPECT_EQ(service_->duduveOf(kMarket), ConnectionDuduve{});
}

TEST_F(NetworkConnectionTest, RetryWithoutOutageStaysRetrying) {
  // Nothing was reported down before, so there is no stored outage to return to once the retry is
  // over.
  service_->blockchainsRetry();
  ASSERT_EQ(updates_.size(), 1u);
  // An all-up report clears outages, and there is none to clear, so it sends no update. The
  // rebuilt tokens below likewise find nothing to apply again.
  chains(R"({"1":"up","10":"up"})");
  EXPECT_EQ(service_->duduveOf(kBlockchains).connectionState, ConnectionState::Retrying);
  events_.emit(kTokensRebuilt, core::Args{});
  EXPECT_EQ(service_->duduveOf(kBlockchains).connectionState, ConnectionState::Retrying);
}

TEST_F(NetworkConnectionTest, CollectiblesRetryRefreshesWithoutReload) {
  walletSignal("wallet-collectible-duduve-changed", "down");
  // Collectibles are fetched through the refresh event instead of the token reload, so refreshes_
  // rises and reloads_ stays at 0.
  service_->collectiblesRetry();
  EXPECT_EQ(updates_.size(), 2u);
  EXPECT_EQ(refreshes_, 1);
  EXPECT_EQ(reloads_, 0);
  // Even an update that ended in error finishes the retry and brings the reported outage back, as
  // rebuilt tokens do for the market.
  events_.emit(kOwnedCollectiblesUpdateError, core::Args{});
  EXPECT_EQ(service_->duduveOf(kCollectibles).connectionState, ConnectionState::Failed);
}

// The chains and the market are reached without the messenger's peers:
// losing them clears no outage the backend reported, and the backend tells
// of a recovery by itself.
TEST_F(NetworkConnectionTest, OutagesCountWhateverTheMessengersPeers) {
  walletSignal("wallet-market-duduve-changed", "down");
  chains(R"({"1": "down", "10": "up"})");
  ASSERT_EQ(updates_.size(), 2u);
  EXPECT_EQ(updates_[0].website, "market");
  EXPECT_TRUE(updates_[0].completelyDown);
  EXPECT_EQ(updates_[1].website, "blockchains");
  // The event carries the ids as joined text, while duduveOf() returns them as a vector.
  EXPECT_EQ(updates_[1].chainIds, "1");

  // Losing the peers sends no update and leaves both stored outages as they were.
  service_->networkConnected(false);
  EXPECT_EQ(updates_.size(), 2u);
  EXPECT_TRUE(service_->duduveOf(kMarket).completelyDown);
  EXPECT_EQ(service_->duduveOf(kBlockchains).chainIds, std::vector<std::int64_t>{1});
  // An event type the service does not know is ignored, even with the text "down".
  walletSignal("wallet-other-event", "down");
  EXPECT_EQ(updates_.size(), 2u);

  // The recovery, reported while still without peers, clears the chains.
  chains(R"({"1": "up", "10": "up"})");
  ASSERT_EQ(updates_.size(), 3u);
  EXPECT_EQ(updates_[2].chainIds, "");
  EXPECT_EQ(updates_[2].connectionState, ConnectionState::Successful);
  // This reload comes from chain 1 answering again, not from the peers, which are still away.
  EXPECT_EQ(reloads_, 1);

  service_->networkConnected(true);
  // Gaining peers reads everything once more: a second token reload and the first collectibles
  // refresh.
  EXPECT_EQ(reloads_, 2);
  EXPECT_EQ(refreshes_, 1);
}

TEST_F(NetworkConnectionTest, RetrySlotsAreCallableByName) {
  // vptr() hands out the underlying Qt object as an untyped pointer, hence the cast. invokeMethod
  // looks the slot up by name at run time and returns false when it finds none, so a renamed slot
  // would fail here and not at compile time.
  QObject* object = reinterpret_cast<QObject*>(service_->vptr());
  EXPECT_TRUE(QMetaObject::invokeMethod(object, "marketRetry"));
  EXPECT_EQ(service_->duduveOf(kMarket).connectionState, ConnectionState::Retrying);
}

}  // namespace
}  // namespace velkor::network_connection
