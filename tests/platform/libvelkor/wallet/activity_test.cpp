// The activity list's calls answer from the stored transfer index: the
// watcher brings it up to the chain's head, never one of these calls, so a
// node that answers nothing useful (or nothing at all) cannot hold them.
#include <libvelkor_testing.h>

#include <string>

#include "support/fake_node_scope.h"
#include "support/test_paths.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// The backend's chains are one fake node of chain 10 while the test runs.
class ActivityTest : public WalletTest {
 protected:
  TempDir folder{"fake-node"};
  FakeNode node{10};
  FakeNodeScope chains{node, folder.path()};
};

TEST_F(ActivityTest, TheActivityCallsAskNoNode) {
  // Every read of the chain's head or blocks fails: an index brought up to
  // date inside the calls would fail them.
  const FakeNode::Reply broken = {{"error", {{"code", -32000}, {"message", "node is busy"}}}};
  for (const char* method : {"eth_blockNumber", "eth_getBlockByNumber", "eth_getLogs"}) {
    node.answer(method, broken);
  }
  const std::string me = profile.walletAddress;
  const struct {
    const char* method;
    Json params;
  } calls[] = {
      {"wallet_filterActivityAsync",
       Json::array({Json::array({me}), Json::array({10}), Json::object(), 0, 10})},
      {"wallet_getTransfersForIdentities",
       Json::array({Json::array({{{"chainId", 10}, {"hash", "0x01"}, {"address", me}}})})},
      {"wallet_getAllRecipients", Json::array({0, 2000})},
  };
  for (const auto& c : calls) {
    const Json reply = rpc(c.method, c.params);
    EXPECT_FALSE(reply.contains("error")) << c.method << ": " << reply.dump();
  }
  // The page follows as the signal, from the index as it is.
  VelkorTestFlushSignals();
  bool paged = false;
  for (const auto& s : SignalRecorder::instance().all()) {
    if (s.json.value("type", "") != "wallet") continue;
    const Json& event = s.json.at("event");
    if (event.value("type", "") != "wallet-activity-filtering-done") continue;
    const Json page = Json::parse(event.value("message", "{}"));
    EXPECT_EQ(page.value("errorCode", 0), 1) << page.dump();
    paged = true;
  }
  EXPECT_TRUE(paged);
}

}  // namespace
}  // namespace velkor::test
