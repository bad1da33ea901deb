// The history-node page over the settings, node configuration and
// history-node services and the backend stand-in.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QSignalSpy>
#include <string>

#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app_service/service/mailservers/service.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using namespace profile_section::sync;

class SyncPageTest : public SettingsSectionTest {
 protected:
  SyncModule& page() { return section().syncPage(); }
  SyncView& view() { return page().view(); }
  SyncModel& model() { return view().model(); }
  void announceActive(const std::string& address) {
    auto args = std::make_shared<mailservers::ActiveMailserverChangedArgs>();
    args->nodeAddress = address;
    bus().emit(mailservers::kEventActiveMailserverChanged, args);
  }
};

TEST_F(SyncPageTest, ListsTheFleetsNodesAndNamesThemByExactAddress) {
  ASSERT_TRUE(page().isLoaded());
  auto* qt = qobject_cast<QAbstractItemModel*>(qtObject(model()));
  QAbstractItemModelTester tester(qt, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const auto known = services().mailserversService.getAllMailservers();
  ASSERT_EQ(model().items().size(), known.size());
  ASSERT_FALSE(known.empty()) << "the fleet lists history nodes";
  for (std::size_t i = 0; i < known.size(); ++i) {
    EXPECT_EQ(model().items()[i].name(), known[i].name);
    EXPECT_EQ(model().items()[i].nodeAddress(), known[i].nodeAddress);
  }
  EXPECT_EQ(callSlot(view(), "getMailserverNameForNodeAddress", known[0].nodeAddress).stringVal(),
            known[0].name);
  std::string upper = known[0].nodeAddress;
  for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(callSlot(view(), "getMailserverNameForNodeAddress", upper).stringVal(), "---");
  EXPECT_EQ(
      callSlot(view(), "getMailserverNameForNodeAddress", "/dns4/unknown/tcp/1/p2p/x").stringVal(),
      "---");
}

TEST_F(SyncPageTest, TheActiveNodeChangesOnlyWhenTheBackendReportsIt) {
  QSignalSpy changed(qtObject(view()), SIGNAL(activeMailserverChanged()));
  const std::string address = model().items().front().nodeAddress();
  EXPECT_EQ(view().getActiveMailserver(), "");
  announceActive("");
  EXPECT_EQ(changed.size(), 0);

  // A pin alone changes nothing shown: the backend's report does.
  callSlot(view(), "setActiveMailserver", model().items().front().name());
  EXPECT_EQ(view().getActiveMailserver(), "");
  EXPECT_FALSE(callSlot(view(), "isAutomaticSelection").boolVal());
  announceActive(address);
  EXPECT_EQ(view().getActiveMailserver(), address);
  announceActive(address);
  EXPECT_EQ(changed.size(), 1);
  announceActive("");
  EXPECT_EQ(view().getActiveMailserver(), "");
  EXPECT_EQ(changed.size(), 2);

  // Automatic selection off keeps the pin; on unpins it for this fleet.
  callSlot(view(), "enableAutomaticSelection", false);
  EXPECT_FALSE(callSlot(view(), "isAutomaticSelection").boolVal());
  callSlot(view(), "enableAutomaticSelection", true);
  EXPECT_TRUE(callSlot(view(), "isAutomaticSelection").boolVal());
  EXPECT_EQ(services().settingsService.getPinnedMailserver(
                services().nodeConfigurationService.getFleet()),
            "");
}

TEST_F(SyncPageTest, AddsOnlyNodesThatAreNamedWellFormedAndStored) {
  auto* qt = qobject_cast<QAbstractItemModel*>(qtObject(model()));
  QSignalSpy inserted(qt, &QAbstractItemModel::rowsInserted);
  const std::size_t before = model().items().size();
  const std::string address = "/dns4/history.example/tcp/30303/p2p/16Uiu2HAmHistory";
  EXPECT_EQ(callSlot(view(), "saveNewMailserver", "", address).stringVal(),
            "Give the node a name.");
  EXPECT_FALSE(callSlot(view(), "saveNewMailserver", "Mine", "not a node").stringVal().empty());
  VelkorTestFailNextCall("mailservers_addMailserver", -32000, "database is locked");
  EXPECT_EQ(callSlot(view(), "saveNewMailserver", "Mine", address).stringVal(),
            "The node could not be saved. Try again.");
  EXPECT_EQ(inserted.size(), 0);

  EXPECT_EQ(callSlot(view(), "saveNewMailserver", "Mine", address).stringVal(), "");
  ASSERT_EQ(model().items().size(), before + 1);
  EXPECT_EQ(model().items().back().name(), "Mine");
  EXPECT_EQ(callSlot(view(), "getMailserverNameForNodeAddress", address).stringVal(), "Mine");
}

TEST_F(SyncPageTest, UsingHistoryNodesIsAnnouncedOnlyWhenStored) {
  QSignalSpy changed(qtObject(view()), SIGNAL(useMailserversChanged()));
  const bool before = callSlot(view(), "getUseMailservers").boolVal();
  VelkorTestFailNextCall("settings_saveSetting", -32000, "database is locked");
  callSlot(view(), "setUseMailservers", !before);
  EXPECT_EQ(changed.size(), 0);
  EXPECT_EQ(callSlot(view(), "getUseMailservers").boolVal(), before);
  callSlot(view(), "setUseMailservers", !before);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_EQ(callSlot(view(), "getUseMailservers").boolVal(), !before);
  // The same value stored again is announced again.
  callSlot(view(), "setUseMailservers", !before);
  EXPECT_EQ(changed.size(), 2);
}

TEST_F(SyncPageTest, NoReportReachesThePageAfterItsDisposal) {
  const std::string address = model().items().front().nodeAddress();
  announceActive(address);
  ASSERT_EQ(view().getActiveMailserver(), address);  // heard while the page lives
  page().dispose();
  announceActive("/dns4/late/tcp/1/p2p/x");
  EXPECT_EQ(view().getActiveMailserver(), address);
}

}  // namespace
}  // namespace velkor::boot::test
