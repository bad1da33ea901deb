#include "backend/node_config/node_config.h"

#include <gtest/gtest.h>

#include "backend/database_block.h"
#include "log_capture.h"
#include "stand_in.h"

namespace velkor::backend {
namespace {

using logging::LogLevel;

class NodeConfigCallsTest : public test::StandInTest {
 protected:
  // The blocked state belongs to no fixture object, so it must be reset even when an assertion
  // ends a test early.
  void TearDown() override { setDatabaseBlockedForMigration(false); }
};

TEST_F(NodeConfigCallsTest, SwitchFleetLogsBeforeTheLibraryIsCalled) {
  test::LogCapture capture;
  // With a refusal queued, the expected log line cannot depend on a successful answer.
  VelkorTestFailNextCall("SwitchFleet", 0, "refused");
  (void)node_config::switchFleet("zuvo.test", Json::object());
  EXPECT_EQ(
      capture.count(LogLevel::Info, {"switching fleet", "fleet=zuvo.test", "rpc-node-config"}), 1);
}

TEST_F(NodeConfigCallsTest, ArchiveSupportWhileBlockedLogsAndThrows) {
  setDatabaseBlockedForMigration(true);
  test::LogCapture capture;
  try {
    (void)node_config::enableCommunityHistoryArchiveSupport();
    FAIL() << "no exception";
  } catch (const RpcException& e) {
    EXPECT_STREQ(e.what(), "db closed due to profile migration");
  }
  EXPECT_EQ(capture.count(LogLevel::Error,
                          {"error doing rpc request",
                           "methodName=enableCommunityHistoryArchiveProtocol", "rpc-node-config"}),
            1);
  // An empty request log proves the refusal came before sending.
  EXPECT_TRUE(calls().empty());
}

TEST_F(NodeConfigCallsTest, RunningConfigurationIsTheResult) {
  const RpcResponse response = node_config::getNodeConfig();
  ASSERT_TRUE(response.result.has_value());
  EXPECT_TRUE(response.result->is_object()) << response.result->dump();
}

}  // namespace
}  // namespace velkor::backend
