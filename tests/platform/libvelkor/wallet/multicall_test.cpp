// Multicall3 where dapp libraries look for it, on every local chain: the
// code seeded there is our compiled contract's, and it answers as the chain
// it is on.
#include <cstdlib>
#include <fstream>

#include "support/test_paths.h"
#include "velkor_chain/abi.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

constexpr const char* kMulticall3 = "0xcA11bde05977b3631167028862bE2a173976CA11";

class MulticallTest : public WalletTest {
 protected:
  static Json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return Json::parse(in, nullptr, false);
  }
};

TEST_F(MulticallTest, EveryChainHoldsOurMulticall3AtItsUsualAddress) {
  const Json compiled = readJson(buildDir() / "chain" / "contracts.json");
  const std::string runtime = compiled["contracts"]["Multicall3"].value("runtime", "");
  ASSERT_GT(runtime.size(), 2u);
  const Json manifest = readJson(std::getenv("VELKOR_CHAINS"));
  ASSERT_EQ(manifest["chains"].size(), 6u);
  const std::string holder = freshAddress();
  const auto holderWord = *chain::abi::parseAddress(holder);
  for (const auto& c : manifest["chains"]) {
    const std::int64_t chainId = c["chainId"];
    SCOPED_TRACE(chainId);
    EXPECT_EQ(c["contracts"].value("multicall3", ""), kMulticall3);
    EXPECT_EQ(pageCall("eth_getCode", {kMulticall3, "latest"}, chainId)["result"], runtime);
    fund(chainId, holder, "ETH", "0.5");
    // Its own reads answer for the chain it is on; its batches are the
    // libraries' (the browser's tests read through them).
    const auto read = [&](const std::string& data) {
      const Json answer =
          pageCall("eth_call", {{{"to", kMulticall3}, {"data", data}}, "latest"}, chainId);
      EXPECT_TRUE(answer.contains("result")) << answer.dump();
      return chain::parseHex(answer.value("result", std::string("0x")));
    };
    EXPECT_EQ(read(chain::abi::callHex("getChainId()", {})), chain::U256(chainId));
    EXPECT_EQ(read(chain::abi::callHex("getEthBalance(address)", {holderWord})),
              chain::parseUnits("0.5", 18));
  }
}

}  // namespace
}  // namespace velkor::test
