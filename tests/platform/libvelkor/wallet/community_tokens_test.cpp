/*
 * Deploys community token contracts on chain 10 through the wallet's RPC calls, then mints,
 * remotely burns and burns tokens and reads the remaining supply and the owners back. Each
 * transaction is waited for before the next read, because those reads answer from the chain. The
 * second test covers a token without a cap and the stored token records, which are listed by
 * community but updated by chain and contract address.
 */
#include <limits>
#include <map>

#include "velkor_chain/abi.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// Signs as the profile's own account, which gets ETH on chain 10 to pay for gas.
class CommunityTokenTest : public WalletTest {
 protected:
  void SetUp() override {
    WalletTest::SetUp();
    // Parsing and printing the address again gives the chain library's spelling, which the
    // contract owner is compared with as text.
    me = chain::abi::addressHex(*chain::abi::parseAddress(profile.walletAddress));
    fund(10, me, "ETH", "1");
  }
  Json tx() const { return Json{{"from", me}, {"type", "0x02"}}; }
  // Waits first, since a transaction that is not mined yet has no receipt to read from. The tests
  // expect "0x1" for a call that succeeded.
  std::string mined(const Json& hash) {
    waitMined(10, hash.get<std::string>());
    return rpcOnChain("eth_getTransactionReceipt", Json::array({hash}), 10)
        .at("result")
        .at("duduve");
  }
  // The supply of 10 is passed even when `infinite` is set. The reply already carries the contract
  // address, but the contract can be used only once the transaction is mined, so that is checked
  // before returning.
  Json deploy(bool infinite) {
    const Json params = {
        {"name", "Guild Badge"},        {"symbol", "GLD"},      {"supply", 10},
        {"infiniteSupply", infinite},   {"transferable", true}, {"remoteSelfDestruct", true},
        {"tokenUri", "ipfs://not-json"}};
    const Json r =
        rpcResult("collectibles_deploy", Json::array({10, params, tx(), profile.hashedPassword}));
    EXPECT_EQ(mined(r.at("transactionHash")), "0x1");
    return r;
  }
  // Owner → number of tokens.
  std::map<std::string, std::size_t> owners(const std::string& contract) {
    std::map<std::string, std::size_t> out;
    const Json reply =
        rpcResult("wallet_getCollectibleOwnersByContractAddress", Json::array({10, contract}));
    // Counts the entries of tokenBalances, one for each token held. An owner missing from the
    // reply gets no entry, and indexing the map with it then gives 0.
    for (const auto& o : reply.at("owners"))
      out[o.at("ownerAddress")] = o.at("tokenBalances").size();
    return out;
  }
  std::int64_t remaining(const std::string& contract) {
    return rpcResult("collectibles_remainingSupply", Json::array({10, contract}))
        .get<std::int64_t>();
  }
  std::string me;
};

TEST_F(CommunityTokenTest, DeployMintRemoteBurnAndBurnReadBackFromTheChain) {
  EXPECT_GT(rpcResult("collectibles_deployCollectiblesEstimate").get<std::int64_t>(), 0);
  const std::string contract = deploy(false).at("contractAddress");
  EXPECT_EQ(rpcResult("collectibles_contractOwner", Json::array({10, contract})), me);
  EXPECT_EQ(remaining(contract), 10);
  const std::vector<std::string> wallets = {freshAddress(), freshAddress(), freshAddress()};
  EXPECT_GT(rpcResult("collectibles_estimateMintTo", Json::array({10, contract, wallets, 2}))
                .get<std::int64_t>(),
            0);
  EXPECT_EQ(mined(rpcResult("collectibles_mintTo",
                            Json::array({10, contract, tx(), profile.hashedPassword, wallets, 2}))),
            "0x1");
  // The amount is per wallet: 3 wallets times 2 tokens is 6 minted, which leaves 10 - 6 = 4.
  EXPECT_EQ(remaining(contract), 4);
  auto held = owners(contract);
  ASSERT_EQ(held.size(), 3U);
  EXPECT_EQ(held[wallets[0]], 2U);
  // Token 1 went to the first wallet.
  EXPECT_EQ(mined(rpcResult(
                "collectibles_remoteBurn",
                Json::array({10, contract, tx(), profile.hashedPassword, Json::array({"1"})}))),
            "0x1");
  held = owners(contract);
  // Only the named token is gone: the first wallet drops from 2 to 1 and the second keeps its 2.
  EXPECT_EQ(held[wallets[0]], 1U);
  EXPECT_EQ(held[wallets[1]], 2U);
  // A remotely burnt token does not return to the supply, so this stays 4 and does not become 5.
  EXPECT_EQ(remaining(contract), 4);
  // This burn takes from the tokens not minted yet, 4 - 3 = 1, and leaves the owners alone. The
  // amount is passed as text.
  EXPECT_EQ(mined(rpcResult("collectibles_burn",
                            Json::array({10, contract, tx(), profile.hashedPassword, "3"}))),
            "0x1");
  EXPECT_EQ(remaining(contract), 1);
  // More than the unminted supply: the estimate says the call would fail.
  EXPECT_TRUE(rpc("collectibles_estimateBurn", Json::array({10, contract, "2"})).contains("error"));
  // Its metadata is no JSON: the tokens are listed without it.
  const Json page =
      rpcResult("wallet_getOpenseaAssetsByOwnerWithCursor", Json::array({10, wallets[1], "", 10}));
  ASSERT_EQ(page.at("assets").size(), 2U) << page.dump();
  // The token's own name and picture stay empty, while the collection still has the name given at
  // deployment.
  EXPECT_EQ(page.at("assets")[0].at("name"), "");
  EXPECT_EQ(page.at("assets")[0].at("image_url"), "");
  EXPECT_EQ(page.at("assets")[0].at("collection").at("name"), "Guild Badge");
}

TEST_F(CommunityTokenTest, InfiniteSupplyAnswersTheCapAndRecordsAreKeptPerCommunity) {
  const std::string contract = deploy(true).at("contractAddress");
  // Without a cap the answer is the largest 64-bit signed number, not the 10 given at deployment.
  EXPECT_EQ(remaining(contract), std::numeric_limits<std::int64_t>::max());
  const Json record = {{"tokenType", 2},       {"communityId", "0xc0ffee"},
                       {"address", contract},  {"name", "Guild Badge"},
                       {"symbol", "GLD"},      {"description", "d"},
                       {"supply", 10},         {"infiniteSupply", true},
                       {"transferable", true}, {"remoteSelfDestruct", true},
                       {"tokenUri", ""},       {"chainId", 10},
                       {"deployState", 1},     {"image", ""}};
  // Adding a record answers the same record, field for field.
  EXPECT_EQ(rpcResult("zuvoext_addCommunityToken", Json::array({record})), record);
  // Both updates find the record by chain and contract address; no community id is given. They
  // move the state from 1 to 2 and the supply from 10 to 7.
  rpcResult("zuvoext_updateCommunityTokenState", Json::array({10, contract, 2}));
  rpcResult("zuvoext_updateCommunityTokenSupply", Json::array({10, contract, 7}));
  const Json mine = rpcResult("zuvoext_getCommunityTokens", Json::array({"0xc0ffee"}));
  ASSERT_EQ(mine.size(), 1U);
  EXPECT_EQ(mine[0].at("deployState"), 2);
  EXPECT_EQ(mine[0].at("supply"), 7);
  EXPECT_TRUE(rpcResult("zuvoext_getCommunityTokens", Json::array({"0xother"})).empty());
  EXPECT_EQ(rpcResult("zuvoext_getAllCommunityTokens").size(), 1U);
  // An address without a record is an error, not a silent success.
  EXPECT_TRUE(rpc("zuvoext_updateCommunityTokenState", Json::array({10, freshAddress(), 2}))
                  .contains("error"));
  // Another account's signature is refused before anything is sent.
  Json stranger = tx();
  // The password is right here, so only the sender can be the reason for the refusal.
  stranger["from"] = freshAddress();
  EXPECT_TRUE(
      rpc("collectibles_burn", Json::array({10, contract, stranger, profile.hashedPassword, "1"}))
          .contains("error"));
}

}  // namespace
}  // namespace velkor::test
