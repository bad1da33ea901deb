/*
 * Exercises the browser section's shell, bookmarks, dapp permissions and current account inside a
 * running app. Steps go through the views' slots or straight into the services, and the results
 * are read back as model rows, signals and reports to a parent. Within a test the steps build on
 * each other: row numbers and counts depend on what earlier steps added or removed.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/core/support/event_loop.h"
#include "app/modules/main/browser_section/browser_section_fixture.h"
#include "app_service/service/bookmarks/service.h"
#include "app_service/service/dapp_permissions/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using browser_section::BookmarkModel;
using browser_section::DappsModel;

// Keeps the model's row order, so comparing the result checks positions as well as content.
std::vector<std::string> urls(const BookmarkModel& model) {
  std::vector<std::string> out;
  for (const auto& item : model.items()) out.push_back(item.getUrl());
  return out;
}

TEST_F(BrowserSectionTest, ShellPublishesItsViewsAndReportsOnEveryLoadedReport) {
  for (const char* name : {"browserSection", "providerModule", "bookmarkModule",
                           "dappPermissionsModule", "browserSectionCurrentAccount"}) {
    EXPECT_TRUE(published(name)) << name;
  }
  EXPECT_TRUE(browser().isLoaded());

  // A second shell, on a main module that only counts its reports.
  struct Counting final : main_module::MainInterface {
    void browserSectionDidLoad() override { ++reports; }
    int reports = 0;
  } parent;
  // The second shell is built on the app's own services; parent is declared before it and
  // therefore outlives it.
  const auto& s = services();
  browser_section::BrowserSectionModule shell(
      parent, {s.events, s.bookmarkService, s.settingsService, s.networkService,
               s.dappPermissionsService, s.providerService, s.walletAccountService, s.tokenService,
               s.currencyService, s.transactionService});
  // Reports before every sub-module is loaded do not reach the parent.
  shell.bookmarkDidLoad();
  EXPECT_EQ(parent.reports, 0);
  EXPECT_FALSE(shell.isLoaded());
  shell.load();
  const int afterLoad = parent.reports;
  // How many reports loading causes is left open; the count is kept so that the next check can
  // demand exactly one more for one further viewDidLoad.
  EXPECT_GE(afterLoad, 1);
  EXPECT_TRUE(shell.isLoaded());
  shell.viewDidLoad();
  EXPECT_EQ(parent.reports, afterLoad + 1);

  QSignalSpy opened(qtObject(shell.view()), SIGNAL(openUrl(QString)));
  shell.openUrl("https://example.org/");
  ASSERT_EQ(opened.count(), 1);
  EXPECT_EQ(opened.at(0).at(0).toString(), "https://example.org/");
  // The app's own views again for the rest of the test run.
  browser().load();
}

TEST_F(BrowserSectionTest, BookmarksFollowEditsAndSyncedChanges) {
  BookmarkModel& model = bookmarks().view().model();
  // Stays attached for the whole test, so a row insertion, removal or change that breaks the Qt
  // model rules aborts at the step that caused it.
  QAbstractItemModelTester tester(qtModel(model),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Stored before the section is first activated, so it arrives with the initial fill and takes
  // row 0; the first bookmark added later lands in row 1.
  ASSERT_TRUE(services().bookmarkService.storeBookmark("https://before.example/", "Before").ok());
  app_->setActiveSectionById("browser");
  EXPECT_TRUE(bookmarks().bookmarksLoaded());
  EXPECT_EQ(urls(model), std::vector<std::string>{"https://before.example/"});

  auto& view = bookmarks().view();
  // Attached after the initial fill, so the log holds only the signals of the edits that follow.
  SignalLog log(model, {"modelChanged()", "countChanged()"});
  callSlot(view, "addBookmark", "https://a.example/", "A");
  EXPECT_EQ(log.take(), (Lines{"modelChanged", "countChanged"}));
  // Storing a url again keeps the row and says nothing.
  callSlot(view, "addBookmark", "https://a.example/", "A again");
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(model.rowData(1, "name"), "A");
  // A page without an address lives only in the list, once.
  callSlot(view, "addBookmark", "", "Blank");
  // The second blank add creates no row and the delete with an empty url removes none, so the list
  // still ends with a single "".
  callSlot(view, "addBookmark", "", "Blank again");
  callSlot(view, "deleteBookmark", "");
  EXPECT_EQ(urls(model),
            (std::vector<std::string>{"https://before.example/", "https://a.example/", ""}));
  // Discards the signals from the blank entries, so the next check sees the update alone.
  log.take();
  callSlot(view, "updateBookmark", "https://a.example/", "https://b.example/", "B");
  // An update rewrites the row in place: the number of rows stays the same, so countChanged is
  // absent and the new url is still found at row 1.
  EXPECT_EQ(log.take(), Lines{"modelChanged"});
  EXPECT_EQ(model.getBookmarkIndexByUrl("https://b.example/"), 1);
  callSlot(view, "deleteBookmark", "https://b.example/");
  EXPECT_EQ(model.getBookmarkIndexByUrl("https://b.example/"), -1);

  // One synced record removed or updated does not end the handling of the rest.
  bookmarks::BookmarkDto removed{"Before", "https://before.example/", "", true, 1};
  bookmarks::BookmarkDto renamed{"A renamed", "https://a.example/", "", false, 0};
  bookmarks::BookmarkDto added{"C", "https://c.example/", "", false, 0};
  // The earlier row for this url was renamed and then deleted, so it is appended anew and the rows
  // become before, blank, a.
  callSlot(view, "addBookmark", "https://a.example/", "A");
  // The first record takes out row 0, moving the blank to 0 and a to 1; the second is still
  // handled and appends c at row 2.
  services().bookmarkService.handleMessagesNew({removed, added});
  EXPECT_EQ(urls(model),
            (std::vector<std::string>{"", "https://a.example/", "https://c.example/"}));
  // The first record matches a at row 1 and only renames it; d is new and follows c at row 3.
  services().bookmarkService.handleMessagesNew(
      {renamed, {"D", "https://d.example/", "", false, 0}});
  EXPECT_EQ(model.rowData(1, "name"), "A renamed");
  EXPECT_EQ(model.getBookmarkIndexByUrl("https://d.example/"), 3);

  // A row of -1, a row equal to the count and an unknown column each read as an empty string.
  for (const auto& [index, column] : std::vector<std::pair<int, std::string>>{
           {-1, "name"}, {model.getCount(), "name"}, {0, "title"}}) {
    EXPECT_EQ(model.rowData(index, column), "") << index << column;
  }
}

// Settings lists the bookmarks before the browser was opened: the view fills
// its list once, as the section's first activation would, and never twice.
// What the screens change is what the backend keeps.
TEST_F(BrowserSectionTest, LoadBookmarksFillsTheListOnceAndEditsReachTheBackend) {
  BookmarkModel& model = bookmarks().view().model();
  auto& view = bookmarks().view();
  ASSERT_TRUE(services().bookmarkService.storeBookmark("https://kept.example/", "Kept").ok());
  ASSERT_TRUE(services().bookmarkService.storeBookmark("https://gone.example/", "Gone").ok());
  ASSERT_FALSE(bookmarks().bookmarksLoaded());
  callSlot(view, "loadBookmarks");
  EXPECT_TRUE(bookmarks().bookmarksLoaded());
  EXPECT_EQ(model.getCount(), 2);
  // Goes into the service only. Had the second loadBookmarks or the activation filled the list
  // again, the count would be 3 instead of 2.
  ASSERT_TRUE(services().bookmarkService.storeBookmark("https://later.example/", "Later").ok());
  callSlot(view, "loadBookmarks");
  app_->setActiveSectionById("browser");
  EXPECT_EQ(model.getCount(), 2);

  callSlot(view, "updateBookmark", "https://kept.example/", "https://kept.example/docs", "Docs");
  callSlot(view, "deleteBookmark", "https://gone.example/");
  core::EventEmitter quiet;
  // A second service with its own emitter reads the bookmarks anew, so the check does not rest on
  // what the app's service holds in memory.
  bookmarks::BookmarksService fresh(quiet);
  std::vector<std::pair<std::string, std::string>> stored;
  for (const auto& b : fresh.getBookmarks()) stored.emplace_back(b.url, b.name);
  // Sorted because the order in which the backend returns bookmarks is not part of the check.
  std::sort(stored.begin(), stored.end());
  // Later is expected although the list never showed it: editing and deleting other bookmarks must
  // leave it stored.
  EXPECT_EQ(stored,
            (std::vector<std::pair<std::string, std::string>>{
                {"https://kept.example/docs", "Docs"}, {"https://later.example/", "Later"}}));
}

TEST_F(BrowserSectionTest, DappRowsGroupByExactNameWithOneAccountPerGrant) {
  const std::string first = walletAddress(0);
  ASSERT_FALSE(first.empty());
  auto& view = dapps().view();
  DappsModel& model = view.dappsModel();
  QAbstractItemModelTester tester(qtModel(model),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  dapps().onActivated();
  EXPECT_EQ(model.getCount(), 0);

  // These two names differ only in the case of one letter and still get separate rows. The third
  // call adds another permission to an existing name and account, so it brings neither a row nor
  // an account.
  callSlot(view, "addPermission", "dapp.example", first, "web3");
  callSlot(view, "addPermission", "Dapp.example", first, "web3");
  callSlot(view, "addPermission", "dapp.example", first, "contact-code");
  // A grant for an address the wallet does not hold is kept out of the rows.
  callSlot(view, "addPermission", "dapp.example", "0x00000000000000000000000000000000000000aa",
           "web3");
  ASSERT_EQ(model.getCount(), 2);
  std::vector<std::string> names{model.rowData(0, "name"), model.rowData(1, "name")};
  // Row order between the names is left open, so they are sorted first; uppercase D sorts before
  // lowercase d.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Dapp.example", "dapp.example"}));
  // The accounts are an object rather than text, so the textual read gives an empty string; the
  // model itself comes through the role below.
  EXPECT_EQ(model.rowData(0, "accounts"), "");
  // dapp.example holds two permissions for the same address, yet the address counts once.
  for (const auto& row : model.items()) {
    EXPECT_EQ(row.accounts->getCount(), 1) << row.name;
  }
  // The "accounts" role hands out the row's own model every time.
  QAbstractItemModel* rows = qtModel(model);
  const QModelIndex at = rows->index(0, 0);
  const int accountsRole = DappsModel::Accounts;
  EXPECT_EQ(rows->data(at, accountsRole).value<QObject*>(),
            rows->data(at, accountsRole).value<QObject*>());

  EXPECT_TRUE(callSlot(view, "hasPermission", "dapp.example", first, "web3").boolVal());
  // The permission name is matched exactly in its first letter and without regard to case after
  // it: "wEB3" finds "web3", "Web3" does not.
  EXPECT_TRUE(callSlot(view, "hasPermission", "dapp.example", first, "wEB3").boolVal());
  EXPECT_FALSE(callSlot(view, "hasPermission", "dapp.example", first, "Web3").boolVal());

  // This was the only grant under that spelling, so its row goes and the count drops from 2 to 1.
  EXPECT_EQ(view.removePermission("Dapp.example", first, "web3"), "");
  EXPECT_EQ(model.getCount(), 1);
  // A name without grants also answers with an empty string and leaves the rows as they were.
  EXPECT_EQ(view.disconnectAddress("nobody.example", first), "");
  EXPECT_EQ(model.getCount(), 1);
  // One call clears the whole row, though two permissions were granted under the name.
  callSlot(view, "disconnect", "dapp.example");
  EXPECT_EQ(model.getCount(), 0);
  EXPECT_FALSE(callSlot(view, "hasPermission", "dapp.example", first, "web3").boolVal());
}

// The module leaves fetchPermissions to its interface, which refuses it; its
// controller answers to the module and goes when the module is deleted.
TEST_F(BrowserSectionTest, DappsModuleRefusesFetchPermissionsAndReleasesItsController) {
  // Held as the interface, both to make the call through it and to compare its address with the
  // controller's delegate below.
  browser_section::DappsInterface& shown = dapps();
  try {
    shown.fetchPermissions("dapp.example", walletAddress(0));
    ADD_FAILURE() << "fetchPermissions answered";
  } catch (const shared::ValueError& e) {
    EXPECT_STREQ(e.what(), "No implementation available");
  }
  ASSERT_NE(dapps().controller(), nullptr);
  EXPECT_EQ(&dapps().controller()->delegate(), &shown);

  struct Parent final : browser_section::BrowserSectionInterface {
    int loaded = 0;
    void dappsDidLoad() override { ++loaded; }
  } parent;
  // A module of the test's own, so disposing it leaves the app's dapps module intact.
  browser_section::DappsModule module(parent, services().dappPermissionsService,
                                      services().walletAccountService);
  EXPECT_EQ(&module.controller()->delegate(), &module);
  module.dispose();
  EXPECT_EQ(module.controller(), nullptr);
  // load was not called, and neither construction nor dispose may report the module as loaded.
  EXPECT_EQ(parent.loaded, 0);
}

TEST_F(BrowserSectionTest, CurrentAccountFollowsSwitchesAndDeletion) {
  const std::string first = walletAddress(0);
  ASSERT_FALSE(first.empty());
  auto& view = currentAccount().view();
  EXPECT_EQ(view.address(), first);
  std::string upper = first;
  // Starts after the "0x" prefix, so only the digits change case: "0xab" becomes "0xAB". The
  // unsigned char parameter keeps toupper within its valid range.
  std::transform(upper.begin() + 2, upper.end(), upper.begin() + 2,
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  SignalLog log(view, {"nameChanged()", "addressChanged()", "emojiChanged()"});
  // The upper-case spelling finds the same account. All three signals fire even so, and the view
  // keeps the wallet's own spelling of the address.
  callSlot(view, "switchAccountByAddress", upper);
  EXPECT_EQ(log.take(), (Lines{"nameChanged", "addressChanged", "emojiChanged"}));
  EXPECT_EQ(view.address(), first);
  // An address the wallet does not hold leaves the selection at index 0.
  callSlot(view, "switchAccountByAddress", "0x00000000000000000000000000000000000000aa");
  EXPECT_EQ(currentAccount().currentAccountIndex(), 0);
  EXPECT_FALSE(view.hasGas(1, "NOPE", 0.0));

  QSignalSpy deleted(qtObject(view), SIGNAL(connectedAccountDeleted()));
  auto other = std::make_shared<wallet_account::AccountDeletedArgs>();
  other->address = "0x00000000000000000000000000000000000000bb";
  // The deletion of an account that is not shown must stay silent; only the second event, carrying
  // the shown address, raises the signal.
  bus().emit(wallet_account::kEventAccountDeleted, other);
  EXPECT_EQ(deleted.count(), 0);
  auto shown = std::make_shared<wallet_account::AccountDeletedArgs>();
  shown->address = first;
  bus().emit(wallet_account::kEventAccountDeleted, shown);
  EXPECT_EQ(deleted.count(), 1);
}

}  // namespace
}  // namespace velkor::boot::test
