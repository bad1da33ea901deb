// A node's balance reply that is no quantity counts as the chain being
// unreachable, not as a zero; the largest quantity is a balance like any.
#include <libvelkor_testing.h>

#include <memory>

#include "support/fake_node_scope.h"
#include "support/test_paths.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// The backend's chains are one fake node of chain 10 while the test runs.
class UnreadableBalanceTest : public WalletTest {
 protected:
  // What the last report of the chains said of chain 10 ("" before any).
  static std::string lastReport() {
    VelkorTestFlushSignals();
    std::string state;
    for (const auto& s : SignalRecorder::instance().all()) {
      if (s.json.value("type", "") != "wallet") continue;
      const Json& event = s.json.at("event");
      if (event.value("type", "") != "wallet-blockchain-duduve-changed") continue;
      state = Json::parse(event.value("message", "{}")).value("10", "");
    }
    return state;
  }
  std::string ether() { return balance(profile.walletAddress, "ETH", 10); }

  TempDir folder{"fake-node"};
  FakeNode node{10};
  FakeNodeScope chains{node, folder.path()};
};

TEST_F(UnreadableBalanceTest, AReplyThatIsNoQuantityIsTheChainDownUntilABalanceReads) {
  const Json readable = {{"result", "0x10"}};
  struct Case {
    const char* what;
    Json reply;
    const char* logged;  // in the log line
  };
  const Case cases[] = {
      {"a negative quantity", {{"result", "-0x1"}}, "(\"-0x1\")"},
      {"a number", {{"result", 5}}, "(5)"},
      {"the node's error",
       {{"error", {{"code", -32000}, {"message", "header not found"}}}},
       "(an error: header not found)"},
      {"a bare 0x", {{"result", "0x"}}, "(\"0x\")"},
      {"no result", {{"result", nullptr}}, "(null)"},
      {"beyond 256 bits", {{"result", "0x1" + std::string(64, '0')}}, "(\"0x1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    node.answer("eth_getBalance", readable);
    EXPECT_EQ(ether(), "0.000000000000000016");
    EXPECT_NE(lastReport(), "down");
    node.answer("eth_getBalance", c.reply);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ether(), "error");
    EXPECT_EQ(ether(), "error");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lastReport(), "down");
    const std::string line =
        std::string("WARN wallet: chain 10 gave an unreadable balance ") + c.logged;
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find("unreadable balance", log.find(line) + line.size()), std::string::npos)
        << "logged once: " << log;
  }
  node.answer("eth_getBalance", readable);
  EXPECT_EQ(ether(), "0.000000000000000016");
  EXPECT_EQ(lastReport(), "up");
}

TEST_F(UnreadableBalanceTest, TheWatcherSeesTheChainReadAgainWithoutBeingAsked) {
  node.answer("eth_getBalance", {{"result", "-0x1"}});
  EXPECT_EQ(ether(), "error");
  EXPECT_EQ(lastReport(), "down");
  // The node answering other calls is not enough.
  rpcResult("wallet_startWallet");
  ASSERT_TRUE(waitUntil([&] { return node.asked("eth_blockNumber") > 2; }));
  EXPECT_EQ(lastReport(), "down");
  node.answer("eth_getBalance", {{"result", "0x10"}});
  EXPECT_TRUE(waitUntil([] { return lastReport() == "up"; }));
}

TEST_F(UnreadableBalanceTest, TheLargestQuantityIsABalanceOfEveryDigit) {
  node.answer("eth_getBalance", {{"result", "0x" + std::string(64, 'f')}});
  EXPECT_EQ(ether(),
            "115792089237316195423570985008687907853269984665640564039457.584007913129639935");
  EXPECT_NE(lastReport(), "down");
}

}  // namespace
}  // namespace velkor::test
