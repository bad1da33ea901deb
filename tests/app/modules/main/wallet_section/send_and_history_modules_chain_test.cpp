// The send and history modules over the backend stand-in:
// what they subscribe to, what they ask the services, and that nothing
// reaches them once deleted.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "app/modules/main/wallet_section/send/module.h"
#include "app/modules/main/wallet_section/transactions/module.h"
#include "app/modules/shared_models/signal_recorder.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/dto/transaction_mined_args.h"
#include "app_service/wallet_section/wallet_section_fixture.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::wallet_section::test {
namespace {

using Lines = std::vector<std::string>;
using Json = nlohmann::ordered_json;
using shared_models::test::SignalRecorder;

// The logged-in profile's password.
constexpr const char* kPassword = "settings test password";

// What QML hears of the send view's receipts.
class HeardReceipts : public qml::Bridged<HeardReceipts> {
 public:
  // The slot is listed without parameter names; connecting still uses its text signature,
  // "onMined(QString)".
  static const qml::BridgedType<HeardReceipts>& bridgedType() {
    using B = qml::BridgedType<HeardReceipts>;
    static const B type{"HeardReceipts",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onMined", &HeardReceipts::onMined)},
                        {}};
    return type;
  }
  // Makes the listener and connects it in one step. The caller keeps the returned pointer for as
  // long as it wants to read the lines.
  static std::shared_ptr<HeardReceipts> of(const qml::QObject& view) {
    auto heard = qml::makeBridged<HeardReceipts>();
    qml::signalConnect(view, "transactionMined(QString)", *heard, "onMined(QString)",
                       qml::ConnectionType::Direct);
    return heard;
  }
  // Kept as raw text, so a test can compare key order and spacing as well as the values.
  void onMined(std::string text) { lines.push_back(std::move(text)); }
  std::vector<std::string> lines;
};

class SendAndHistoryModulesTest : public WalletSectionTest {
 protected:
  // The modules refer to the services and the bus of the base fixture, so they go first.
  void TearDown() override {
    send_.reset();
    history_.reset();
    WalletSectionTest::TearDown();
  }
  // Only constructs the modules. Loading is left to the test, which can then check the state
  // before load() and decide what exists when the lists are first built.
  void makeModules() {
    send_ = std::make_unique<SendModule>(section_, events_, *service_, *network_, *currency_,
                                         *transactions_, *tokens_);
    history_ = std::make_unique<TransactionsModule>(section_, events_, *transactions_, *service_,
                                                    *network_, *currency_);
  }
  // Taking the signals also empties the recorder, so this is the number of rebuilds since the last
  // call. It is 0 while nothing is being watched.
  int rebuilds() {
    return static_cast<int>(accountsSignals_ ? accountsSignals_->take().size() : 0);
  }

  std::unique_ptr<SendModule> send_;
  std::unique_ptr<TransactionsModule> history_;
  // Null until a test starts watching, which rebuilds() allows for.
  std::shared_ptr<SignalRecorder> accountsSignals_;
};

TEST_F(SendAndHistoryModulesTest, TheSendListsFollowTheirEvents) {
  service_->init();
  makeModules();
  EXPECT_FALSE(send_->isLoaded());
  send_->load();
  EXPECT_TRUE(send_->isLoaded());
  EXPECT_EQ(section_.loaded, 1);
  // Watched only after load(), so the first filling of the lists is not counted against the first
  // case.
  accountsSignals_ = SignalRecorder::watch(send_->view(), {"accountsChanged"});

  // The events carry different payload types, so the emit step is wrapped in a function to fit
  // them all into one table.
  struct Case {
    std::string_view event;
    std::function<void()> emit;
    int rebuilt;
  };
  auto card = [](bool success) {
    auto args = std::make_shared<wallet_account::MondrelArgs>();
    args->success = success;
    return args;
  };
  // An event with an empty record, and a card event with its outcome.
  const auto blank = [this](const auto& event, int rebuilt) {
    using Payload = typename std::remove_cvref_t<decltype(event)>::Payload;
    return Case{event.name(), [this, &event] { events_.emit(event, Payload{}); }, rebuilt};
  };
  // The payload is made when the table is built and kept inside the case, so the outcome cannot
  // change between listing and emitting.
  const auto cardCase = [this, card](const auto& event, bool success, int rebuilt) {
    return Case{event.name(),
                [this, &event, payload = card(success)] { events_.emit(event, payload); }, rebuilt};
  };
  // The two card events appear with both outcomes: a success rebuilds the lists once, a failure
  // not at all. The failure rows show that the module looks at the payload and not just at the
  // event's name.
  const Case cases[] = {
      blank(wallet_account::kEventAccountSaved, 1),
      blank(wallet_account::kEventAccountDeleted, 1),
      blank(wallet_account::kEventWalletAccountUpdated, 1),
      blank(wallet_account::kEventNetworkEnabledUpdated, 1),
      blank(wallet_account::kEventTokensRebuilt, 1),
      blank(currency::kEventCurrencyFormatsUpdated, 1),
      cardCase(wallet_account::kEventNewMondrelSet, true, 1),
      cardCase(wallet_account::kEventNewMondrelSet, false, 0),
      cardCase(wallet_account::kEventMondrelsSynchronized, false, 0),
      cardCase(wallet_account::kEventMondrelsSynchronized, true, 1),
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    c.emit();
    // Read after each emit with no wait, so the rebuild has to happen while the event is being
    // handled. Reading also resets the count for the next case.
    EXPECT_EQ(rebuilds(), c.rebuilt);
  }

  // Positions survive a rebuild; one past the end selects nothing.
  send_->view().switchSenderAccount(5);
  events_.emit(wallet_account::kEventAccountSaved, wallet_account::AccountArgs{});
  EXPECT_EQ(send_->senderCurrentAccountIndex(), 5);
  EXPECT_EQ(send_->view().selectedSenderAccount(), nullptr);
  // A filter without addresses says nothing about the sender, so the position stays 5. The next
  // call names an account, which is looked up and found at position 0.
  send_->filterChanged({}, {1});
  EXPECT_EQ(send_->senderCurrentAccountIndex(), 5);
  send_->filterChanged({walletAddress_}, {});
  EXPECT_EQ(send_->senderCurrentAccountIndex(), 0);
  EXPECT_EQ(send_->view().selectedSenderAccount()->address(), walletAddress_);

  send_->dispose();
  // Throws away whatever dispose() itself may have signalled, so the count below covers only
  // events sent afterwards.
  accountsSignals_->take();
  events_.emit(wallet_account::kEventAccountSaved, wallet_account::AccountArgs{});
  events_.emit(transaction::kEventTransactionSent, transaction::TransactionSentArgs{});
  EXPECT_EQ(rebuilds(), 0);
}

// What QML's bindings on the chosen sender see while it changes: the row
// let go of is still alive, so a picker still holding its token model can
// move to the new one.
class HeardSenders : public qml::Bridged<HeardSenders> {
 public:
  static const qml::BridgedType<HeardSenders>& bridgedType() {
    using B = qml::BridgedType<HeardSenders>;
    static const B type{"HeardSenders",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onChanged", &HeardSenders::onChanged)},
                        {}};
    return type;
  }
  // The view is kept as a plain pointer and must outlive the listener's use. The current row is
  // noted before connecting, so the first change already has something to compare with.
  static std::shared_ptr<HeardSenders> of(SendView& view) {
    auto heard = qml::makeBridged<HeardSenders>();
    heard->view_ = &view;
    heard->previous_ = view.selectedSenderAccount();
    qml::signalConnect(view, "selectedSenderAccountChanged()", *heard, "onChanged()",
                       qml::ConnectionType::Direct);
    return heard;
  }
  void onChanged() {
    ++changes;
    // An empty weak pointer also counts as expired, so hadPrevious_ tells "no row was chosen" from
    // "the chosen row was destroyed". Only the second is counted.
    if (previous_.expired() && hadPrevious_) ++goneBeforeQmlMoved;
    const auto& now = view_->selectedSenderAccount();
    previous_ = now;
    hadPrevious_ = now != nullptr;
  }
  int changes = 0;
  int goneBeforeQmlMoved = 0;

 private:
  SendView* view_ = nullptr;
  // Weak on purpose: a shared pointer would itself keep the old row alive, and the check could
  // never fail.
  std::weak_ptr<AccountItem> previous_;
  // Starts true because of() is meant to be called when a sender is already chosen.
  bool hadPrevious_ = true;
};

// The form follows the header when the header's choice changes, and keeps
// the account picked in it while the section only tells the same choice
// again (a balance came in); an account added or deleted moves places in the
// lists, not the choice.
TEST_F(SendAndHistoryModulesTest, TheFormKeepsItsChoiceUntilTheHeaderChangesAndAcrossRebuilds) {
  service_->init();
  const std::string phrase = service_->getRandomMnemonic();
  const std::vector<std::string> paths = {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"};
  const Json keys = deriveFromPhrase(phrase, paths);
  std::vector<wallet_account::WalletAccountDtoPtr> seeds;
  for (const auto& path : paths) {
    // The last character of the path names the account, giving "Seed 0" and "Seed 1".
    seeds.push_back(newAccount("Seed " + path.substr(path.size() - 1),
                               keys["derived"][path]["address"], path,
                               keys["derived"][path]["publicKey"], "seed"));
  }
  // An empty string means success; anything else is the error text. The accounts are added before
  // the modules load, so the first lists already hold the default account and both seeds.
  ASSERT_EQ(service_->addNewSeedPhraseKeypair(phrase, kPassword, true, keys["keyUid"], "Seed",
                                              keys["address"], seeds),
            "");
  const std::string first = seeds[0]->address;
  const std::string second = seeds[1]->address;
  makeModules();
  send_->load();
  // Gives an empty string when nobody is chosen, so a lost selection shows up as a failed
  // comparison and not as a null access.
  const auto sender = [&] {
    const auto& row = send_->view().selectedSenderAccount();
    return row ? row->address() : std::string();
  };
  auto heard = HeardSenders::of(send_->view());

  send_->filterChanged({second}, {});
  EXPECT_EQ(sender(), second);
  // Picked in the form; the section tells the same header again.
  callSlot(send_->view(), "switchSenderAccount", 0);
  EXPECT_EQ(sender(), walletAddress_);
  // The same address as in the last filter, so this is no change of choice and the account picked
  // in the form must stay.
  send_->filterChanged({second}, {});
  EXPECT_EQ(sender(), walletAddress_);
  // Rebuilt while the form's sender is not the header's.
  events_.emit(wallet_account::kEventTokensRebuilt, wallet_account::TokensPerAccountArgs{});
  EXPECT_EQ(sender(), walletAddress_);
  // Switching the sender in the form did not move the receiver, which still follows the header.
  // The rebuild must keep the two choices apart.
  EXPECT_EQ(send_->view().selectedReceiveAccount()->address(), second);
  // The header changed: the form follows.
  send_->filterChanged({first}, {});
  EXPECT_EQ(sender(), first);
  // A rebuild keeps the account chosen, also when one before it goes.
  events_.emit(wallet_account::kEventTokensRebuilt, wallet_account::TokensPerAccountArgs{});
  EXPECT_EQ(sender(), first);
  send_->filterChanged({second}, {});
  // Removes the row in front of the chosen one. With the default account at 0 and the two seeds
  // behind it, only one seed is left, so the second is now at 1. Keeping the old position instead
  // of the account would point past the end.
  service_->deleteAccount(first);
  EXPECT_EQ(sender(), second);
  EXPECT_EQ(send_->senderCurrentAccountIndex(), 1);
  // Every change reached QML while the row it left was still alive.
  EXPECT_GT(heard->changes, 5);
  EXPECT_EQ(heard->goneBeforeQmlMoved, 0);
}

TEST_F(SendAndHistoryModulesTest, OnlyAnswersToTheSendModuleTransferAndOnlyOnce) {
  makeModules();
  send_->load();
  auto& requests = record(mondrel_popup::kSharedMondreModuleAuthenticateUser);
  auto& sent = record(transaction::kEventTransactionSent);
  // The routes are an empty list, so the transfer is bound to fail once it is authenticated. That
  // is enough here, where only the number of answers matters.
  callSlot(send_->view(), "authenticateAndTransfer", walletAddress_, "0x01", "ETH", "1", "u", "[]");
  ASSERT_EQ(requests.size(), 1u);
  auto answer = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  answer->uniqueIdentifier = "Settings-Other";
  answer->password = "settings test password";
  events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  EXPECT_TRUE(send_->pendingTransfer().has_value());
  EXPECT_TRUE(sent.empty());
  // The same record is reused with only the identifier changed, so the identifier alone decides
  // whether the module acts.
  answer->uniqueIdentifier = "WalletSection-SendModule";
  events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  EXPECT_FALSE(send_->pendingTransfer().has_value());
  // The transfer fails without routes; its failure is the one answer.
  ASSERT_TRUE(velkor::test::waitFor([&] { return !sent.empty(); }));
  events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, answer);
  // Lets started background work end before counting. Without it a second transfer could still be
  // on its way and the count of 1 would prove nothing.
  finishTasks();
  EXPECT_EQ(sent.size(), 1u);
  // The password passed through the bus and into the transfer, including its failure path; none of
  // the captured log lines may contain it.
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find("settings test password"), std::string::npos) << line.line;
  }
}

// A sent transfer's receipt reaches the send page, confirmed or reverted;
// the receipts of other kinds of transaction do not.
TEST_F(SendAndHistoryModulesTest, TheReceiptOfASentTransferReachesTheSendPage) {
  makeModules();
  send_->load();
  auto heard = HeardReceipts::of(send_->view());
  // Hash and chain stay the same in all receipts, so the lines heard can differ only in the
  // outcome.
  auto mined = [](bool success) {
    auto args = std::make_shared<transaction::TransactionMinedArgs>();
    args->transactionHash = "0xabc";
    args->chainId = 10;
    args->success = success;
    return args;
  };
  using transaction::PendingTransactionType;
  events_.emit(transaction::minedEvent(PendingTransactionType::WalletTransfer), mined(true));
  events_.emit(transaction::minedEvent(PendingTransactionType::WalletTransfer), mined(false));
  // The mined event is chosen by the kind of transaction, so this one goes out under an event the
  // send page does not pass on and adds no line.
  events_.emit(transaction::minedEvent(PendingTransactionType::BuyStickerPack), mined(true));
  EXPECT_EQ(heard->lines, (Lines{R"({"hash":"0xabc","chainId":10,"success":true})",
                                 R"({"hash":"0xabc","chainId":10,"success":false})"}));
  send_->dispose();
  events_.emit(transaction::minedEvent(PendingTransactionType::WalletTransfer), mined(true));
  // Still the two lines from before dispose().
  EXPECT_EQ(heard->lines.size(), 2u);
}

TEST_F(SendAndHistoryModulesTest, RowsResolveSymbolsAndSkipWhatDoesNotBuild) {
  makeModules();
  // Token id and contract are fixed to match the collectible below. The hash is just type and
  // symbol joined, such as "0xerc20DAI", which tells the rows apart but is not real hexadecimal.
  auto tx = [](const char* type, const char* symbol, const char* value) {
    auto t = std::make_shared<transaction::TransactionDto>();
    t->typeValue = type;
    t->symbol = symbol;
    t->value = value;
    t->txHash = std::string("0x") + type + symbol;
    t->tokenId = 7;
    t->contract = "0xc";
    return t;
  };
  auto kitty = std::make_shared<collectible::CollectibleDto>();
  kitty->tokenId = 7;
  kitty->address = "0xc";
  kitty->name = "Kitty";
  // Four transfers give three rows. "erc721" finds its collectible by token id 7 and contract
  // "0xc". "ERC721" in capitals is not taken as a collectible: its blank symbol becomes ETH, and
  // 0xde0b6b3a7640000 = 10^18 base units reads as "1". "0xzz" is not a number, so that transfer is
  // logged and left out, and USDL moves up to index 2.
  const auto rows =
      history_->transactionsToItems({tx("erc721", "", "0x0"), tx("ERC721", "", "0xde0b6b3a7640000"),
                                     tx("erc20", "DAI", "0xzz"), tx("erc20", "USDL", "0xf4240")},
                                    {kitty});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0].getIsNFT());
  EXPECT_EQ(rows[0].getNFTName(), "Kitty");
  EXPECT_FALSE(rows[1].getIsNFT());
  EXPECT_EQ(rows[1].getSymbol(), "ETH");
  EXPECT_EQ(rows[1].getValue()->getAmountText(), "1");
  EXPECT_EQ(rows[2].getSymbol(), "USDL");
  EXPECT_TRUE(logs_.contains("transfer skipped"));
  EXPECT_TRUE(history_->transactionsToItems({}, {}).empty());
  // Without a matching collectible the row is still built as long as the transfer itself is
  // readable; only the name stays empty.
  const auto bare = history_->transactionsToItems({tx("erc721", "", "0x0")}, {});
  EXPECT_EQ(bare.at(0).getNFTName(), "");
}

TEST_F(SendAndHistoryModulesTest, HistoryErrorsStopLoadingAndTheModuleHearsNothingOnceDeleted) {
  service_->init();
  makeModules();
  history_->load();
  auto& view = history_->view();
  view.setModel(walletAddress_);
  view.loadTransactionsForAccount(walletAddress_, "0x0", 5, false);
  // Sent while the page asked for above may still be open. The error has to end that state for the
  // account: no rows, nothing more to fetch, no longer fetching.
  events_.emit(transaction::kEventHistoryError);
  EXPECT_EQ(view.selectedModel().getCount(), 0);
  EXPECT_FALSE(view.selectedModel().getHasMore());
  EXPECT_FALSE(view.isFetchingHistory(walletAddress_));
  events_.emit(transaction::kEventHistoryNonArchivalNode);
  EXPECT_TRUE(view.isNonArchivalNode());

  // After this the module object still exists until TearDown(), but must no longer be subscribed.
  // The events below have no check of their own; the test passes if sending them does no harm.
  history_->dispose();
  auto args = std::make_shared<transaction::HistoryArgs>();
  args->addresses = {walletAddress_};
  events_.emit(transaction::kEventHistoryFetching, args);
  events_.emit(transaction::kEventHistoryError);
  events_.emit(wallet_account::kEventNetworkEnabledUpdated);
}

}  // namespace
}  // namespace velkor::wallet_section::test
