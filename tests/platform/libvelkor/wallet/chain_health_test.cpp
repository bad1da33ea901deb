#include <libvelkor_testing.h>

#include <algorithm>

#include "support/chain_set_scope.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// A chain of the test's own set is stopped and started again.
class ChainHealthTest : public WalletTest {
 protected:
  void SetUp() override {
    // The short timeout is set only while the backend sees this test's own
    // chains: the backend's watcher keeps the clients it makes, and one made
    // for the shared chains with it would fail the next test's slower calls.
    setenv("VELKOR_CHAIN_TIMEOUT_MS", "1000", 1);
    scope = std::make_unique<ChainSetScope>(std::vector<std::int64_t>{1, 10});
    chains = &scope->chains();
    WalletTest::SetUp();
  }
  void TearDown() override {
    WalletTest::TearDown();
    unsetenv("VELKOR_CHAIN_TIMEOUT_MS");
    scope.reset();
  }
  std::unique_ptr<ChainSetScope> scope;
  LocalChains* chains = nullptr;
};

// Whether a report gives chain 10 that state and still names chain 1, which
// stayed up: a report of one chain alone would read as the others recovered.
bool reports(const std::vector<std::string>& messages, const std::string& chain10) {
  return std::any_of(messages.begin(), messages.end(), [&](const std::string& text) {
    const Json m = Json::parse(text, nullptr, false);
    return m.is_object() && m.value("10", "") == chain10 && m.value("1", "") == "up";
  });
}

TEST_F(ChainHealthTest, AStoppedChainGivesHasErrorAndDownThenUpWhenItAnswersAgain) {
  fund(1, profile.walletAddress, "ETH", "0.5");
  fund(10, profile.walletAddress, "ETH", "0.25");
  rpcResult("wallet_startWallet");
  EXPECT_EQ(balance(profile.walletAddress, "ETH", 10), "0.25");
  chains->stop(10);
  EXPECT_EQ(balance(profile.walletAddress, "ETH", 10), "error");
  EXPECT_EQ(balance(profile.walletAddress, "ETH", 1), "0.5");
  EXPECT_EQ(balance(profile.walletAddress, "ETH", 42161), "error")
      << "a listed chain without a node";
  ASSERT_TRUE(waitUntil([] { return reports(chainStateReports(), "down"); }))
      << Json(chainStateReports()).dump();
  chains->start();
  ASSERT_TRUE(waitUntil([] { return reports(chainStateReports(), "up"); }))
      << Json(chainStateReports()).dump();
  EXPECT_EQ(balance(profile.walletAddress, "ETH", 10), "0.25") << "the chain kept its state";
}

TEST_F(WalletTest, TheDevFaucetFundsANewAccountOnceOnEveryChain) {
  setenv("VELKOR_DEV_FAUCET", "1", 1);
  VelkorTestReadEnvironment();
  rpcResult("settings_saveSetting", Json::array({"test-networks-enabled?", false}));
  rpcResult("wallet_startWallet");
  for (const std::int64_t chainId : {1, 10, 42161, 5, 420, 421613}) {
    EXPECT_TRUE(waitUntil([&] {
      return rawBalance(profile.walletAddress, "ETH", chainId) == *chain::parseUnits("1", 18);
    })) << "chain "
        << chainId;
  }
  EXPECT_TRUE(waitUntil([&] { return balance(profile.walletAddress, "DAI", 10) == "100"; }));
  // Once: spending it does not bring another grant.
  const Send send{"ETH", "0.5", freshAddress(), {1, 42161}, {1, 42161}, {10}, Json::object()};
  const Json reply = transfer(send, routes(send), profile.hashedPassword);
  ASSERT_FALSE(reply.contains("error")) << reply.dump();
  waitMined(10, reply.at("result").at("hashes").at("10").at(0));
  ASSERT_EQ(VelkorTestWalletPass(30000), 1);
  EXPECT_LT(rawBalance(profile.walletAddress, "ETH", 10), *chain::parseUnits("0.5", 18));
}

}  // namespace
}  // namespace velkor::test
