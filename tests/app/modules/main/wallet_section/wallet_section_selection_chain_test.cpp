// The wallet section's selection in the logged-in shell: what each change
// tells QML and in which order, the watch-only switch, deletions, a late
// load report, and the sub-modules with nothing selected.
#include <libvelkor.h>

#include <QQmlContext>

#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/main/wallet_section/assets/module.h"
#include "app/modules/main/wallet_section/networks/module.h"
#include "app/modules/main/wallet_section/overview/module.h"
#include "app_service/service/node/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::boot::test {
namespace {

// The address has no letters, so checksum casing cannot change how it is written.
constexpr const char* kWatched = "0x2222222222222222222222222222222222222222";

// Runs each test against a started, logged-in application and reaches the wallet section, the
// account service and the event bus through the objects that application owns.
class WalletSelectionTest : public AppControllerTest {
 protected:
  // The base SetUp has to run first, and the main module is taken only after the login. A fatal
  // failure here keeps the test body from running.
  void SetUp() override {
    AppControllerTest::SetUp();
    startAndLogIn();
    // A cast to a reference throws when the type does not match, so shell_ cannot end up null
    // here.
    shell_ = &dynamic_cast<main_module::Module&>(controller_->mainModule());
    // The tests count signals and read the selection, so they wait until the section reports
    // itself loaded; otherwise the first selection could mix with their own.
    ASSERT_TRUE(velkor::test::waitFor([&] { return section().isLoaded(); }));
  }
  wallet_section::WalletSectionModule& section() { return shell_->walletSectionModule(); }
  wallet_account::WalletAccountService& accounts() { return controller_->walletAccountService(); }
  core::EventEmitter& bus() { return shell_->services().events; }
  // An empty string from the service means success. The check is an EXPECT because ASSERT macros
  // need a function returning void. The address is read back from the end of the service's list,
  // which relies on new accounts being appended.
  std::string addWatched() {
    EXPECT_EQ(accounts().addWalletAccount("", false, "Watched", kWatched, "", "", "", "watch",
                                          "primary", ""),
              "");
    return accounts().getAddresses().back();
  }

  // Borrowed from controller_, not owned; null until SetUp has logged in.
  main_module::Module* shell_ = nullptr;
};

TEST_F(WalletSelectionTest, EachChangeSignalsQmlInItsOrder) {
  // Connected before the account is added, so that the signals of the adding are caught too.
  SignalLog log(
      section().view(),
      {"showToastAccountAdded(QString)", "filterChanged(QString,bool,bool)",
       "totalCurrencyBalanceChanged()", "displayAddAccountPopup()", "destroyAddAccountPopup()"});
  // Read before the watched account joins the list, so this is the account the login brought.
  const std::string own = accounts().getAddresses().front();
  const std::string watched = addWatched();
  EXPECT_EQ(log.take(),
            (Lines{"totalCurrencyBalanceChanged", "showToastAccountAdded", "filterChanged"}));
  // Adding an account moves the selection to it alone.
  EXPECT_EQ(section().filter().addresses(), std::vector<std::string>{watched});

  struct Step {
    const char* what;
    std::function<void()> act;
    Lines expected;
  };
  // The steps share one section and build on each other: closing the popup needs the one opened
  // before it, and the last step needs it already closed.
  const Step steps[] = {
      {"select one", [&] { section().setFilterAddress(own); }, {"filterChanged"}},
      {"select all", [&] { section().setFillterAllAddresses(); }, {"filterChanged"}},
      {"hide watch-only",
       [&] { section().toggleWatchOnlyAccounts(); },
       {"filterChanged", "totalCurrencyBalanceChanged"}},
      {"card event that failed",
       [&] {
         // Default arguments stand for the failed event; the section must stay silent on it.
         auto args = std::make_shared<wallet_account::MondrelArgs>();
         bus().emit(wallet_account::kEventNewMondrelSet, args);
       },
       {}},
      {"popup twice",
       [&] {
         // The second popup opens while the first is still up, so the first is destroyed in
         // between.
         section().runAddAccountPopup(true);
         section().runEditAccountPopup(own);
       },
       {"displayAddAccountPopup", "destroyAddAccountPopup", "displayAddAccountPopup"}},
      {"popup closed", [&] { section().destroyAddAccountPopup(); }, {"destroyAddAccountPopup"}},
      {"nothing to close", [&] { section().destroyAddAccountPopup(); }, {}},
  };
  for (const auto& step : steps) {
    step.act();
    EXPECT_EQ(log.take(), step.expected) << step.what;
  }
  EXPECT_FALSE(section().getAddAccountModule().isValid());
}

TEST_F(WalletSelectionTest, HidingWatchOnlyWithOneSelectedShowsAllTheOthers) {
  const std::string own = accounts().getAddresses().front();
  const std::string watched = addWatched();
  section().setFilterAddress(watched);
  section().toggleWatchOnlyAccounts();
  EXPECT_TRUE(section().filter().excludeWatchOnly());
  EXPECT_TRUE(section().filter().allAddresses());
  // The all-accounts flag is set although the list leaves out the hidden account.
  EXPECT_EQ(section().filter().addresses(), std::vector<std::string>{own});
  auto& header = section().overviewModule().view();
  // One address is left, yet the header shows no name, because the selection counts as all
  // accounts.
  EXPECT_EQ(header.getName().stringVal(), "");
  EXPECT_TRUE(header.getIsAllAccounts().boolVal());
  EXPECT_TRUE(header.getHideWatchAccounts().boolVal());

  // Showing them again selects every account.
  section().toggleWatchOnlyAccounts();
  EXPECT_EQ(section().filter().addresses(), (std::vector<std::string>{own, watched}));
  // Selecting all while hidden keeps the hidden flag and takes every account.
  section().toggleWatchOnlyAccounts();
  section().setFillterAllAddresses();
  EXPECT_TRUE(section().filter().excludeWatchOnly());
  EXPECT_EQ(section().filter().addresses().size(), 2u);
}

TEST_F(WalletSelectionTest, DeletingTheSelectedAccountSelectsTheFirstLeft) {
  const std::string own = accounts().getAddresses().front();
  const std::string watched = addWatched();
  section().setFilterAddress(watched);
  accounts().deleteAccount(watched);
  EXPECT_EQ(section().filter().addresses(), std::vector<std::string>{own});
  // Falling back after a deletion picks a single account, unlike hiding, which falls back to all.
  EXPECT_FALSE(section().filter().allAddresses());
  EXPECT_EQ(section().overviewModule().view().getMixedcaseAddress().empty(), false);
}

TEST_F(WalletSelectionTest, ALateLoadReportKeepsTheSelection) {
  const std::string watched = addWatched();
  section().setFilterAddress(watched);
  // SetUp has already seen the section loaded, so both reports come a second time and must not
  // select again.
  section().accountsModuleDidLoad();
  section().viewDidLoad();
  EXPECT_EQ(section().filter().addresses(), std::vector<std::string>{watched});
  EXPECT_FALSE(section().filter().allAddresses());
}

TEST_F(WalletSelectionTest, NothingSelectedShowsAnEmptyHeaderAndNoAssets) {
  auto& header = section().overviewModule().view();
  auto& assets = section().assetsModule();
  // Both modules are called directly, so the section's own filter keeps its selection.
  section().overviewModule().filterChanged({}, {1}, false, false);
  assets.filterChanged({}, {1});
  EXPECT_EQ(header.getName().stringVal(), "");
  EXPECT_FALSE(header.getIsAllAccounts().boolVal());
  // Fatal, since the next check dereferences the pointer.
  ASSERT_NE(header.currencyBalance(), nullptr);
  EXPECT_EQ(header.currencyBalance()->getAmount(), 0.0);
  EXPECT_EQ(assets.view().getAssetsModel().getCount(), 0);
  EXPECT_FALSE(assets.view().getHasBalanceCache().boolVal());

  // Placeholders come only while the list is empty and the chains are down.
  bus().emit(node::kEventNetworkDisconnected);
  EXPECT_EQ(assets.view().getAssetsModel().getCount(), wallet_section::AssetsModule::kLoadingRows);
  for (const auto& row : assets.view().getAssetsModel().items()) EXPECT_TRUE(row.getLoading());
}

}  // namespace
}  // namespace velkor::boot::test

namespace velkor::boot::test {
namespace {

TEST_F(WalletSelectionTest, AChainListThatCannotBeReadLeavesTheSwitchesAsTheyWere) {
  auto& networks = section().networksModule().view();
  const int before = networks.all().getCount();
  // With one chain the switch rule would find nothing to change.
  ASSERT_GT(before, 1);
  logging::setLogLevel(logging::LogLevel::Debug);
  // Set right before the switch, because it fails just the next call and an earlier read would use
  // it up.
  VelkorTestFailNextCall("wallet_getEthereumChains", -32000, "chains unavailable");
  networks.toggleNetwork(networks.all().items().front().getChainId());
  // The failed read must not empty the list.
  EXPECT_EQ(networks.all().getCount(), before);
  EXPECT_EQ(logs_.withMessage("switching chains failed").size(), 1u);
}

}  // namespace
}  // namespace velkor::boot::test
