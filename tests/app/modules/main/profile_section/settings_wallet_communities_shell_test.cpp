// The wallet settings page (accounts and networks) and the communities
// settings page over the real services and the backend stand-in.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QSignalSpy>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using Json = nlohmann::ordered_json;
using namespace profile_section;
using wallet_accounts::WalletSettingsAccountsModel;
using wallet_networks::WalletSettingsNetworksModel;

// Takes over a text allocated by the library: it is copied first, because Free() ends its life. A
// null or malformed text gives a discarded JSON value instead of an exception, so callers check
// the type or let an expectation fail.
Json takeJson(char* text) {
  const std::string copy = text == nullptr ? std::string() : std::string(text);
  Free(text);
  return Json::parse(copy, nullptr, false);
}

// The params of every recorded call of `method`, oldest first.
std::vector<Json> rpcParams(std::string_view method) {
  std::vector<Json> found;
  for (const auto& entry : takeJson(VelkorTestRequestLog())) {
    if (entry.value("function", "") != "CallPrivateRPC") continue;
    // The log nests JSON in JSON: an entry names a library function, and the first argument of
    // CallPrivateRPC is itself the text of a request. It needs a second parse before its method
    // can be compared.
    const Json request = Json::parse(entry["args"][0].get<std::string>(), nullptr, false);
    // A text that does not parse is no object, so it is skipped before value() could throw on it.
    if (request.is_object() && request.value("method", "") == method) {
      found.push_back(request["params"]);
    }
  }
  return found;
}

// A settings root that records the reports of the pages built here.
class PagesRoot final : public ProfileSectionInterface {
 public:
  // Only these two reports are overridden, since the pages built in this file are the communities
  // page and the wallet page.
  void communitiesModuleDidLoad() override { lines.push_back("communities"); }
  void walletModuleDidLoad() override { lines.push_back("wallet"); }
  Lines lines;
};

class SettingsPagesTest : public SettingsSectionTest {
 protected:
  void SetUp() override {
    SettingsSectionTest::SetUp();
    // Switched on after the login and then cleared, so the log begins with the calls of the test
    // body and not with those of the start-up.
    VelkorTestRecordRequests(1);
    VelkorTestClearRequestLog();
  }
  void TearDown() override {
    // The wallet page was built over the app's bus and services, so it must be gone before the
    // base teardown takes the app down. The check covers tests that never asked for the page.
    if (wallet_) wallet_->dispose();
    wallet_.reset();
    // Recording is a switch of the library, not of this fixture, so it is turned off again for the
    // tests that follow.
    VelkorTestRecordRequests(0);
    SettingsSectionTest::TearDown();
  }

  // Builds the page on first use and returns the same one afterwards. It does not load it: a test
  // calls load() itself, and the accessors below can also be the first use.
  wallet_settings::WalletSettingsModule& wallet() {
    if (!wallet_) {
      wallet_ = std::make_unique<wallet_settings::WalletSettingsModule>(
          root_, bus(), services().walletAccountService, services().settingsService,
          services().networkService);
    }
    return *wallet_;
  }
  WalletSettingsAccountsModel& accounts() { return wallet().accounts().view().model(); }
  WalletSettingsNetworksModel& networks() { return wallet().networks().view().model(); }

  std::vector<std::string> rowNames() {
    std::vector<std::string> names;
    for (const auto& row : accounts().items()) names.push_back(row->name());
    return names;
  }

  // A seed keypair of two accounts added through the wallet account service.
  std::vector<std::string> addSeedKeypair() {
    auto& service = services().walletAccountService;
    const std::string phrase = service.getRandomMnemonic();
    // Two neighbouring accounts of one phrase; the paths differ only in the last index, and they
    // also serve as keys into the derived result below.
    const std::vector<std::string> paths = {"m/44'/60'/0'/0/0", "m/44'/60'/0'/0/1"};
    // Not const, because the library function takes a pointer to writable characters.
    std::string request =
        Json{{"mnemonicPhrase", phrase}, {"paths", paths}, {"Bip39Passphrase", ""}}.dump();
    const Json keys = takeJson(CreateAccountFromMnemonicAndDeriveAccountsForPaths(request.data()));
    std::vector<wallet_account::WalletAccountDtoPtr> made;
    std::vector<std::string> addresses;
    for (const auto& path : paths) {
      auto account = std::make_shared<wallet_account::WalletAccountDto>();
      // The name takes the last character of the path, so the two accounts become "Seed 0" and
      // "Seed 1". This works for one-digit indexes only.
      account->name = "Seed " + path.substr(path.size() - 1);
      account->address = keys["derived"][path]["address"];
      account->path = path;
      account->publicKey = keys["derived"][path]["publicKey"];
      account->walletType = "seed";
      account->colorId = "primary";
      account->emoji = "x";
      made.push_back(account);
    }
    // The service answers with an error text, and an empty one means the keypair was added.
    EXPECT_EQ(service.addNewSeedPhraseKeypair(phrase, kPassword, true, keys["keyUid"], "Seed",
                                              keys["address"], made),
              "");
    // The addresses are read back from the service, filtered by key uid, so they have the spelling
    // and order the service uses: added[0] is "Seed 0" and added[1] is "Seed 1". Callers check for
    // two before they index.
    for (const auto& row : service.getWalletAccounts()) {
      if (row->keyUid == keys["keyUid"]) addresses.push_back(row->address);
    }
    return addresses;
  }

  PagesRoot root_;
  std::unique_ptr<wallet_settings::WalletSettingsModule> wallet_;
};

// ---- communities page ------------------------------------------------------------

TEST_F(SettingsPagesTest, CommunitiesPageReportsLoadedOnlyAfterItsView) {
  CommunitiesSettingsModule page(root_, services().communityService);
  EXPECT_FALSE(page.isLoaded());
  // Construction alone must not report; the root would otherwise count a page whose view is not
  // there yet.
  EXPECT_TRUE(root_.lines.empty());
  page.load();
  EXPECT_TRUE(page.isLoaded());
  EXPECT_EQ(root_.lines, Lines{"communities"});
}

TEST_F(SettingsPagesTest, InviteSendsTheKeysAsAListOrNamesWhatWasWrong) {
  CommunitiesSettingsModule page(root_, services().communityService);
  page.load();
  struct Case {
    const char* keys;
    bool sent;
  };
  // Being valid JSON is not enough: "{}" parses but is no list, so nothing is sent. The elements
  // are not checked, and the mixed list of a number and a string goes out with both entries.
  const Case cases[] = {
      {"[]", true}, {"{}", false}, {"not json", false}, {"[1, \"0x04ab\"]", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Cleared for each case, so that the count below is 1 and not the sum of the earlier rounds.
    VelkorTestClearRequestLog();
    const std::string error =
        callSlot(page.view(), "inviteUsersToCommunity", "0xc0", c.keys, "come in").stringVal();
    const auto sent = rpcParams("zuvoext_shareCommunity");
    if (!c.sent) {
      // rfind with position 0 can match only at the start, so this tests for the prefix and leaves
      // the rest of the message open.
      EXPECT_EQ(error.rfind("Error sharing community: ", 0), 0u) << error;
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    // The first index picks the recorded call, the second its first parameter, which is an object
    // with named fields.
    EXPECT_EQ(sent[0][0]["communityId"], "0xc0");
    EXPECT_EQ(sent[0][0]["inviteMessage"], "come in");
    EXPECT_EQ(sent[0][0]["users"].size(), Json::parse(c.keys).size());
  }
  // A refusal of the backend comes back in words as well.
  VelkorTestFailNextCall("zuvoext_shareCommunity", -32000, "no such community");
  const std::string refused =
      callSlot(page.view(), "inviteUsersToCommunity", "0xc0", "[]", "").stringVal();
  EXPECT_EQ(refused.rfind("Error sharing community: ", 0), 0u) << refused;
  EXPECT_NE(refused.find("no such community"), std::string::npos) << refused;
}

TEST_F(SettingsPagesTest, MuteUnmuteAndLeaveGoToTheBackendAsAsked) {
  CommunitiesSettingsModule page(root_, services().communityService);
  page.load();
  callSlot(page.view(), "setCommunityMuted", "0xc1", true);
  callSlot(page.view(), "setCommunityMuted", "0xc1", false);
  callSlot(page.view(), "leaveCommunity", "0xc1");
  const auto muted = rpcParams("zuvoext_setCommunityMuted");
  ASSERT_EQ(muted.size(), 2u);
  // The braces make a JSON array, so the parameters are positional: the community id first, then
  // the flag. Both calls are kept in the order they were made.
  EXPECT_EQ(muted[0], (Json{"0xc1", true}));
  EXPECT_EQ(muted[1], (Json{"0xc1", false}));
  const auto left = rpcParams("zuvoext_leaveCommunity");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], (Json{"0xc1"}));
}

// ---- wallet page: accounts ---------------------------------------------------------

TEST_F(SettingsPagesTest, AccountsFollowTheServiceOrderAndReportTheWalletPageOnce) {
  wallet().load();
  QAbstractItemModelTester tester(qobject_cast<QAbstractItemModel*>(qtObject(accounts())),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  std::vector<std::string> expected;
  for (const auto& account : services().walletAccountService.getWalletAccounts()) {
    expected.push_back(account->name);
  }
  // Without this, two empty lists would count as equal in the next line.
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(rowNames(), expected);
  EXPECT_TRUE(wallet().isLoaded());
  // The wallet page consists of an accounts part and a networks part, but the root gets one report
  // for both.
  EXPECT_EQ(root_.lines, Lines{"wallet"});

  const auto added = addSeedKeypair();
  ASSERT_EQ(added.size(), 2u);
  expected.push_back("Seed 0");
  expected.push_back("Seed 1");
  // The page is not loaded again: the new rows come from following the service, and they land at
  // the end in the order they were added.
  EXPECT_EQ(rowNames(), expected);

  callSlot(wallet().accounts().view(), "deleteAccount", added[0]);
  // The last two names are "Seed 0" and "Seed 1", so end() - 2 is the deleted one, and "Seed 1"
  // moves up to the end.
  expected.erase(expected.end() - 2);
  EXPECT_EQ(rowNames(), expected);
}

TEST_F(SettingsPagesTest, RenameChangesItsRowInPlaceAndTheKeypairsRelatedLists) {
  wallet().load();
  const auto added = addSeedKeypair();
  ASSERT_EQ(added.size(), 2u);
  auto* model = qobject_cast<QAbstractItemModel*>(qtObject(accounts()));
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The spies are set after the keypair was added, so they count only what the renames cause.
  QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);

  callSlot(wallet().accounts().view(), "updateAccount", added[0], "Savings", "purple", "s");

  // One signal per changed role, each with a list of a single role, and in the order name, color,
  // emoji. Argument 2 of dataChanged is that list.
  ASSERT_EQ(changed.size(), 3);
  // QML tells the two list models only by the property that hands them out.
  EXPECT_STREQ(model->metaObject()->className(), "Model");
  EXPECT_STREQ(qtObject(*accounts().items().front()->relatedAccounts())->metaObject()->className(),
               "Model");
  const int roles[] = {WalletSettingsAccountsModel::Name, WalletSettingsAccountsModel::ColorId,
                       WalletSettingsAccountsModel::Emoji};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(changed[i][2].value<QVector<int>>(), QVector<int>{roles[i]});
  }
  // The row is changed in place. A reset would make an attached view rebuild all of its rows for
  // one new name.
  EXPECT_EQ(reset.size(), 0);
  for (const auto& row : accounts().items()) {
    if (row->address() == added[0]) {
      EXPECT_EQ(row->name(), "Savings");
      EXPECT_EQ(row->colorId(), "purple");
    }
    // The keypair was added last, so the last row carries its key uid; rows of other keypairs are
    // passed over.
    if (row->keyUid() != accounts().items().back()->keyUid()) continue;
    // Both rows of the keypair list the new name among their related accounts.
    std::vector<std::string> related;
    for (const auto& item : row->relatedAccounts()->items()) related.push_back(item.getName());
    // The renamed account is itself among its related accounts, so the new name has to reach the
    // list of both rows, not just that of the other one.
    EXPECT_EQ(related, (std::vector<std::string>{"Savings", "Seed 1"})) << row->name();
  }

  // A refused rename leaves every row as it was.
  VelkorTestFailNextCall("accounts_saveAccount", -32000, "disk full");
  // The service is asked before the rows are touched, so a refusal leaves the name, and the signal
  // count stays at the 3 of the first rename.
  callSlot(wallet().accounts().view(), "updateAccount", added[1], "Lost", "army", "l");
  EXPECT_EQ(accounts().items().back()->name(), "Seed 1");
  EXPECT_EQ(changed.size(), 3);
}

TEST_F(SettingsPagesTest, AccountUpdatesMatchTheAddressExactlyAndStopAtDispose) {
  wallet().load();
  const auto rows = accounts().items();
  ASSERT_FALSE(rows.empty());
  const std::string address = rows.front()->address();
  const std::string name = rows.front()->name();

  auto send = [&](const std::string& to) {
    auto args = std::make_shared<wallet_account::AccountArgs>();
    args->account = std::make_shared<wallet_account::WalletAccountDto>();
    args->account->address = to;
    args->account->name = "Renamed";
    bus().emit(wallet_account::kEventWalletAccountUpdated, args);
  };
  std::string other = address;
  // Makes the same address in another spelling. Upper case also turns the prefix into "0X", so the
  // x is put back: "0xab12" becomes "0XAB12" and then "0xAB12".
  for (char& c : other) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  other[1] = 'x';
  send(other);
  send("0xnothere");
  // Neither the other spelling nor the unknown address may find a row, so the name stays.
  // Addresses are compared as plain text.
  EXPECT_EQ(accounts().items().front()->name(), name);

  // A failed card event changes nothing; after dispose no event reaches the page.
  auto card = std::make_shared<wallet_account::MondrelArgs>();
  QSignalSpy reset(qobject_cast<QAbstractItemModel*>(qtObject(accounts())),
                   &QAbstractItemModel::modelReset);
  bus().emit(wallet_account::kEventNewMondrelSet, card);
  EXPECT_EQ(reset.size(), 0);
  // With success set, the card event rebuilds the list, which shows as a single model reset.
  card->success = true;
  bus().emit(wallet_account::kEventMondrelsSynchronized, card);
  EXPECT_EQ(reset.size(), 1);
  wallet().dispose();
  // This time the address is the exact one, which would match a row if the page still listened.
  // The last event goes out without arguments.
  send(address);
  bus().emit(wallet_account::kEventMondrelsSynchronized, card);
  bus().emit(wallet_account::kEventNetworkEnabledUpdated);
}

// ---- wallet page: networks ---------------------------------------------------------

TEST_F(SettingsPagesTest, TestNetworkToggleListsTheModeInForce) {
  auto& settings = services().settingsService;
  // The expectations below count from the main networks, so the test must not start in test mode.
  ASSERT_FALSE(settings.areTestNetworksEnabled());
  wallet().load();
  auto* model = qobject_cast<QAbstractItemModel*>(qtObject(networks()));
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  auto& view = wallet().networks().view();

  // Looks up each shown chain in the service and tells whether it is a test network, one entry per
  // row. A chain the service does not know counts as false.
  auto listed = [&] {
    std::vector<bool> isTest;
    for (int row = 0; row < networks().getCount(); ++row) {
      const auto chain =
          services().networkService.getNetwork(std::stoll(networks().rowData(row, "chainId")));
      isTest.push_back(chain && chain->isTest);
    }
    return isTest;
  };
  // Checked first, because an empty list would satisfy the comparison below.
  ASSERT_GT(networks().getCount(), 0);
  EXPECT_EQ(listed(), std::vector<bool>(static_cast<std::size_t>(networks().getCount()), false));
  EXPECT_FALSE(view.getAreTestNetworksEnabled());

  // The view is a bridged object whose signals have no C++ member to point at, so the spy names
  // them through SIGNAL().
  QSignalSpy flag(reinterpret_cast<QObject*>(view.vptr()), SIGNAL(areTestNetworksEnabledChanged()));
  QSignalSpy count(model, SIGNAL(countChanged()));
  // Loading has already reported once; clearing leaves only the reports of the toggle.
  root_.lines.clear();
  view.toggleTestNetworksEnabled();
  EXPECT_TRUE(settings.areTestNetworksEnabled());
  EXPECT_TRUE(view.getAreTestNetworksEnabled());
  EXPECT_EQ(flag.size(), 1);
  // One toggle announces the count twice and reports the wallet page twice, so a listener must be
  // ready for repeated reports.
  EXPECT_EQ(count.size(), 2);
  EXPECT_EQ(root_.lines, (Lines{"wallet", "wallet"}));
  ASSERT_GT(networks().getCount(), 0);
  EXPECT_EQ(listed(), std::vector<bool>(static_cast<std::size_t>(networks().getCount()), true));

  // A save that fails: the switch shows the mode still in force, and the list matches it.
  VelkorTestFailNextCall("settings_saveSetting", -32000, "database is locked");
  // The setting is saved before the switch moves. When the save fails, the setting, the view's
  // flag and the listed networks all stay in test mode together.
  view.toggleTestNetworksEnabled();
  EXPECT_TRUE(settings.areTestNetworksEnabled());
  EXPECT_TRUE(view.getAreTestNetworksEnabled());
  EXPECT_EQ(listed(), std::vector<bool>(static_cast<std::size_t>(networks().getCount()), true));

  // The same toggle works again once the failure is used up, and it returns to the main networks.
  view.toggleTestNetworksEnabled();
  EXPECT_FALSE(settings.areTestNetworksEnabled());
  EXPECT_FALSE(view.getAreTestNetworksEnabled());
}

TEST_F(SettingsPagesTest, AFailedChainListReadKeepsTheNetworkRowsAndStillReportsLoaded) {
  wallet().load();
  const int shown = networks().getCount();
  ASSERT_GT(shown, 0);
  const std::string first = networks().rowData(0, "chainName");
  // The next read of the chain list goes to the backend, which refuses it.
  auto& networkService = services().networkService;
  networkService.upsertNetwork(*networkService.getNetworks().front());
  // Armed after the upsert and before the refresh, so that it is the refresh that meets the
  // refusal.
  VelkorTestFailNextCall("wallet_getEthereumChains", -32000, "database is locked");
  root_.lines.clear();
  wallet().networks().refreshNetworks();
  // The old rows stay, as a failed read is not taken for an empty list. The report is still sent,
  // so a root waiting for the wallet page is not held up by the failure.
  EXPECT_EQ(networks().getCount(), shown);
  EXPECT_EQ(networks().rowData(0, "chainName"), first);
  EXPECT_EQ(root_.lines, Lines{"wallet"});
}

TEST_F(SettingsPagesTest, NetworkRowDataAnswersKnownColumnsInRange) {
  wallet().load();
  ASSERT_GT(networks().getCount(), 0);
  const auto first = services().networkService.getNetworks().front();
  const int count = networks().getCount();
  struct Case {
    int row;
    const char* column;
    std::string expected;
  };
  // The empty answers cover a column that rowData() does not offer and the first row out of range
  // on either side: with 3 networks the valid rows are 0 to 2, so -1 and 3 give an empty text.
  // Numbers come back as decimal text.
  const Case cases[] = {{0, "chainId", std::to_string(first->chainId)},
                        {0, "layer", std::to_string(first->layer)},
                        {0, "chainName", first->chainName},
                        {0, "iconUrl", first->iconURL},
                        {0, "shortName", ""},
                        {-1, "chainName", ""},
                        {count, "layer", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(networks().rowData(c.row, c.column), c.expected) << c.row << " " << c.column;
  }
}

}  // namespace
}  // namespace velkor::boot::test
