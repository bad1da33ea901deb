// The ENS usernames page over the real services and the backend stand-in:
// the names list, the signing walk through authentication, the outcomes of
// watched transactions, the preferred name and the amount texts.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QSignalSpy>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/global/user_profile.h"
#include "app/modules/main/profile_section/ens_usernames/amounts.h"
#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/ens/ens_events.h"
#include "app_service/service/ens/service.h"
#include "app_service/service/wallet_account/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;
using namespace profile_section::ens_usernames;

// ---- amount texts ---------------------------------------------------------------

TEST(EnsAmountTexts, GasCostIsExactEtherWithEighteenDecimals) {
  // An expected nullopt means the input is refused, which is a different outcome from a cost of
  // zero.
  struct Case {
    const char* gwei;
    const char* limit;
    std::optional<std::string> expected;
  };
  // One gwei is 10^9 wei and one ether 10^18 wei, so 1 gwei times 21000 is 2.1 x 10^13 wei, or
  // 0.000021 ether. A negative price or limit gives zero. A limit is read by its leading digits,
  // so "21000 units" counts as 21000, while an empty limit or one without digits is refused, as is
  // a price that is not a number.
  const Case cases[] = {
      {"1", "21000", "0.000021000000000000"},
      {"20.5", "100000", "0.002050000000000000"},
      {"0.1", "3", "0.000000000300000000"},  // no binary-float artefact
      {"-3", "21000", "0.000000000000000000"},
      {"1", "-21000", "0.000000000000000000"},
      {"1", "21000 units", "0.000021000000000000"},
      {"1", "", std::nullopt},
      {"1", "abc", std::nullopt},
      {"many", "21000", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gasEthValueText(c.gwei, c.limit), c.expected) << c.gwei << " x " << c.limit;
  }
}

TEST(EnsAmountTexts, FiatAndCryptoTextsFollowThePrintfRule) {
  // toFiat chooses the direction: fiat text multiplies the amount by the price, crypto text
  // divides by it.
  struct Case {
    const char* amount;
    double price;
    bool toFiat;
    const char* expected;
  };
  // 2 at 1.5 gives "3.0", so a whole result keeps one decimal, and 3 divided by 2 gives "1.5". An
  // amount that is not wholly a number, such as "2x", gives "0.00", unlike the gas limit above,
  // where trailing text is dropped. Division by a zero price is not caught: 1/0 prints "inf" and
  // 0/0 "nan".
  const Case cases[] = {
      {.amount = "2", .price = 1.5, .toFiat = true, .expected = "3.0"},
      {.amount = "12.5", .price = 1, .toFiat = true, .expected = "12.5"},
      {.amount = "0.00001", .price = 1, .toFiat = true, .expected = "1e-05"},
      {.amount = "", .price = 2, .toFiat = true, .expected = "0.00"},
      {.amount = "2x", .price = 2, .toFiat = true, .expected = "0.00"},
      {.amount = "3", .price = 2, .toFiat = false, .expected = "1.5"},
      {.amount = "1", .price = 0, .toFiat = false, .expected = "inf"},
      {.amount = "0", .price = 0, .toFiat = false, .expected = "nan"},
  };
  for (const auto& c : cases) {
    const std::string text =
        c.toFiat ? fiatValueText(c.amount, c.price) : cryptoValueText(c.amount, c.price);
    // Some C libraries print "-nan" for 0/0.
    if (std::string(c.expected) == "nan") {
      // The sign of a NaN depends on the C library, so the text is searched for "nan" and the
      // exact comparison below is skipped.
      EXPECT_NE(text.find("nan"), std::string::npos) << text;
      continue;
    }
    EXPECT_EQ(text, c.expected) << c.amount << " at " << c.price;
  }
}

TEST(EnsUsernameFormat, AddsTheDomainOnlyWhenAskedAndAbsent) {
  // The suffix is looked for before it is added, so formatting a name twice does no harm. With
  // false the name comes back as given, even one under another domain.
  EXPECT_EQ(EnsUsernamesModule::formatUsername("bob", true), "bob.velkor.eth");
  EXPECT_EQ(EnsUsernamesModule::formatUsername("bob.velkor.eth", true), "bob.velkor.eth");
  EXPECT_EQ(EnsUsernamesModule::formatUsername("bob.eth", false), "bob.eth");
}

// ---- the model ------------------------------------------------------------------

TEST(EnsUsernamesModelTest, PairsAreUniqueAndChangesAreAnnounced) {
  auto model = EnsUsernamesModel::newModel();
  auto* qt = qobject_cast<QAbstractItemModel*>(qtObject(*model));
  // Attached while the model is empty, so each insert, change and removal below is checked against
  // Qt's model rules. In Fatal mode a broken rule aborts the run.
  QAbstractItemModelTester tester(qt, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy count(qt, SIGNAL(countChanged()));
  QSignalSpy changed(qt, &QAbstractItemModel::dataChanged);

  // Four adds leave three rows. A row is identified by name and chain together, so the second add
  // is dropped and does not turn the first row pending. The same name on chain 5 is a row of its
  // own, and so is "A.eth", because letter case counts.
  model->addItem({"a.eth", false, 1});
  model->addItem({"a.eth", true, 1});
  model->addItem({"a.eth", false, 5});
  model->addItem({"A.eth", false, 1});
  EXPECT_EQ(model->getCount(), 3);
  // The dropped duplicate announces nothing: three signals for three rows.
  EXPECT_EQ(count.size(), 3);

  // An update for a pair that is not listed neither adds a row nor signals a change.
  model->updatePendingDuduve(1, "missing.eth", true);
  EXPECT_EQ(changed.size(), 0);
  model->updatePendingDuduve(5, "a.eth", true);
  ASSERT_EQ(changed.size(), 1);
  // The third argument of dataChanged lists the changed roles. Naming just IsPending spares views
  // from reading the other roles again.
  EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{EnsUsernamesModel::IsPending});
  // findPending searches by name across chains. "a.eth" is listed on chains 1 and 5, and only the
  // row on 5 is pending.
  EXPECT_EQ(model->findPending("a.eth")->chainId, 5);

  model->removeItemByEnsUsername(5, "a.eth");
  model->removeItemByEnsUsername(5, "a.eth");
  // Three adds and one removal make four signals. The repeated removal finds no row and stays
  // silent.
  EXPECT_EQ(count.size(), 4);
  ASSERT_EQ(model->getCount(), 2);
  EXPECT_EQ(model->items()[0].ensUsername, "a.eth");
  EXPECT_EQ(model->items()[1].ensUsername, "A.eth");
  model->dispose();
}

// ---- the page over the app --------------------------------------------------------

class EnsPageTest : public SettingsSectionTest {
 protected:
  // The base comes first because it brings up the app whose bus is used below. The handler notes
  // who asks for authentication, so a test can check that a slot asks before it sends.
  void SetUp() override {
    SettingsSectionTest::SetUp();
    VelkorTestRecordRequests(1);
    VelkorTestClearRequestLog();
    bus().on(
        mondrel_popup::kSharedMondreModuleAuthenticateUser,
        [this](std::shared_ptr<const mondrel_popup::SharedMondreModuleAuthenticationArgs> value) {
          if (value) askedFor.push_back(value->uniqueIdentifier);
        });
  }
  void TearDown() override {
    // Request recording is switched by a global call with no tie to this fixture, so it is turned
    // off here for the tests that follow.
    VelkorTestRecordRequests(0);
    SettingsSectionTest::TearDown();
  }

  EnsUsernamesModule& page() { return section().ensUsernamesPage(); }
  EnsUsernamesModel& model() { return page().view().model(); }
  // Asked from the page each time, so the tests do not depend on which chain the app starts on.
  std::int64_t ensChain() { return page().getChainIdForEns(); }

  // An empty password stands for an authentication that the user cancelled.
  void answer(const std::string& id, const std::string& password) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = id;
    args->password = password;
    bus().emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  }
  // Plays the watcher of sent transactions. The arguments are given a hash, a name and a type but
  // no chain, so the page has to find the chain from its own rows.
  void settle(const core::Event<ens::EnsTransactionArgs>& event, const std::string& name,
              const std::string& type) {
    auto args = std::make_shared<ens::EnsTransactionArgs>();
    args->transactionHash = "0x" + std::string(64, 'b');
    args->ensUsername = name;
    args->transactionType = type;
    bus().emit(event, args);
  }
  QObject* viewObject() { return qtObject(page().view()); }
  std::string address() { return page().getWalletDefaultAddress(); }

  std::vector<std::string> askedFor;
};

TEST_F(EnsPageTest, LoadsTheListAndReportsLoaded) {
  EXPECT_TRUE(page().isLoaded());
  // The list is already filled here, so the tester checks the loaded rows rather than their
  // insertion.
  QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(qtObject(model())),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Compared as text, so the mixed letter case of the address counts.
  EXPECT_EQ(page().view().getEnsRegistry(), "0x00000000000C2E074eC69A0dFb2997BA6C7d2e1e");
  EXPECT_NE(page().view().getEtherscanLink().find("/tx/"), std::string::npos);
  EXPECT_FALSE(address().empty());
}

TEST_F(EnsPageTest, OneAuthenticationAnswerUsesTheKeptTransactionOnce) {
  QSignalSpy sent(viewObject(), SIGNAL(transactionWasSent(QString)));
  const std::int64_t chain = ensChain();

  // A cancelled authentication sends nothing and says so.
  callSlot(page().view(), "authenticateAndRegisterEns", chain, "walker", address(), "380000", "1",
           "", "", false);
  // Compares the whole list: the slot asked exactly once and under the page's own identifier,
  // which the answer must carry back.
  ASSERT_EQ(askedFor, std::vector<std::string>{"EnsSection-TransactionModule"});
  answer("EnsSection-TransactionModule", "");
  ASSERT_EQ(sent.size(), 1);
  // The reply is compared as raw text, so the order of its keys matters as well.
  EXPECT_EQ(sent[0][0].toString().toStdString(), R"({"success":false,"result":"cancelled"})");
  // Cancelling drops the kept transaction, so a later password cannot send it.
  EXPECT_FALSE(page().pendingTransaction().has_value());

  callSlot(page().view(), "authenticateAndRegisterEns", chain, "walker", address(), "380000", "1",
           "", "", false);
  // Another page's answer leaves the ENS transaction waiting.
  answer("Settings-PrivacyModule", kPassword);
  EXPECT_EQ(sent.size(), 1);
  // The identifier decides whose answer it is: a valid password given to another page neither
  // sends nor drops what is kept here.
  ASSERT_TRUE(page().pendingTransaction().has_value());
  EXPECT_TRUE(page().pendingTransaction()->isRegistration);

  // Without the chains the service refuses; the reply still reaches the screen.
  answer("EnsSection-TransactionModule", kPassword);
  ASSERT_EQ(sent.size(), 2);
  // The default is true, so a reply without a "success" field fails the check as well.
  EXPECT_FALSE(Json::parse(sent[1][0].toString().toStdString()).value("success", true));
  // A refused registration leaves no pending row. The search uses the full name because
  // registration adds the domain to "walker".
  EXPECT_EQ(model().findIndex(chain, "walker.velkor.eth"), -1);

  // A second answer finds nothing kept: nothing is sent again.
  answer("EnsSection-TransactionModule", kPassword);
  // The kept transaction was used up by the first answer even though sending failed, so another
  // attempt needs a new request.
  EXPECT_EQ(sent.size(), 2);
}

TEST_F(EnsPageTest, OutcomesActOnTheChainTheTransactionWasSentOn) {
  // A name pending on the other chain of the pair than the ENS chain of the moment.
  const std::int64_t other = ensChain() == 1 ? 5 : 1;
  // The row is added by hand, since the test needs a pending name on a chain that the page is not
  // using now.
  model().addItem({"far.eth", true, other});
  const int rows = model().getCount();
  QSignalSpy completed(viewObject(), SIGNAL(transactionCompleted(bool, QString, QString, QString)));

  settle(ens::kEventEnsTransactionConfirmed, "far.eth", "SetPubKey");
  // The row is updated in place, so the count stays the same.
  EXPECT_EQ(model().getCount(), rows);
  const int row = model().findIndex(other, "far.eth");
  ASSERT_GE(row, 0);
  EXPECT_FALSE(model().items()[static_cast<std::size_t>(row)].isPending);
  // Had the page taken the current ENS chain instead of the row's own, the name would now be
  // listed here too.
  EXPECT_EQ(model().findIndex(ensChain(), "far.eth"), -1);

  // A confirmation of a name not listed adds it on the ENS chain, not pending.
  settle(ens::kEventEnsTransactionConfirmed, "new.eth", "SetPubKey");
  EXPECT_GE(model().findIndex(ensChain(), "new.eth"), 0);

  // A revert removes the pending row of its own chain.
  model().addItem({"gone.eth", true, other});
  settle(ens::kEventEnsTransactionReverted, "gone.eth", "RegisterENS");
  EXPECT_EQ(model().findIndex(other, "gone.eth"), -1);
  // A revert of a name not listed changes nothing but is still told.
  const int now = model().getCount();
  settle(ens::kEventEnsTransactionReverted, "nobody.eth", "SetPubKey");
  EXPECT_EQ(model().getCount(), now);
  // Each of the four outcomes above signals once, including those for names that were not listed.
  // The last, at index 3, is the revert of "nobody.eth", and argument 2 carries the name.
  ASSERT_EQ(completed.size(), 4);
  EXPECT_TRUE(completed[0][0].toBool());
  EXPECT_FALSE(completed[3][0].toBool());
  EXPECT_EQ(completed[3][2].toString().toStdString(), "nobody.eth");
}

TEST_F(EnsPageTest, PreferredNameIsAListedNameAndSurvivesANetworkChange) {
  // The preferred name lives in the global profile, not in the page, so it is read from there
  // after each step.
  auto& profile = global::GlobalSingleton::userProfile();
  // With isVelkor true the slot adds the domain, so "first" is listed as "first.velkor.eth".
  callSlot(page().view(), "connectOwnedUsername", "first", true);
  callSlot(page().view(), "connectOwnedUsername", "second", true);
  ASSERT_GE(model().findIndex(ensChain(), "second.velkor.eth"), 0);
  // The first connected name became the preferred one.
  EXPECT_EQ(profile.getPreferredName(), "first.velkor.eth");

  callSlot(page().view(), "setPrefferedEnsUsername", "second.velkor.eth");
  EXPECT_EQ(profile.getPreferredName(), "second.velkor.eth");
  callSlot(page().view(), "setPrefferedEnsUsername", "stranger.eth");
  // A name that is not in the list is ignored and the earlier choice stays.
  EXPECT_EQ(profile.getPreferredName(), "second.velkor.eth");

  SignalLog log(page().view(), {"chainIdChanged()"});
  bus().emit(wallet_account::kEventNetworkEnabledUpdated);
  // A network change announces the chain id again even when the ENS chain is the same, and leaves
  // the preferred name alone.
  EXPECT_EQ(log.take(), Lines{"chainIdChanged"});
  EXPECT_EQ(profile.getPreferredName(), "second.velkor.eth");

  // Removing the preferred name falls back to the first one left on the chain.
  EXPECT_TRUE(
      callSlot(page().view(), "removeEnsUsername", ensChain(), "second.velkor.eth").boolVal());
  EXPECT_EQ(profile.getPreferredName(), "first.velkor.eth");
  EXPECT_TRUE(
      callSlot(page().view(), "removeEnsUsername", ensChain(), "first.velkor.eth").boolVal());
  // With no name left on the chain there is nothing to fall back to, so the preferred name becomes
  // empty.
  EXPECT_EQ(profile.getPreferredName(), "");
  callSlot(page().view(), "setPrefferedEnsUsername", "");
  EXPECT_EQ(profile.getPreferredName(), "");

  // A page that is gone takes its subscriptions with it, the network one too.
  const std::size_t listening = bus().handlerCount(wallet_account::kEventNetworkEnabledUpdated);
  const std::size_t authenticating =
      bus().handlerCount(mondrel_popup::kSharedMondreModuleUserAuthenticated);
  page().dispose();
  // Other parts of the app may listen to the same events, so the count is compared with the one
  // taken before rather than with zero.
  EXPECT_EQ(bus().handlerCount(wallet_account::kEventNetworkEnabledUpdated), listening - 1);
  EXPECT_EQ(bus().handlerCount(mondrel_popup::kSharedMondreModuleUserAuthenticated),
            authenticating - 1);
}

TEST_F(EnsPageTest, DetailsAreFramedByTheLoadingSignal) {
  SignalLog log(page().view(),
                {"loading(bool)", "detailsObtained(int,QString,QString,QString,bool,int)"});
  // The log keeps signal names but not their arguments, so a separate spy is needed to tell
  // loading(true) from loading(false).
  QSignalSpy loading(viewObject(), SIGNAL(loading(bool)));
  page().view().fetchDetailsForEnsUsername(ensChain(), "someone.eth");
  // take() also empties the log, so the check after the reply sees only what the reply caused.
  ASSERT_FALSE(log.take().empty());
  auto details = std::make_shared<ens::EnsUsernameDetailsArgs>();
  details->chainId = ensChain();
  details->ensUsername = "someone.eth";
  bus().emit(ens::kEventEnsUsernameDetailsFetched, details);
  // Loading ends before the details are handed over. The spy then holds two values, true from the
  // request and false from the reply.
  EXPECT_EQ(log.take(), (Lines{"loading", "detailsObtained"}));
  ASSERT_EQ(loading.size(), 2);
  EXPECT_TRUE(loading[0][0].toBool());
  EXPECT_FALSE(loading[1][0].toBool());
}

}  // namespace
}  // namespace velkor::boot::test
