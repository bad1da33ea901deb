// Why a page's call reverted: the node's error data (a reason text, a custom
// error) reaches the page, up to as many bytes as a page may hand a call,
// as a revert reads to libraries: code 3, "execution reverted" with the
// reason, and the data.
#include <libvelkor_testing.h>

#include "support/fake_node_scope.h"
#include "support/test_paths.h"
#include "velkor_chain/abi.h"
#include "velkor_keys/bytes.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

constexpr std::size_t kPageCallBytes = 256 * 1024;

std::string hexOf(const chain::Bytes& bytes) { return keys::toHex0x(bytes); }

using RevertDataTest = WalletTest;

// A seeded token's own refusals, as a dapp meets them: a transfer over the
// balance reverts with ERC-6093's custom error, a transferFrom over the
// allowance with a reason text, in a call and in an estimate alike.
TEST_F(RevertDataTest, AReasonAndACustomErrorOfTheChainReachThePage) {
  std::string token;
  for (const auto& t : rpcResult("wallet_getTokens", Json::array({1})))
    if (t.at("symbol") == "VLK") token = t.at("address");
  ASSERT_FALSE(token.empty());
  const std::string holder = freshAddress();
  const auto holderAddress = *chain::abi::parseAddress(holder);
  const auto other = *chain::abi::parseAddress(freshAddress());
  const std::string customError =
      chain::abi::callHex("ERC20InsufficientBalance(address,uint256,uint256)",
                          {holderAddress, chain::U256(0), chain::U256(5)});
  const std::string reason = hexOf(chain::abi::encodeCallValues(
      "Error(string)", {chain::abi::Value::text("allowance too low")}));
  const Json transfer = {
      {"from", holder},
      {"to", token},
      {"data", chain::abi::callHex("transfer(address,uint256)", {other, chain::U256(5)})}};
  const Json transferFrom = {{"from", holder},
                             {"to", token},
                             {"data", chain::abi::callHex("transferFrom(address,address,uint256)",
                                                          {other, holderAddress, chain::U256(1)})}};
  struct Case {
    const char* what;
    const char* method;
    Json params;
    std::string data;
    const char* message;
  };
  const Case cases[] = {
      {"a call over the balance",
       "eth_call",
       {transfer, "latest"},
       customError,
       "execution reverted"},
      {"an estimate over the balance",
       "eth_estimateGas",
       {transfer},
       customError,
       "execution reverted"},
      {"a call over the allowance",
       "eth_call",
       {transferFrom, "latest"},
       reason,
       "execution reverted: allowance too low"},
      {"an estimate over the allowance",
       "eth_estimateGas",
       {transferFrom},
       reason,
       "execution reverted: allowance too low"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Json answer = pageCall(c.method, c.params);
    ASSERT_TRUE(answer.contains("error")) << answer.dump();
    EXPECT_EQ(answer["error"], (Json{{"code", 3}, {"message", c.message}, {"data", c.data}}));
  }
}

// The backend's chains are one fake node of chain 1 while the test runs,
// whose errors carry data of every shape.
class NodeErrorDataTest : public WalletTest {
 protected:
  TempDir folder{"fake-node"};
  FakeNode node{1};
  FakeNodeScope chains{node, folder.path()};
};

TEST_F(NodeErrorDataTest, ThePageGetsHexDataUpToTheCapAndNothingElse) {
  const std::string most = "0x" + std::string(2 * kPageCallBytes, 'a');
  const std::string over = "0x" + std::string(2 * kPageCallBytes + 2, 'a');
  struct Case {
    const char* what;
    Json data;     // the node's; absent when null
    Json given;    // what the page gets; none when null
    bool saysCut;  // the message says the data was too long
  };
  const Case cases[] = {
      {"hex bytes", "0x08c379a0", "0x08c379a0", false},
      {"an estimate's object", {{"hash", nullptr}, {"result", "0x4fc8e71f"}}, "0x4fc8e71f", false},
      {"no bytes", "0x", "0x", false},
      {"as many bytes as a page may hand a call", most, most, false},
      {"a byte more", over, nullptr, true},
      {"words", "execution reverted", nullptr, false},
      {"an odd number of digits", "0x123", nullptr, false},
      {"a number", 7, nullptr, false},
      {"none", nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // As the local nodes word a revert.
    Json error = {{"code", -32000},
                  {"message", "VM Exception while processing transaction: revert dim"}};
    if (!c.data.is_null()) error["data"] = c.data;
    node.answer("eth_call", {{"error", error}});
    const Json answer = pageCall("eth_call", {{{"to", freshAddress()}}, "latest"});
    ASSERT_TRUE(answer.contains("error")) << answer.dump().substr(0, 300);
    const std::string message = answer["error"]["message"];
    if (c.given.is_null()) {
      // The node's own answer, without data.
      EXPECT_EQ(answer["error"]["code"], -32000);
      EXPECT_FALSE(answer["error"].contains("data"));
      EXPECT_TRUE(message.starts_with("VM Exception while processing transaction: revert dim"))
          << message;
    } else {
      EXPECT_EQ(answer["error"]["code"], 3);
      EXPECT_EQ(answer["error"]["data"], c.given);
      EXPECT_EQ(message, "execution reverted: dim");
    }
    EXPECT_EQ(message.find("more than a page is given") != std::string::npos, c.saysCut) << message;
  }
  // What ends a call otherwise keeps the node's code and words, beside its data.
  const Json outOfGas = {{"code", -32000},
                         {"message", "VM Exception while processing transaction: out of gas"},
                         {"data", "0x"}};
  node.answer("eth_call", {{"error", outOfGas}});
  EXPECT_EQ(pageCall("eth_call", {{{"to", freshAddress()}}, "latest"})["error"], outOfGas);
  // A node that words a revert as geth does keeps its words.
  const Json gethRevert = {{"code", 3}, {"message", "execution reverted: dim"}, {"data", "0x01"}};
  node.answer("eth_call", {{"error", gethRevert}});
  EXPECT_EQ(pageCall("eth_call", {{{"to", freshAddress()}}, "latest"})["error"], gethRevert);
}

}  // namespace
}  // namespace velkor::test
