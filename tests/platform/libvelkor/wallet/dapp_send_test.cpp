// A page's transactions through the stand-in's provider, signed with the
// dapps address's key: the chain, the nonce and the fees a page gives are
// used as given, or the transaction is refused in words, never changed.
#include <libvelkor_testing.h>

#include "wallet_fixture.h"

namespace velkor::test {
namespace {

using chain::U256;

constexpr const char* kOrigin = "http://127.0.0.1:5173";
constexpr const char* kReceiver = "0x00000000000000000000000000000000000000c7";
constexpr int kInvalidParams = -32602;
constexpr int kTransactionRejected = -32003;

class DappSendTest : public WalletTest {
 protected:
  void SetUp() override {
    WalletTest::SetUp();
    rpcResult("settings_saveSetting", Json::array({"dapps-address", profile.walletAddress}));
    rpcResult("permissions_addDappPermissions",
              {{{"dapp", kOrigin}, {"address", profile.walletAddress}, {"permissions", {"web3"}}}});
    fund(1, profile.walletAddress, "ETH", "1");
  }
  // A page's request on the browser's chain 1; the whole answer.
  Json page(const std::string& method, const Json& params) {
    const Json request = {{"origin", kOrigin},
                          {"payload",
                           {{"id", 4},
                            {"method", method},
                            {"params", params},
                            {"chainId", 1},
                            {"password", profile.hashedPassword}}}};
    return rpcResult("provider_processRequest", {"web3-send-async-read-only", request, kOrigin});
  }
  // The page's eth_sendTransaction of `fields` beside from, to and value.
  Json send(const Json& fields) {
    Json tx = {{"from", profile.walletAddress}, {"to", kReceiver}, {"value", "0x3e8"}};
    tx.update(fields);
    return page("eth_sendTransaction", Json::array({tx}));
  }
  std::uint64_t nextNonce() {
    const Json count =
        page("eth_getTransactionCount", {profile.walletAddress, "pending"}).at("result");
    return chain::parseHex(count.get<std::string>())->convert_to<std::uint64_t>();
  }
  Json onChain(const char* method, const std::string& hash) {
    return page(method, Json::array({hash})).at("result");
  }
};

U256 quantityOf(const Json& value) { return *chain::parseHex(value.get<std::string>()); }

TEST_F(DappSendTest, AChainOrNonceOfThePageIsUsedOrRefusedInWords) {
  const std::uint64_t first = nextNonce();
  struct Case {
    const char* what;
    Json fields;
    std::string refusal;  // empty: mined as given
  };
  const std::string next = chain::toQuantity(U256(first));
  const std::string following = chain::toQuantity(U256(first + 1));
  const std::vector<Case> cases = {
      {"another chain",
       {{"chainId", "0x5"}},
       "the transaction is for chain 5, but this browser works on chain 1"},
      {"a chain id that does not read", {{"chainId", "five"}}, "\"chainId\" is not a hex quantity"},
      {"the browser's chain", {{"chainId", "0x1"}, {"nonce", next}}, ""},
      // In the words nodes use, which libraries read.
      {"a nonce spent already",
       {{"nonce", next}},
       ("nonce too low: next nonce " + std::to_string(first + 1) + ", tx nonce " +
        std::to_string(first))},
      {"a nonce past a gap",
       {{"nonce", "0x99"}},
       ("nonce too high: next nonce " + std::to_string(first + 1) + ", tx nonce 153")},
      {"the next nonce", {{"nonce", following}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = nextNonce();
    const Json answer = send(c.fields);
    if (!c.refusal.empty()) {
      EXPECT_EQ(answer["error"]["code"],
                c.refusal.starts_with("nonce") ? kTransactionRejected : kInvalidParams)
          << answer.dump();
      EXPECT_EQ(answer["error"]["message"], c.refusal);
      EXPECT_EQ(nextNonce(), before) << "nothing was sent";
      continue;
    }
    ASSERT_TRUE(answer.contains("result")) << answer.dump();
    const std::string hash = answer["result"];
    waitMined(1, hash);
    const Json mined = onChain("eth_getTransactionByHash", hash);
    // Signed for chain 1: as type 2, where the page named no fees.
    EXPECT_EQ(mined["type"], "0x2") << mined.dump();
    EXPECT_EQ(mined["chainId"], "0x1") << mined.dump();
    if (c.fields.contains("nonce")) {
      EXPECT_EQ(mined["nonce"], c.fields["nonce"]);
    }
  }
}

TEST_F(DappSendTest, EIP1559FeesMakeATypeTwoTransactionThatPaysBaseFeePlusTip) {
  struct Case {
    const char* what;
    Json fields;
    const char* type;  // empty: refused with the words
    const char* refusal;
  };
  const Case cases[] = {
      // Without fees, what the chain asks: the node's tip, and at most twice
      // the base fee and the tip.
      {"no fees", Json::object(), "0x2", ""},
      {"no fees as legacy", {{"type", "0x0"}}, "0x0", ""},
      {"max fee and tip",
       {{"maxFeePerGas", "0xb2d05e00"}, {"maxPriorityFeePerGas", "0x3b9aca07"}},
       "0x2",
       ""},
      {"a gas price", {{"gasPrice", "0x77359403"}}, "0x0", ""},
      {"a gas price and a max fee",
       {{"gasPrice", "0x1"}, {"maxFeePerGas", "0x2"}, {"maxPriorityFeePerGas", "0x1"}},
       "",
       "the transaction gives both gasPrice and maxFeePerGas"},
      {"a max fee alone",
       {{"maxFeePerGas", "0xb2d05e00"}},
       "",
       "a type-2 transaction needs both maxFeePerGas and maxPriorityFeePerGas"},
      {"a tip above the max fee",
       {{"maxFeePerGas", "0x2"}, {"maxPriorityFeePerGas", "0x3"}},
       "",
       "maxPriorityFeePerGas is above maxFeePerGas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Json answer = send(c.fields);
    if (std::string(c.type).empty()) {
      EXPECT_EQ(answer["error"]["code"], kInvalidParams) << answer.dump();
      EXPECT_EQ(answer["error"]["message"], c.refusal);
      continue;
    }
    ASSERT_TRUE(answer.contains("result")) << answer.dump();
    const std::string hash = answer["result"];
    waitMined(1, hash);
    const Json mined = onChain("eth_getTransactionByHash", hash);
    const Json receipt = onChain("eth_getTransactionReceipt", hash);
    EXPECT_EQ(mined["type"], c.type);
    EXPECT_EQ(mined["value"], "0x3e8");
    const Json block = page("eth_getBlockByNumber", {receipt["blockNumber"], false});
    const U256 baseFee = quantityOf(block["result"]["baseFeePerGas"]);
    if (c.fields.empty()) {
      const U256 tip = quantityOf(page("eth_maxPriorityFeePerGas", Json::array())["result"]);
      EXPECT_EQ(quantityOf(mined["maxPriorityFeePerGas"]), tip);
      // Set from the block before, whose base fee is at most an eighth above this one's.
      EXPECT_GE(quantityOf(mined["maxFeePerGas"]), baseFee + tip);
      EXPECT_LE(quantityOf(mined["maxFeePerGas"]), baseFee * 3 + tip);
      EXPECT_EQ(quantityOf(receipt["effectiveGasPrice"]), baseFee + tip);
    } else if (!c.fields.contains("maxFeePerGas")) {
      const U256 price = c.fields.contains("gasPrice")
                             ? quantityOf(c.fields["gasPrice"])
                             : quantityOf(page("eth_gasPrice", Json::array())["result"]);
      EXPECT_EQ(quantityOf(mined["gasPrice"]), price);
      EXPECT_EQ(quantityOf(receipt["effectiveGasPrice"]), price);
    } else {
      EXPECT_EQ(mined["maxFeePerGas"], c.fields["maxFeePerGas"]);
      EXPECT_EQ(mined["maxPriorityFeePerGas"], c.fields["maxPriorityFeePerGas"]);
      // Well under the max fee: the base fee and the tip, to the wei.
      EXPECT_EQ(quantityOf(receipt["effectiveGasPrice"]),
                baseFee + quantityOf(c.fields["maxPriorityFeePerGas"]));
    }
  }
}

}  // namespace
}  // namespace velkor::test
