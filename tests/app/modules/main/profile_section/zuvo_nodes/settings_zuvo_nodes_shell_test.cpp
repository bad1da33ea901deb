// The messaging-node page over the node configuration service and the
// backend stand-in.
#include <gtest/gtest.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <QSignalSpy>
#include <string>
#include <vector>

#include "app/modules/main/profile_section/settings_section_fixture.h"
#include "app/modules/main/profile_section/zuvo_nodes/node_address.h"
#include "app_service/service/node_configuration/service.h"
#include "support/slot_call.h"

using velkor::test::callSlot;

namespace velkor::boot::test {
namespace {

using namespace profile_section::zuvo_nodes;

TEST(ZuvoNodeAddress, RefusesEmptyAndMalformedAddressesInWords) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {
      {"/ip4/127.0.0.1/tcp/60000/p2p/16Uiu2HAmNode", true},
      {"/dns4/node.example.org/tcp/30303/p2p/16Uiu2HAmNode", true},
      {"/ip6/::1/tcp/30303/p2p/16Uiu2HAmNode", true},
      {"enrtree://AOFTICU2XWDULNLZGRMQS4RIZPAZEHYMV4FYHAPW563HNRAOERP7C@test.nodes.example", true},
      {"enr:-KG4QOtcP9X1FbIMOe17QNMKqDxCpm14jcX5tiOE4_TyMrFqbmhPZHK_ZPG2Gxb1GE2xdtodOfx9", true},
      {"", false},
      {"hello", false},
      {"/ip4/127.0.0.1/tcp/60000", false},
      {"/ip4/127.0.0.1/tcp/60000/p2p/", false},
      {"/ip4/1.2.3.4/tcp/1/p2p/id extra", false},
      {"/unix/tmp/sock/p2p/id", false},
      {"enrtree://", false},
  };
  for (const auto& c : cases) {
    const std::string problem = nodeAddressProblem(c.address);
    EXPECT_EQ(problem.empty(), c.accepted) << "'" << c.address << "': " << problem;
  }
  EXPECT_EQ(nodeAddressProblem(""), "The node address is empty.");
}

class ZuvoNodesPageTest : public SettingsSectionTest {
 protected:
  ZuvoNodesModule& page() { return section().zuvoNodesPage(); }
  ZuvoNodesModel& model() { return page().view().model(); }
  std::vector<std::string> addresses() {
    std::vector<std::string> out;
    for (const auto& item : model().items()) out.push_back(item.nodeAddress());
    return out;
  }
};

TEST_F(ZuvoNodesPageTest, ListsTheConfiguredNodesAndAddsOnlyStoredOnes) {
  ASSERT_TRUE(page().isLoaded());
  auto* qt = qobject_cast<QAbstractItemModel*>(qtObject(model()));
  QAbstractItemModelTester tester(qt, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(addresses(), services().nodeConfigurationService.getAllZuvoNodes());
  const auto before = model().items();
  QSignalSpy inserted(qt, &QAbstractItemModel::rowsInserted);

  // Refused before anything is stored.
  EXPECT_FALSE(callSlot(page().view(), "saveNewZuvoNode", "not a node").stringVal().empty());
  EXPECT_EQ(inserted.size(), 0);

  // A failed save: no row, and the configuration keeps its old list.
  const auto configured =
      services().nodeConfigurationService.configuration().ClusterConfig.ZuvoNodes;
  VelkorTestFailNextCall("settings_saveSetting", -32000, "database is locked");
  EXPECT_EQ(
      callSlot(page().view(), "saveNewZuvoNode", "/dns4/a.example/tcp/1/p2p/16UiuA").stringVal(),
      "The node could not be saved. Try again.");
  EXPECT_EQ(inserted.size(), 0);
  EXPECT_EQ(services().nodeConfigurationService.configuration().ClusterConfig.ZuvoNodes,
            configured);

  // Stored: one row at the end, the same address twice gives two rows.
  const int count = static_cast<int>(before.size());
  EXPECT_EQ(
      callSlot(page().view(), "saveNewZuvoNode", "/dns4/a.example/tcp/1/p2p/16UiuA").stringVal(),
      "");
  EXPECT_EQ(
      callSlot(page().view(), "saveNewZuvoNode", "/dns4/a.example/tcp/1/p2p/16UiuA").stringVal(),
      "");
  ASSERT_EQ(inserted.size(), 2);
  EXPECT_EQ(inserted[0][1].toInt(), count);
  EXPECT_EQ(inserted[0][2].toInt(), count);
  EXPECT_EQ(model().items().size(), before.size() + 2);
  EXPECT_EQ(model().items().back().nodeAddress(), "/dns4/a.example/tcp/1/p2p/16UiuA");
}

}  // namespace
}  // namespace velkor::boot::test
