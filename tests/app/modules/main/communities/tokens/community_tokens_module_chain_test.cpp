// The community tokens module offscreen: its view as QML sees it, the
// authentication that guards every owner action, the texts QML hands in and
// the links of the progress reports.
#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>
#include <QVariant>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/communities/tokens/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/common/utils.h"
#include "app_service/service/accounts/utils.h"
#include "app_service/service/community_tokens/service.h"
#include "app_service/service/ens_stickers_fixture.h"

namespace velkor::wallet_account::test {
namespace {

using communities::tokens::CommunityTokensContractAction;
using communities::tokens::CommunityTokensModule;
using community_tokens::ContractTransactionDuduve;

// Treats the bridge's pointer as the real Qt object, so QSignalSpy, invokeMethod() and the meta
// object work on it as they would for QML. The result is usable only while the object lives.
QObject* qtObject(const qml::QObject& object) { return reinterpret_cast<QObject*>(object.vptr()); }

// The portal module is not needed: the tokens module never calls its parent.
class NoParent : public communities::CommunitiesInterface {};

class CommunityTokensModuleTest : public EnsStickersOnChainsTest {
 protected:
  // The base class must be set up first, because the service and the module are built from its
  // members. The service comes before the module, which takes a reference to it.
  void SetUp() override {
    EnsStickersOnChainsTest::SetUp();
    service = qml::makeBridged<community_tokens::CommunityTokensService>(
        events_, *pool_, *transactions_, *tokens_, *settings_, *service_);
    module = std::make_unique<CommunityTokensModule>(parent, events_, *service, *transactions_,
                                                     *network_);
    module->load();
  }
  // Torn down in reverse of the dependencies. The pool stops first, while the service and module
  // its tasks work for still exist; then the module goes, then the service it refers to, and the
  // base class last.
  void TearDown() override {
    pool_->teardown();
    module.reset();
    service->dispose();
    service.reset();
    EnsStickersOnChainsTest::TearDown();
  }

  // Plays the password dialog by emitting its answer event. Every listener receives it, so the
  // identifier decides whose answer it is, and an empty password stands for a cancelled dialog.
  void answer(const std::string& requester, const std::string& password) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = requester;
    args->password = password;
    events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  }

  NoParent parent;
  std::shared_ptr<community_tokens::CommunityTokensService> service;
  std::unique_ptr<CommunityTokensModule> module;
  // The three recorders are registered while the fixture is built, before SetUp() loads the
  // module, so they catch events from the start.
  velkor::test::Recorded<decltype(mondrel_popup::kSharedMondreModuleAuthenticateUser)>& requests =
      record(mondrel_popup::kSharedMondreModuleAuthenticateUser);
  velkor::test::Recorded<decltype(community_tokens::kEventCommunityTokenDeployDuduve)>&
      deployDuduve = record(community_tokens::kEventCommunityTokenDeployDuduve);
  velkor::test::Recorded<decltype(community_tokens::kEventCommunityTokenBurnDuduve)>& burns =
      record(community_tokens::kEventCommunityTokenBurnDuduve);
  const std::string kRequester{
      communities::tokens::CommunityTokensController::kAuthenticationIdentifier};
};

TEST_F(CommunityTokensModuleTest, TheViewOffersEightSignalsAndEightSlotsInOrder) {
  const QMetaObject* meta = qtObject(module->view())->metaObject();
  EXPECT_STREQ(meta->className(), "View");
  EXPECT_TRUE(meta->inherits(&QObject::staticMetaObject));
  // The view declares no property of its own; QML reaches it through signals and slots alone.
  EXPECT_EQ(meta->propertyCount() - meta->propertyOffset(), 0);
  std::vector<std::string> signatures;
  // Starting at methodOffset() leaves out the methods inherited from QObject.
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
    signatures.push_back(meta->method(i).methodSignature().toStdString());
  // The text is compared in full because connections and calls by name depend on these exact
  // signatures: a changed parameter type would no longer be found at run time.
  EXPECT_EQ(
      signatures,
      (std::vector<std::string>{
          "deployFeeUpdated(QVariant,QVariant,int)",
          "selfDestructFeeUpdated(QVariant,QVariant,int)", "airdropFeesUpdated(QString)",
          "burnFeeUpdated(QVariant,QVariant,int)", "deploymentStateChanged(QString,int,QString)",
          "remoteDestructStateChanged(QString,QString,int,QString)",
          "burnStateChanged(QString,QString,int,QString)",
          "airdropStateChanged(QString,QString,QString,int,QString)",
          "deployCollectible(QString,QString,QString,QString,QString,int,bool,bool,bool,int,"
          "QString)",
          "airdropCollectibles(QString,QString,QString)",
          "computeAirdropCollectiblesFee(QString,QString,QString)",
          "selfDestructCollectibles(QString,QString,QString)",
          "burnCollectibles(QString,QString,int)", "computeDeployFee(int,QString)",
          "computeSelfDestructFee(QString,QString)", "computeBurnFee(QString,int)"}));
}

TEST_F(CommunityTokensModuleTest, OnlyTheRequestersOwnAnswerWithAPasswordCarriesOutTheAction) {
  QObject* view = qtObject(module->view());
  // Called by name with Qt types, as QML does it; invokeMethod() returns false if no slot fits the
  // arguments.
  ASSERT_TRUE(QMetaObject::invokeMethod(view, "burnCollectibles", Q_ARG(QString, "c"),
                                        Q_ARG(QString, "10_0xnone"), Q_ARG(int, 2)));
  ASSERT_EQ(requests.size(), 1U);
  const auto request = requests[0];
  EXPECT_EQ(request->uniqueIdentifier, kRequester);
  EXPECT_EQ(request->keyUid, "");
  // The burn may only ask at this point; nothing is carried out before the answer.
  EXPECT_TRUE(burns.empty());

  // Someone else's answer leaves the burn waiting.
  answer("walletSection-send", kProfilePassword);
  EXPECT_EQ(module->pendingAction(), CommunityTokensContractAction::Burn);
  // A second request while the burn waits is refused: the answer is for the burn.
  module->deployCollectible("c", walletAddress_, "N", "S", "", 1, false, false, false, 10, "");
  // Still the one request of the burn. Had the deployment replaced the pending action, the next
  // password would have authorized something other than what the user was asked about.
  EXPECT_EQ(requests.size(), 1U);
  EXPECT_EQ(module->pendingAction(), CommunityTokensContractAction::Burn);

  // Cancelled: nothing carried out, everything cleared.
  answer(kRequester, "");
  // An empty password clears the pending action without running it, which is what lets the same
  // burn be requested again below.
  EXPECT_EQ(module->pendingAction(), CommunityTokensContractAction::Unknown);
  EXPECT_TRUE(burns.empty());

  module->burnCollectibles("c", "10_0xnone", 2);
  answer(kRequester, kProfilePassword);
  // The action is cleared once answered, even though the burn itself fails, so a failure does not
  // block the next request.
  EXPECT_EQ(module->pendingAction(), CommunityTokensContractAction::Unknown);
  // The key names no contract: the burn ends failed at once.
  ASSERT_EQ(burns.size(), 1U);
  EXPECT_EQ(burns[0]->duduve, ContractTransactionDuduve::Failed);
}

TEST_F(CommunityTokensModuleTest, MalformedListsAskForNothing) {
  QSignalSpy airdropFees(qtObject(module->view()), SIGNAL(airdropFeesUpdated(QString)));
  struct Case {
    const char* holders;
    const char* wallets;
  };
  // Each pair holds a bad holder list and a bad wallet list: text that is not JSON, an object in
  // place of an array, entries of the wrong type, and a holder without an amount. One bad entry
  // rejects the whole list, as "0xa" beside null shows.
  const Case cases[] = {{"not json", "[]"},
                        {"{}", "{}"},
                        {R"([{"walletAddress": "0xa"}])", R"([1])"},
                        {R"([3])", R"(["0xa", null])"}};
  for (const auto& c : cases) {
    module->selfDestructCollectibles("c", c.holders, "10_0xabc");
    // The fee calls get the same bad lists as the actions, since they read them too and must not
    // start a computation.
    module->computeSelfDestructFee(c.holders, "10_0xabc");
    module->airdropCollectibles("c", R"([])", c.wallets);
    module->computeAirdropCollectiblesFee("c", R"([])", c.wallets);
  }
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(module->pendingAction(), CommunityTokensContractAction::Unknown);
  // Stopped before the spy is read, so the count is not taken with a fee task still under way.
  // TearDown() stops the pool again, so a second teardown() has to be harmless.
  pool_->teardown();
  EXPECT_EQ(airdropFees.count(), 0);

  // A holder list read as such: the amount written as text reads as 0.
  const auto lines = CommunityTokensModule::getWalletAndAmountListFromJson(
      R"([{"walletAddress":"0xa","amount":"2"}])");
  // A missing amount rejects the list, as in the cases above, but one of the wrong type does not:
  // "2" as text gives 0.
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].amount, 0);
  // An empty holder list goes ahead.
  module->selfDestructCollectibles("c", "[]", "10_0xabc");
  // The first request of the whole test. An empty array is well formed, so it asks for the
  // password like any other list.
  EXPECT_EQ(requests.size(), 1U);
}

TEST_F(CommunityTokensModuleTest, DeploymentKeepsTheOtherKeyFormAndTheLocalImagePath) {
  // The conversion switches between two forms of the same key. One pass over the profile's key
  // gives the form that starts with "zQ3sh", and a second pass over that result gives the other.
  const std::string chatKeyForm =
      accounts::utils::changeCommunityKeyCompression(settings_->getPublicKey());
  const std::string communityKeyForm = accounts::utils::changeCommunityKeyCompression(chatKeyForm);
  ASSERT_EQ(chatKeyForm.rfind("zQ3sh", 0), 0U);
  ASSERT_NE(communityKeyForm, chatKeyForm);
  struct Case {
    std::string communityId;
    std::string tokenUri;
  };
  // Whichever form the community id comes in, the token URI ends in the opposite one followed by a
  // slash.
  const Case cases[] = {{communityKeyForm, chatKeyForm + "/"},
                        {chatKeyForm, communityKeyForm + "/"}};
  fund(10, walletAddress_, "ETH", "1");
  startWallet();
  auto& fees = record(community_tokens::kEventComputeDeployFee);
  auto& deployed = record(community_tokens::kEventCommunityTokenDeployed);
  module->computeDeployFee(10, walletAddress_);
  // The fee arrives as an event after the call has returned, so the test waits up to 60000 ms for
  // it before it deploys.
  ASSERT_TRUE(velkor::test::waitFor([&] { return !fees.empty(); }, 60000));
  for (const auto& c : cases) {
    module->deployCollectible(c.communityId, walletAddress_, "Badge", "BDG", "d", 3, false, true,
                              true, 10, "file:///tmp/my%20badge.png");
    // Each deployment is answered before the next is requested, because a request made while
    // another is pending is refused.
    answer(kRequester, kProfilePassword);
  }
  // Both deployments must have been recorded, or the loop below would read past the end.
  ASSERT_EQ(deployed.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto token = deployed[i]->communityToken;
    EXPECT_EQ(token.tokenUri, cases[i].tokenUri);
    // The community id itself is kept in the form it was given; only the URI uses the other.
    EXPECT_EQ(token.communityId, cases[i].communityId);
    // The file URL becomes a plain path: the scheme is dropped and %20 is decoded to a space.
    EXPECT_EQ(token.image, "/tmp/my badge.png");
    EXPECT_EQ(token.supply, 3);
    EXPECT_TRUE(token.remoteSelfDestruct);
  }
}

TEST_F(CommunityTokensModuleTest, ProgressCarriesTheExplorerLinkWhenTheChainIsKnown) {
  QObject* view = qtObject(module->view());
  QSignalSpy deployments(view, SIGNAL(deploymentStateChanged(QString, int, QString)));
  QSignalSpy airdrops(view, SIGNAL(airdropStateChanged(QString, QString, QString, int, QString)));
  // The expected link and chain name are taken from the network service, so the test does not
  // repeat its settings.
  const auto known = network_->getNetwork(10);
  ASSERT_TRUE(known);
  // The handlers are called directly, so no transaction is needed. Each kind of report is sent
  // once for chain 10, which is known, and once for 999999, which is not.
  module->onCommunityTokenDeployStateChanged("c", 10, "0xhash", codecs::DeployState::InProgress);
  module->onCommunityTokenDeployStateChanged("c", 999999, "0xhash", codecs::DeployState::Deployed);
  module->onAirdropStateChanged("c", "Badge", 10, "0xh2", ContractTransactionDuduve::Completed);
  module->onAirdropStateChanged("c", "Badge", 999999, "0xh2", ContractTransactionDuduve::Failed);
  ASSERT_EQ(deployments.count(), 2);
  // QML receives the state as a plain number, 1 for InProgress and 2 for Deployed, so reordering
  // the enum would change what it sees.
  EXPECT_EQ(deployments[0][1].toInt(), 1);
  EXPECT_EQ(deployments[0][2].toString().toStdString(), known->blockExplorerURL + "/tx/0xhash");
  EXPECT_EQ(deployments[1][1].toInt(), 2);
  // A report for an unknown chain is still passed on with its state; only the link is empty.
  EXPECT_EQ(deployments[1][2].toString(), "");
  ASSERT_EQ(airdrops.count(), 2);
  EXPECT_EQ(airdrops[0][2].toString().toStdString(), known->chainName);
  EXPECT_EQ(airdrops[0][3].toInt(), 2);
  // With an unknown chain both the chain name and the link are empty, and the signal is sent all
  // the same.
  EXPECT_EQ(airdrops[1][2].toString(), "");
  EXPECT_EQ(airdrops[1][4].toString(), "");
}

TEST_F(CommunityTokensModuleTest, AFeeReachesQmlWithItsAmountsAndNothingAfterDelete) {
  QObject* view = qtObject(module->view());
  QSignalSpy fees(view, SIGNAL(burnFeeUpdated(QVariant, QVariant, int)));
  // Fee arguments made from an error text; the signal's last value shows it arriving in QML as
  // code 1.
  auto args = std::make_shared<community_tokens::ComputeFeeArgs>(
      service->createComputeFeeArgsWithError("gas required exceeds allowance"));
  events_.emit(community_tokens::kEventComputeBurnFee, args);
  ASSERT_EQ(fees.count(), 1);
  EXPECT_EQ(fees[0][2].toInt(), 1);
  // The amount is an object even when the computation failed, so QML can read it without checking
  // for null.
  EXPECT_NE(fees[0][0].value<QObject*>(), nullptr);
  // Disposes of the module ahead of TearDown(), which still resets the pointer afterwards.
  module->dispose();
  // The handlers went with the module: no event reaches the deleted view.
  events_.emit(community_tokens::kEventComputeBurnFee, args);
  answer(kRequester, kProfilePassword);
  EXPECT_TRUE(burns.empty());
}

}  // namespace
}  // namespace velkor::wallet_account::test
