/*
 * Drives a SendView against a module that writes down every call as a line of text, so each test
 * can compare the module traffic word for word. The view keeps two lists, all accounts and those
 * that may send; a switch by index or address picks a row from one of them and reports the
 * resolved index to the module. Other tests read an account row through its Qt property, look rows
 * up in the accounts model directly, and follow route requests from raw strings to parsed chain
 * ids and amounts. The fixture builds a new module, view and three accounts for each test.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/send/view.h"
#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/signal_recorder.h"

namespace velkor::wallet_section::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::ModelLog;
using shared_models::test::roleAt;
using shared_models::test::SignalRecorder;

// The send module as the view sees it: every call is written down.
class RecordingSendModule : public SendInterface {
 public:
  // Written down even when the index selects nothing, which is how the tests see that the view
  // reports out-of-range choices too.
  void setSelectedSenderAccountIndex(int index) override {
    calls.push_back("sender " + std::to_string(index));
  }
  void setSelectedReceiveAccountIndex(int index) override {
    calls.push_back("receive " + std::to_string(index));
  }
  // The line joins address, chain and symbol with single spaces, so an empty address shows up as
  // two spaces in a row. The answer is a newly made amount, enough for the view to have something
  // valid to return.
  shared_models::CurrencyAmountPtr getTokenBalanceOnChain(const std::string& address,
                                                          std::int64_t chainId,
                                                          const std::string& symbol) override {
    calls.push_back("balance " + address + " " + std::to_string(chainId) + " " + symbol);
    return shared_models::CurrencyAmount::newCurrencyAmount();
  }
  std::string suggestedRoutes(const std::string& account, const codecs::UInt256& amount,
                              const std::string& token, const ChainIds& from, const ChainIds& to,
                              const ChainIds& preferred, std::int64_t sendType,
                              const std::string& locked) override {
    // Puts a semicolon after each id and brackets around the list, so an empty list still shows as
    // "()" and the three lists stay apart when joined: {1, 10}, {} and {1} give "(1;10;)()(1;)".
    auto list = [](const ChainIds& ids) {
      std::string out = "(";
      for (auto id : ids) out += std::to_string(id) + ";";
      return out + ")";
    };
    calls.push_back("routes " + account + " " + amount.str() + " " + token + " " + list(from) +
                    list(to) + list(preferred) + " " + std::to_string(sendType) + " " + locked);
    // A fixed answer, compared later to prove that the view passes the module's reply back to its
    // caller.
    return "null";
  }
  Lines calls;
};

// The address is "0x" plus the name, so account "a" is found under "0xa". The token model is null,
// which the tests rely on when they expect no assets.
AccountItemPtr account(const std::string& name, const std::string& type = "generated") {
  return AccountItem::newAccountItem(name, "0x" + name, "primary", "", type, nullptr,
                                     shared_models::CurrencyAmount::newCurrencyAmount());
}

class SendViewTest : public ::testing::Test {
 protected:
  // Must stay above view: members are built in order, and newView is handed this module.
  // Destruction runs the other way, so the view goes first.
  RecordingSendModule module;
  std::shared_ptr<SendView> view = SendView::newView(module);
  // Only w has the type "watch", and that type is what keeps it out of the sender list.
  AccountItemPtr a = account("a"), w = account("w", "watch"), c = account("c");
};

// Rows of the two lists do not line up: accounts are a, w, c and senders are a, c, so the same
// index can mean different accounts on each side.
TEST_F(SendViewTest, WatchOnlyAccountsReceiveButNeverSend) {
  ModelLog all{view->accounts()};
  ModelLog senders{view->senderAccounts()};
  // One recorder watches both signals, so the comparison below checks their order as well as their
  // number.
  auto order = SignalRecorder::watch(*view, {"accountsChanged", "senderAccountsChanged"});
  view->setItems({a, w, c});
  EXPECT_EQ(view->accounts().getCount(), 3);
  EXPECT_EQ(view->senderAccounts().getCount(), 2);
  EXPECT_EQ(order->take(), (Lines{"accountsChanged", "senderAccountsChanged"}));
  EXPECT_EQ(roleAt(view->accounts(), 1, SendAccountsModel::WalletType).toString(), "watch");
  // Account a was built with a null token model, and the role then gives an invalid QVariant
  // rather than a null pointer wrapped in a valid one.
  EXPECT_FALSE(roleAt(view->accounts(), 0, SendAccountsModel::Assets).isValid());
  // A role number the model does not know and a row one past the end both give an invalid
  // QVariant.
  EXPECT_FALSE(roleAt(view->accounts(), 0, 264).isValid());
  EXPECT_FALSE(roleAt(view->accounts(), 3, SendAccountsModel::Name).isValid());

  view->switchReceiveAccount(1);
  EXPECT_EQ(view->selectedReceiveAccount(), w);
  // Index 1 counts within the senders a, c and so means c; the same index on the receiving side
  // gave w.
  view->switchSenderAccount(1);
  EXPECT_EQ(view->selectedSenderAccount(), c);
  // Two senders fill rows 0 and 1, so 2 is out of range. The selection becomes null instead of
  // staying on c, and the module still hears "sender 2".
  view->switchSenderAccount(2);
  EXPECT_EQ(view->selectedSenderAccount(), nullptr);
  EXPECT_FALSE(view->getSelectedSenderAccount().isValid());
  EXPECT_EQ(module.calls, (Lines{"receive 1", "sender 1", "sender 2"}));
  module.calls.clear();

  // By address: an account outside the list falls back to the first row.
  view->switchSenderAccountByAddress("0xw");
  // The watch account w is in the full list but not among the senders, so the lookup misses and
  // row 0 is taken.
  EXPECT_EQ(view->selectedSenderAccount(), a);
  view->switchReceiveAccountByAddress("0xw");
  EXPECT_EQ(view->selectedReceiveAccount(), w);
  // Addresses are compared with case: "0xC" does not match "0xc", so the receiver falls back to a
  // in row 0.
  view->switchReceiveAccountByAddress("0xC");
  EXPECT_EQ(view->selectedReceiveAccount(), a);
  // The module is given the row that was found, not the address, and a fallback looks the same as
  // a real choice of row 0.
  EXPECT_EQ(module.calls, (Lines{"sender 0", "receive 1", "receive 0"}));

  // With a watch account alone there is no sender row to fall back on, so even index 0 selects
  // null.
  view->setItems({w});
  EXPECT_EQ(view->senderAccounts().getCount(), 0);
  view->switchSenderAccount(0);
  EXPECT_EQ(view->selectedSenderAccount(), nullptr);
  view->dispose();
}

// The assets of a row can be read in C++ through getAssets or by name as a Qt property; both have
// to lead to the same token model.
TEST_F(SendViewTest, AnAccountRowAnswersItsTokenModelOrNothing) {
  auto tokens = shared_models::WalletTokenModel::newModel();
  const AccountItemPtr held =
      AccountItem::newAccountItem("t", "0xt", "primary", "", "generated", tokens,
                                  shared_models::CurrencyAmount::newCurrencyAmount());
  // The property is read from the QObject behind the wrapper, found through vptr(), because a
  // lookup by name goes through Qt's meta-object system.
  auto* qtHeld = reinterpret_cast<QObject*>(held->vptr());
  auto* qtBare = reinterpret_cast<QObject*>(a->vptr());
  EXPECT_FALSE(qtBare->property("assets").isValid());
  EXPECT_EQ(qtHeld->property("assets").value<QObject*>(),
            reinterpret_cast<QObject*>(tokens->vptr()));
  EXPECT_EQ(held->getAssets(), tokens);
  EXPECT_EQ(a->getAssets(), nullptr);
}

// The lookup returns the item together with its row. An empty model gives a null item with row 0,
// so the row alone does not tell a hit from a miss; the item has to be checked.
TEST_F(SendViewTest, AddressLookupOfTheAccountsModel) {
  auto model = SendAccountsModel::newAccountsModel();
  EXPECT_EQ(model->getItemByAddress("0xa"), std::make_pair(AccountItemPtr(), 0));
  EXPECT_EQ(model->getItemByIndex(0), nullptr);
  // Same address as c but a different object, which shows that the first match wins: row 1, not
  // row 2.
  auto twin = account("c");
  model->setItems({a, c, twin});
  EXPECT_EQ(model->getItemByAddress("0xc"), std::make_pair(c, 1));
  EXPECT_EQ(model->getItemByAddress("0xC"), std::make_pair(a, 0));
  EXPECT_EQ(model->getItemByAddress(""), std::make_pair(a, 0));
  // Attached after the first setItems, so the log holds only what the second one announces.
  ModelLog log{*model};
  // Setting the rows the model already has is not skipped as a non-change; it announces a full
  // reset and a count.
  model->setItems(model->items());
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
}

// Chain lists arrive as comma-separated text and the amount as hex digits. Bad input does not fail
// the request: it goes out with the ids read so far, or with an amount of zero.
TEST_F(SendViewTest, RouteRequestsReadTheChainListsAndTheHexAmount) {
  struct Case {
    const char* amount;
    const char* from;
    const char* to;
    const char* preferred;
    const char* expected;
  };
  // A list is read up to the first entry that is not a number: "1,,10" stops at the empty entry
  // and keeps only 1, and "1, 10" stops at the space. A leading plus and an underscore between
  // digits are accepted, while 2^64 is too large and gives nothing. The amount may carry 0x, 0X or
  // no prefix; empty text, a bare prefix or a wrong digit such as the z in "12z" reads as 0.
  const Case cases[] = {
      {.amount = "ff",
       .from = "1,10",
       .to = "",
       .preferred = "1, 10",
       .expected = "routes 0xa 255 DAI (1;10;)()(1;) 0 {}"},
      {.amount = "0xff",
       .from = "1,,10",
       .to = "+5",
       .preferred = "1_0",
       .expected = "routes 0xa 255 DAI (1;)(5;)(10;) 0 {}"},
      {.amount = "0XFF",
       .from = "1,10,",
       .to = "x",
       .preferred = "18446744073709551616",
       .expected = "routes 0xa 255 DAI (1;10;)()() 0 {}"},
      {.amount = "",
       .from = "",
       .to = "",
       .preferred = "",
       .expected = "routes 0xa 0 DAI ()()() 0 {}"},
      {.amount = "0x",
       .from = "",
       .to = "",
       .preferred = "",
       .expected = "routes 0xa 0 DAI ()()() 0 {}"},
      {.amount = "12z",
       .from = "",
       .to = "",
       .preferred = "",
       .expected = "routes 0xa 0 DAI ()()() 0 {}"},
      {.amount = "0xf43fc2c04ee0000",
       .from = "",
       .to = "",
       .preferred = "",
       .expected = "routes 0xa 1100000000000000000 DAI ()()() 0 {}"},
  };
  for (const auto& c : cases) {
    // Without this the lines of earlier cases would stay in the list and the comparison with a
    // single line would fail.
    module.calls.clear();
    EXPECT_EQ(view->suggestedRoutes("0xa", c.amount, "DAI", c.from, c.to, c.preferred, 0, "{}"),
              "null");
    EXPECT_EQ(module.calls, (Lines{c.expected}));
  }
  // Beyond 256 bits reads as zero.
  EXPECT_EQ(SendView::parseHexAmount(std::string(65, 'f')), 0);
}

// Preparing stores the query and reading spends it. The second read still asks the module, but
// with an empty address, chain 0 and the symbol ERROR.
TEST_F(SendViewTest, APreparedBalanceIsReadOnce) {
  view->prepareTokenBalanceOnChain("0xa", 10, "DAI");
  EXPECT_TRUE(view->getPreparedTokenBalanceOnChain().isValid());
  (void)view->getPreparedTokenBalanceOnChain();
  EXPECT_EQ(module.calls, (Lines{"balance 0xa 10 DAI", "balance  0 ERROR"}));
  // No account was set or selected in this test, and the answer is then false even for an amount
  // of 0.0.
  EXPECT_FALSE(view->hasGas("0xa", 1, "ETH", 0.0));
}

}  // namespace
}  // namespace velkor::wallet_section::test
