// The node service: connected state from peer lists, peers per fleet, raw
// console requests.
#include <optional>
#include <string>
#include <vector>

#include "app_service/service/node/service.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/logged_in_fixture.h"
#include "app_service/service/settings/service.h"
#include "backend/database_block.h"
#include "backend/rpc_exception.h"
#include "qml_bridge/logic/q_object.h"

namespace velkor::node {
namespace {

using test::Json;

// Checks how NodeService turns peer lists into a connected state with events, picks the peers
// method by the saved fleet, and passes raw JSON-RPC text through. The settings feed the node
// configuration service, and both feed the node service, so they are built in that order and
// destroyed in reverse. Two recorders attached in SetUp count the connect and disconnect events.
class NodeServiceTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    LoggedInTest::SetUp();
    settings_ = qml::makeBridged<settings::SettingsService>(events_);
    nodeConfig_ = std::make_unique<node_configuration::NodeConfigurationService>(
        *fleets_, *settings_, events_);
    service_ = qml::makeBridged<NodeService>(events_, *settings_, *nodeConfig_);
    connected_ = &record(kEventNetworkConnected);
    disconnected_ = &record(kEventNetworkDisconnected);
  }
  void TearDown() override {
    service_.reset();
    nodeConfig_.reset();
    settings_.reset();
    LoggedInTest::TearDown();
  }
  std::shared_ptr<settings::SettingsService> settings_;
  std::unique_ptr<node_configuration::NodeConfigurationService> nodeConfig_;
  std::shared_ptr<NodeService> service_;
  // Points to a recorder that record() returned by reference; nothing here deletes it.
  velkor::test::Recorded<decltype(kEventNetworkConnected)>* connected_ = nullptr;
  velkor::test::Recorded<decltype(kEventNetworkDisconnected)>* disconnected_ = nullptr;
};

TEST_F(NodeServiceTest, OnlyPassagesBetweenNoPeerAndSomeAreAnnounced) {
  struct Step {
    std::vector<std::string> peers;
    bool connected;
    // Running totals, not events per step.
    std::size_t connectedEvents, disconnectedEvents;
  };
  // The service starts disconnected, so a first empty list announces nothing. A second peer and a
  // repeated empty list are silent too. Only the passages count: "a" connects, the next empty list
  // disconnects, and "c" connects for the second time.
  const std::vector<Step> steps = {
      {{}, false, 0, 0}, {{"a"}, true, 1, 0}, {{"a", "b"}, true, 1, 0},
      {{}, false, 1, 1}, {{}, false, 1, 1},   {{"c"}, true, 2, 1},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    service_->peerSummaryChange(steps[i].peers);
    EXPECT_EQ(service_->isConnected(), steps[i].connected);
    EXPECT_EQ(connected_->size(), steps[i].connectedEvents);
    EXPECT_EQ(disconnected_->size(), steps[i].disconnectedEvents);
  }
}

TEST_F(NodeServiceTest, HandlersSeeTheNewState) {
  bool seen = false;
  // Asks the service from inside the handler. The state has to be set before the event goes out,
  // or this would read false.
  events_.on(kEventNetworkConnected, [&] { seen = service_->isConnected(); });
  service_->peerSummaryChange({"peer"});
  EXPECT_TRUE(seen);
}

TEST_F(NodeServiceTest, PeersComeFromTheMethodOfTheActiveFleet) {
  struct Case {
    const char* fleet;
    const char* method;
  };
  // The method follows the fleet's name. The configuration service is never initialised here, so
  // the empty text has no loaded fleet to fall back on and ends at admin_peers.
  const std::vector<Case> cases = {
      {"velkor.prod", "zuvoext_peers"},
      {"zuvov2.test", "zuvoext_peers"},
      {"go-zuvo.test", "admin_peers"},
      {"eth.prod", "admin_peers"},
      {"", "admin_peers"},
  };
  std::optional<std::vector<std::string>> first;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fleet);
    (void)settings_->saveFleet(c.fleet);
    // Saving the fleet calls the backend as well; without this the list of methods would hold more
    // than the peers call.
    clearCalls();
    // Either method names the stand-in's same peers.
    const auto peers = service_->fetchPeers();
    if (!first) first = peers;
    EXPECT_EQ(peers, *first);
    EXPECT_EQ(rpcMethods(), std::vector<std::string>{c.method});
  }
}

TEST_F(NodeServiceTest, PeerListsAreReadFromEitherShape) {
  (void)settings_->saveFleet("velkor.prod");
  // Here the peers are the keys of an object. A key counts only if its value is a list or an
  // object with something in it, so p2 (empty) and p3 (a text) drop out.
  answerNext("zuvoext_peers",
             {{"p1", {"/vac/store"}}, {"p2", Json::array()}, {"p3", "text"}, {"p4", {{"k", 1}}}});
  EXPECT_EQ(service_->fetchPeers(), (std::vector<std::string>{"p1", "p4"}));
  (void)settings_->saveFleet("eth.prod");
  // Here the peers are list entries named by their "enode" text. Four entries give two peers, the
  // second of them empty, so an entry without a usable text can still count as a peer.
  answerNext("admin_peers",
             Json::array({{{"enode", "enode://a"}}, {{"enode", 5}}, 7, {{"id", "x"}}}));
  EXPECT_EQ(service_->fetchPeers(), (std::vector<std::string>{"enode://a", ""}));
  // A null result reads as no peers, whereas an RPC error is thrown, so a caller can tell the two
  // apart.
  answerNext("admin_peers", nullptr);
  EXPECT_TRUE(service_->fetchPeers().empty());
  failNext("admin_peers");
  EXPECT_THROW((void)service_->fetchPeers(), backend::RpcException);
}

TEST_F(NodeServiceTest, RawRequestsAndRepliesPassUnchanged) {
  const std::string request =
      R"({"jsonrpc":"2.0","id":3,"method":"web3_clientVersion","params":[]})";
  const Json reply = Json::parse(service_->sendRPCMessageRaw(request));
  EXPECT_EQ(reply["id"], 3);
  EXPECT_EQ(reply["result"], "VelkorStandIn/v0.1.0");
  const Json error =
      Json::parse(service_->sendRPCMessageRaw(R"({"jsonrpc":"2.0","id":4,"method":"nope"})"));
  // The JSON-RPC code for an unknown method. On this path it comes back inside the reply and is
  // not thrown.
  EXPECT_EQ(error["error"]["code"], -32601);
  // Text that is not JSON still gets some reply, so the caller never has to handle an empty one.
  EXPECT_FALSE(service_->sendRPCMessageRaw("not json").empty());
}

// The raw road skips the wrapped calls' migration block, so the service
// answers a request during a migration itself, and passes them on again after.
TEST_F(NodeServiceTest, RawRequestsWaitOutAMigration) {
  const std::string request =
      R"({"jsonrpc":"2.0","id":3,"method":"web3_clientVersion","params":[]})";
  // The flag lives outside the fixture, so it is lowered right after the one request, before the
  // checks, and does not stay up for later tests.
  backend::setDatabaseBlockedForMigration(true);
  const Json refused = Json::parse(service_->sendRPCMessageRaw(request));
  backend::setDatabaseBlockedForMigration(false);
  // The refusal carries a null id, not the 3 of the request, so it cannot be matched to its
  // request by id.
  EXPECT_TRUE(refused["id"].is_null());
  EXPECT_EQ(refused["error"]["code"], -32000);
  EXPECT_FALSE(refused.contains("result"));
  EXPECT_EQ(Json::parse(service_->sendRPCMessageRaw(request))["result"], "VelkorStandIn/v0.1.0");
}

}  // namespace
}  // namespace velkor::node
