// The ENS usernames settings page on local chain 1: a name registered after
// one authentication answer shows pending, then confirmed; set key and
// release go the same way.
#include <chrono>

#include "app/modules/main/profile_section/ens_usernames/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/ens_stickers_fixture.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::wallet_account::test {
namespace {

using profile_section::ens_usernames::EnsUsernamesModule;

// Joins the stem, a clock reading cut to below 1000000007 and a counter. The counter keeps labels
// apart within one process, and the clock part makes a label repeated from an earlier run
// unlikely, since a name can be registered only once. With a reading of 12345 the first call for
// "page" gives "page123451".
std::string freshLabel(const char* stem) {
  static int serial = 0;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return std::string(stem) + std::to_string(now % 1000000007) + std::to_string(++serial);
}

// The settings root as the page sees it.
class LoadReports final : public profile_section::ProfileSectionInterface {
 public:
  void ensUsernamesModuleDidLoad() override { ++reports; }
  int reports = 0;
};

// Drives the page against a chain. The page is built on first use, so a test can fund the wallet
// and start the services before the page reads them.
class EnsPageOnChainsTest : public EnsStickersOnChainsTest {
 protected:
  void TearDown() override {
    // The page was built over the base fixture's services, so it is disposed and destroyed before
    // the base tears them down.
    if (page_) page_->dispose();
    page_.reset();
    EnsStickersOnChainsTest::TearDown();
  }
  // The first call builds and loads the page, and later calls return the same one. The service
  // pointers are dereferenced here, so they must be set before that first call.
  EnsUsernamesModule& page() {
    if (!page_) {
      page_ = std::make_unique<EnsUsernamesModule>(root_, events_, *settings_, *ens_, *service_,
                                                   *network_, *tokens_);
      page_->load();
    }
    return *page_;
  }
  // Plays the authentication popup's part by emitting its answer. The identifier is the one the
  // ENS page answers to.
  void answer(const std::string& password) {
    auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
    args->uniqueIdentifier = "EnsSection-TransactionModule";
    args->password = password;
    events_.emit(mondrel_popup::kSharedMondreModuleUserAuthenticated, args);
  }
  // Gives false both for a confirmed name and for one that is not listed, so a test that needs the
  // row to exist must also check findIndex.
  bool isPending(const std::string& name) {
    auto& model = page().view().model();
    const int row = model.findIndex(1, name);
    return row >= 0 && model.items()[static_cast<std::size_t>(row)].isPending;
  }

  LoadReports root_;
  std::unique_ptr<EnsUsernamesModule> page_;
  // Set up with the fixture, before the page exists, so the page's first authentication request is
  // counted too.
  velkor::test::Recorded<decltype(mondrel_popup::kSharedMondreModuleAuthenticateUser)>& asked_ =
      record(mondrel_popup::kSharedMondreModuleAuthenticateUser);
};

TEST_F(EnsPageOnChainsTest, RegisterShowsPendingThenConfirmedThenReleaseAndSetKey) {
  // The chain account is funded before the wallet starts: ETH for the gas, and VLK so that the
  // balance read below is not "0".
  fund(1, walletAddress_, "ETH", "1");
  fund(1, walletAddress_, "VLK", "25");
  startWallet();
  ens_->init();
  auto& view = page().view();
  ASSERT_EQ(root_.reports, 1);
  EXPECT_EQ(callSlot(view, "getVLKBalance").stringVal(), ens_->getVLKBalance());
  EXPECT_NE(callSlot(view, "getVLKBalance").stringVal(), "0");
  const Json token = Json::parse(callSlot(view, "getVelkorToken").stringVal());
  EXPECT_EQ(token.at("symbol"), "VLK");

  const std::string label = freshLabel("page");
  const std::string full = label + ".velkor.eth";
  const std::int64_t gas =
      callSlot(view, "registerEnsGasEstimate", 1, label, walletAddress_).intVal();
  // The empty text is the gas price. With EIP-1559 on, the two fee texts after it, "2" and "40",
  // are given instead.
  callSlot(view, "authenticateAndRegisterEns", 1, label, walletAddress_, std::to_string(gas), "",
           "2", "40", true);
  // The slot has only asked for authentication so far. Clearing the calls here makes the later
  // ens_register counts cover just what the answers cause.
  ASSERT_EQ(asked_.size(), 1u);
  clearCalls();
  answer(kProfilePassword);
  ASSERT_EQ(rpcCalls("ens_register").size(), 1u);
  EXPECT_TRUE(isPending(full));
  // The newest pending transaction is the registration just sent. Its hash is read while it is
  // still pending, because mine() needs it.
  const std::string hash = transactions_->getPendingTransactions().back()->txHash;
  // The password went to the signing call only.
  EXPECT_FALSE(logs_.contains(kProfilePassword));

  // A second answer sends nothing: the fee is not spent twice.
  answer(kProfilePassword);
  EXPECT_EQ(rpcCalls("ens_register").size(), 1u);

  ASSERT_TRUE(mine(hash, transaction::PendingTransactionType::RegisterENS, full, 1));
  EXPECT_FALSE(isPending(full));
  // isPending is also false for a missing row, so this proves that the confirmed name stayed in
  // the list.
  EXPECT_GE(page().view().model().findIndex(1, full), 0);

  // Set key: the name as given, pending until mined.
  callSlot(view, "authenticateAndSetPubKey", 1, full, walletAddress_, "200000", "", "2", "40",
           true);
  answer(kProfilePassword);
  ASSERT_EQ(rpcCalls("ens_setPubKey").size(), 1u);
  const std::string setHash = transactions_->getPendingTransactions().back()->txHash;
  ASSERT_TRUE(mine(setHash, transaction::PendingTransactionType::SetPubKey, full, 1));
  EXPECT_FALSE(isPending(full));

  // Release: the row leaves the list.
  callSlot(view, "authenticateAndReleaseEns", 1, full, walletAddress_, "200000", "", "2", "40",
           true);
  answer(kProfilePassword);
  ASSERT_EQ(rpcCalls("ens_release").size(), 1u);
  // No block is mined between the answer and this check: the row goes when the release is sent,
  // not when it is confirmed.
  EXPECT_EQ(page().view().model().findIndex(1, full), -1);
}

}  // namespace
}  // namespace velkor::wallet_account::test
