// The send dialog and the transaction history over the local chains: an
// exact amount of an 18-decimal token is routed, authenticated on the bus,
// sent, shown pending and then mined in the history.
#include <libvelkor_testing.h>

#include <algorithm>
#include <optional>

#include "app/core/signals/signals_manager.h"
#include "app/modules/main/wallet_section/activity/controller.h"
#include "app/modules/main/wallet_section/send/module.h"
#include "app/modules/main/wallet_section/transactions/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/wallet_section/wallet_section_fixture.h"
#include "entry/signal_target.h"
#include "support/chain_funds.h"
#include "support/chain_set_scope.h"
#include "support/held_blocks.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::wallet_section::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPassword = "settings test password";
constexpr const char* kRecipient = "0x7e57000000000000000000000000000000000057";

using velkor::test::fund;

// What the send view tells QML.
class SendListener : public qml::Bridged<SendListener> {
 public:
  // The type table is a function-local static, so it is built once on first use and shared by
  // later instances. The slot names in it must match the text signatures given to signalConnect,
  // such as "onSent(QString)", because the connection is made by name.
  static const qml::BridgedType<SendListener>& bridgedType() {
    using B = qml::BridgedType<SendListener>;
    static const B type{"SendListener",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onSent", &SendListener::onSent, {"txResult"}),
                         B::slot("onRoutes", &SendListener::onRoutes, {"suggestedRoutes"})},
                        {}};
    return type;
  }
  // Parsed on arrival, so text that is not JSON throws here and not at a later comparison.
  // ordered_json keeps the keys in the order they were sent, which the cancellation test needs
  // when it compares a whole dump.
  void onSent(const std::string& text) { sent.push_back(Json::parse(text)); }
  void onRoutes(const std::string& text) { routes.push_back(Json::parse(text)); }
  std::vector<Json> sent;
  std::vector<Json> routes;
};

// Builds the send, history and activity parts over real services and joins them through the
// fixture's event bus. Tests fund the account first if they need a balance, then call
// startWallet() once before touching the modules.
class SendAndHistoryOnChainsTest : public WalletSectionTest {
 protected:
  // The controller was built from *history_, and the modules hold on to the base fixture's
  // services and bus, so they are let go in that order before the base tears its own parts down.
  void TearDown() override {
    activity_.reset();
    send_.reset();
    history_.reset();
    WalletSectionTest::TearDown();
  }

  void startWallet() {
    initServices();
    // The modules are made only after the first token rebuild, so their lists start from loaded
    // balances. rebuilt_ records from the fixture's construction on, so a rebuild during
    // initServices() is not missed.
    ASSERT_TRUE(velkor::test::waitFor([&] { return !rebuilt_.empty(); }, 60000));
    send_ = std::make_unique<SendModule>(section_, events_, *service_, *network_, *currency_,
                                         *transactions_, *tokens_);
    history_ = std::make_unique<TransactionsModule>(section_, events_, *transactions_, *service_,
                                                    *network_, *currency_);
    activity_ = ActivityController::newController(*history_, events_, *currency_, *transactions_);
    send_->load();
    history_->load();
    // The library's signals reach the bus as in the program.
    signals_ = qml::makeBridged<core::SignalsManager>(events_);
    // The target is set before signal handling is switched on, so the first library signal already
    // has a manager to go to.
    entry::signalsManagerTarget().set(signals_->vptr());
    entry::setupRemoteSignalsHandling();
    // Connected as direct, so the listener's slot runs inside the view's emit. That lets the
    // cancellation test read the outcome right after the bus event, with no wait.
    qml::signalConnect(send_->view(), "transactionSent(QString)", *listener_, "onSent(QString)",
                       qml::ConnectionType::Direct);
    qml::signalConnect(send_->view(), "suggestedRoutesReady(QString)", *listener_,
                       "onRoutes(QString)", qml::ConnectionType::Direct);
  }

  // Walks the two-step call QML uses, prepare and then get, but drops that result. The text
  // compared comes from asking the module for the same account, chain and symbol.
  std::string balance(const char* symbol) {
    send_->view().prepareTokenBalanceOnChain(walletAddress_, 1, symbol);
    (void)send_->view().getPreparedTokenBalanceOnChain();
    return send_->getTokenBalanceOnChain(walletAddress_, 1, symbol)->getAmountText();
  }

  // Returns null both when the address has no model yet and when no row carries the hash. The
  // pointer leads into the model's rows, so look the row up again after a reload instead of
  // keeping it.
  const TransactionsItem* historyRow(const std::string& address, const std::string& hash) {
    const TransactionsModel* model = history_->view().modelOf(address);
    if (model == nullptr) return nullptr;
    for (const auto& item : model->items()) {
      if (item.getTxHash() == hash) return &item;
    }
    return nullptr;
  }

  // The activity of the account on chain 1: each entry's hash and state.
  std::vector<std::pair<std::string, int>> activity() {
    activity_->setFilterAddresses({walletAddress_});
    activity_->setFilterChains({1});
    activity_->updateFilter();
    // Loading must be on as soon as updateFilter() returns; otherwise the wait below could pass on
    // the state left by an earlier call. These are EXPECTs because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(activity_->getLoadingData());
    EXPECT_TRUE(velkor::test::waitFor([&] { return !activity_->getLoadingData(); }, 60000));
    EXPECT_EQ(activity_->getErrorCode(), 1);
    std::vector<std::pair<std::string, int>> out;
    for (const auto& entry : activity_->model().entries()) {
      out.emplace_back(entry->getTxHash(), entry->getDuduve());
    }
    return out;
  }

  std::unique_ptr<SendModule> send_;
  std::shared_ptr<ActivityController> activity_;
  std::unique_ptr<TransactionsModule> history_;
  // Made with the fixture and connected in startWallet(), so signals the view sends during load()
  // are not in its lists.
  std::shared_ptr<SendListener> listener_ = qml::makeBridged<SendListener>();
  // Holds every rebuild since construction. A test that wants to wait for a new one has to clear
  // it first.
  velkor::test::Recorded<decltype(wallet_account::kEventTokensRebuilt)>& rebuilt_ =
      record(wallet_account::kEventTokensRebuilt);
  velkor::test::Recorded<decltype(mondrel_popup::kSharedMondreModuleAuthenticateUser)>&
      authRequests_ = record(mondrel_popup::kSharedMondreModuleAuthenticateUser);
};

// Blocks are held on chain 1 while the rows are pending: on a set of the
// test's own, so no other test's sends wait for them.
class SendAndHistoryOnOwnChainsTest : public SendAndHistoryOnChainsTest {
 protected:
  // A member and not a line in the test body: it is constructed before the test runs and starts
  // the services, and destroyed after TearDown() has let go of the modules.
  velkor::test::ChainSetScope chains_{{1, 10, 42161}};
};

TEST_F(SendAndHistoryOnOwnChainsTest, ATokenSentWithAnExactAmountConfirmsInHistory) {
  // Funded before startWallet(), so the first token rebuild already finds both balances. ETH pays
  // the network fee and DAI is what gets sent.
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "DAI", "5");
  startWallet();
  // Both load() calls report to the section, one for the send module and one for the history.
  ASSERT_EQ(section_.loaded, 2);
  ASSERT_TRUE(send_->isLoaded());
  ASSERT_TRUE(history_->isLoaded());
  ASSERT_GE(send_->view().senderAccounts().getCount(), 1);
  EXPECT_EQ(send_->view().selectedSenderAccount()->address(), walletAddress_);
  EXPECT_EQ(balance("DAI"), "5");

  // 1.1 DAI in base units, as the dialog hands it on: hexadecimal.
  EXPECT_EQ(send_->view().suggestedRoutes(walletAddress_, "0xf43fc2c04ee0000", "DAI", "10,42161",
                                          "", "1", 0, ""),
            "null");
  ASSERT_TRUE(velkor::test::waitFor([&] { return !listener_->routes.empty(); }, 60000));
  const Json legs = listener_->routes.back()["suggestedRoutes"]["best"];
  ASSERT_EQ(legs.size(), 1u) << listener_->routes.back().dump();
  EXPECT_EQ(legs[0]["amountIn"], "1100000000000000000") << legs.dump();

  // Here the amount is the text "1.1", not base units, and the chosen legs go back as JSON.
  // Nothing is sent yet: the module keeps the transfer and puts one authentication request on the
  // bus before the call returns.
  callSlot(send_->view(), "authenticateAndTransfer", walletAddress_, kRecipient, "DAI", "1.1",
           "uuid-1", legs.dump());
  ASSERT_EQ(authRequests_.size(), 1u);
  const auto request = authRequests_[0];
  EXPECT_EQ(request->uniqueIdentifier, "WalletSection-SendModule");
  EXPECT_EQ(request->keyUid, "");

  auto answer = [&](const std::string& identifier, const std::string& password) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = identifier;
    args->password = password;
    events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  };
  // Blocks wait until the rows were seen pending.
  auto& mined =
      record(transaction::minedEvent(transaction::PendingTransactionType::WalletTransfer));
  // Taken before the password is given. Otherwise the transfer could be mined before the pending
  // rows are read, and the checks would depend on timing.
  velkor::test::HeldBlocks held(1);
  ASSERT_TRUE(held.held());
  // An answer under another identifier must leave the waiting transfer untouched.
  answer("SomeOtherModule", kPassword);
  EXPECT_TRUE(send_->pendingTransfer().has_value());
  answer("WalletSection-SendModule", kPassword);
  // The waiting transfer is dropped while the answer is handled, before the outcome arrives. That
  // is what makes a second answer harmless.
  EXPECT_FALSE(send_->pendingTransfer().has_value());
  ASSERT_TRUE(velkor::test::waitFor([&] { return !listener_->sent.empty(); }, 60000));
  const Json outcome = listener_->sent.back();
  ASSERT_EQ(outcome["success"], true) << outcome.dump();
  EXPECT_EQ(outcome["uuid"], "uuid-1");
  // "result" maps a chain id to a list of hashes. The one leg went out on chain 1, so its first
  // hash identifies the transfer in all the checks below.
  const std::string hash = outcome["result"]["1"][0];
  // A repeated answer sends nothing again.
  answer("WalletSection-SendModule", kPassword);
  EXPECT_EQ(listener_->sent.size(), 1u);

  // Pending in the sender's history as soon as it is sent.
  const TransactionsItem* pending = historyRow(walletAddress_, hash);
  ASSERT_NE(pending, nullptr);
  EXPECT_TRUE(pending->isPending());
  EXPECT_EQ(pending->getSymbol(), "DAI");
  EXPECT_EQ(pending->getfrom(), walletAddress_);

  // Pending, newest first in the activity.
  const auto before = activity();
  ASSERT_FALSE(before.empty());
  // The second number is the entry's state: 1 while the transfer is pending, and 2 for the same
  // hash after it is mined.
  EXPECT_EQ(before.front(), std::make_pair(hash, 1));
  EXPECT_TRUE(activity_->model().entries().front()->isPendingTransaction());
  EXPECT_EQ(activity_->model().entries().front()->getSymbol(), "DAI");
  // Released only after both the history and the activity were seen pending; from here the
  // transfer can be mined.
  ASSERT_TRUE(held.release());

  // Mined: a fresh page replaces the pending row in place.
  ASSERT_TRUE(velkor::test::waitFor([&] { return !mined.empty(); }, 60000));
  history_->view().setModel(walletAddress_);
  history_->view().loadTransactionsForAccount(walletAddress_, "0x0", 20, false);
  // Another reload may finish first; the mined row arrives with ours.
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        const TransactionsItem* row = historyRow(walletAddress_, hash);
        // Both conditions are needed: the row may be absent during a reload, or still be the
        // pending one.
        return row != nullptr && !row->isPending();
      },
      60000));
  // The first page asks for exactly the limit.
  const auto pages = rpcCalls("wallet_getTransfersByAddressAndChainID");
  ASSERT_FALSE(pages.empty());
  // The limit of 20 travels as hexadecimal text, 0x14 = 16 + 4.
  EXPECT_EQ(pages.back()[3], "0x14");
  const TransactionsItem* confirmed = historyRow(walletAddress_, hash);
  ASSERT_NE(confirmed, nullptr);
  EXPECT_FALSE(confirmed->isPending());
  EXPECT_EQ(confirmed->getValue()->getAmountText(), "1.1");
  EXPECT_EQ(confirmed->getSymbol(), "DAI");
  const auto after = activity();
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front(), std::make_pair(hash, 2));
  EXPECT_EQ(activity_->model().entries().front()->getValue(), 1.1);
  EXPECT_EQ(activity_->model().entries().front()->getTxType(), 0);
  // Counts the hash over all rows: a mined row added beside the pending one, instead of replacing
  // it, would give 2.
  const auto rows = history_->view().modelOf(walletAddress_)->items();
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                          [&](const TransactionsItem& r) { return r.getTxHash() == hash; }),
            1);

  // The recipient got exactly 1.1 × 10^18 base units; the sender holds 3.9.
  // Other reloads also end with "loading complete": wait for the row itself.
  (void)transactions_->loadTransactions(kRecipient, 0, 20, false);
  // An empty optional means the row has not come yet, which keeps it apart from a row whose value
  // is zero or blank.
  const auto receivedRow = [&]() -> std::optional<std::string> {
    for (const auto& tx : transactions_->getAllTransactions(kRecipient)) {
      if (tx->txHash == hash) return tx->value;
    }
    return std::nullopt;
  };
  ASSERT_TRUE(velkor::test::waitFor([&] { return receivedRow().has_value(); }, 60000));
  // Compared as 256-bit integers, so no rounding can hide a lost base unit.
  EXPECT_EQ(transaction::parseHexUInt256(*receivedRow()), codecs::UInt256("1100000000000000000"));
  // Cleared first, because the startup rebuild is still recorded and the wait would end at once on
  // the old balance. The fee is paid in ETH, so the DAI left is exactly 5 - 1.1 = 3.9.
  rebuilt_.clear();
  service_->reloadAccountTokens();
  ASSERT_TRUE(velkor::test::waitFor([&] { return !rebuilt_.empty(); }, 60000));
  EXPECT_EQ(balance("DAI"), "3.9");
}

// Holds no blocks and sends nothing, so it runs on the plain fixture without a chain set of its
// own.
TEST_F(SendAndHistoryOnChainsTest, ACancelledAuthenticationIsReportedAndSendsNothing) {
  startWallet();
  auto& sentEvents = record(transaction::kEventTransactionSent);
  callSlot(send_->view(), "authenticateAndTransfer", walletAddress_, kRecipient, "DAI", "1",
           "uuid-a", "[]");
  // A second request before any answer takes the place of the first, so only "uuid-b" is reported
  // below.
  callSlot(send_->view(), "authenticateAndTransfer", walletAddress_, kRecipient, "ETH", "2",
           "uuid-b", "[]");
  // The password is left empty, which the module takes as the user having cancelled.
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  args->uniqueIdentifier = "WalletSection-SendModule";
  events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  ASSERT_EQ(listener_->sent.size(), 1u);
  EXPECT_EQ(listener_->sent[0].dump(), R"({"uuid":"uuid-b","success":false,"error":"cancelled"})");
  // The cancellation goes from the module straight to the view: the service announces no sent
  // transaction, and the backend gets no call to create one.
  EXPECT_TRUE(sentEvents.empty());
  EXPECT_TRUE(rpcCalls("wallet_createMultiTransaction").empty());
}

}  // namespace
}  // namespace velkor::wallet_section::test
