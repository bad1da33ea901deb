/*
 * Mints collectibles on the test chains and checks that the wallet calls read them back: in pages,
 * singly, filtered by contract and with their owners' balances, and that bad input is refused.
 * mint creates tokens through a testing call, and its reply carries the contract address the tests
 * then look for in the answers. Owners are fresh addresses, so tokens minted for others do not
 * disturb the counts.
 */
#include <filesystem>
#include <random>
#include <set>

#include "libvelkor_testing.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// Returns a value, so it can only use EXPECT; a failed mint is reported and the test goes on. A
// reply without "error" reads as "?" and fails as well.
Json mint(std::int64_t chainId, const Json& request) {
  const Json reply = takeJson(VelkorTestMintCollectible(chainId, request.dump().c_str()));
  EXPECT_EQ(reply.value("error", std::string("?")), "") << reply.dump();
  return reply;
}

// The shift leaves 63 bits, so the id is at most 9223372036854775807. The seed differs from run to
// run.
std::string randomId() {
  static std::mt19937_64 rng(std::random_device{}());
  return std::to_string(rng() >> 1);
}

TEST_F(WalletTest, TwoHundredFiftyCollectiblesComeInPagesOfAHundredWithTheirCollection) {
  const std::string owner = freshAddress();
  const Json minted = mint(10, {{"standard", "erc721"}, {"to", owner}, {"count", 250}});
  const std::string contract = minted.at("contractAddress");
  std::set<std::string> ids;
  std::string cursor;
  std::vector<std::size_t> sizes;
  // Three pages are enough; the fourth round bounds the loop should "next" never become empty, and
  // an extra page would show up in sizes.
  for (int i = 0; i < 4; ++i) {
    const Json page = rpcResult("wallet_getOpenseaAssetsByOwnerWithCursor",
                                Json::array({10, owner, cursor, 100}));
    // Each page names the cursor it was asked with, which is empty for the first.
    EXPECT_EQ(page.at("previous"), cursor);
    sizes.push_back(page.at("assets").size());
    for (const auto& a : page.at("assets")) {
      ids.insert(a.at("token_id").get<std::string>());
      EXPECT_EQ(a.at("asset_contract").at("address"), contract);
      EXPECT_EQ(a.at("collection").at("name"), "Local Looms");
      EXPECT_FALSE(a.at("collection").at("slug").get<std::string>().empty());
    }
    cursor = page.at("next");
    if (cursor.empty()) break;
  }
  EXPECT_EQ(sizes, (std::vector<std::size_t>{100, 100, 50}));
  // The set drops repeats, so 250 ids prove that no token came twice in place of another, which
  // the page sizes alone would not show.
  EXPECT_EQ(ids.size(), 250U);
  // One token in full: metadata from the chain, our own picture, the three trait kinds.
  const Json one = rpcResult(
      "wallet_getOpenseaAssetsByNFTUniqueID",
      Json::array(
          {10, Json::array({{{"contractAddress", contract}, {"tokenID", *ids.begin()}}}), 200}));
  ASSERT_EQ(one.at("assets").size(), 1U) << one.dump();
  const Json& a = one.at("assets")[0];
  // The first id in text order, not by number; any of the 250 would do.
  EXPECT_EQ(a.at("name"), "Local Looms #" + *ids.begin());
  EXPECT_EQ(a.at("token_id"), *ids.begin());
  ASSERT_EQ(a.at("traits").size(), 3U) << a.dump();
  EXPECT_EQ(a.at("traits")[2].at("display_type"), "number");
  const std::string image = a.at("image_url");
  // Finding the prefix at 0 means the text starts with it. It is 7 characters long, so substr(7)
  // below leaves the plain path.
  ASSERT_EQ(image.rfind("file://", 0), 0U) << image;
  EXPECT_TRUE(std::filesystem::exists(image.substr(7)));
  EXPECT_NE(image.find(*ids.begin() + ".png"), std::string::npos)
      << "named by the stand-in: " << image;
  // The contract filter: only what the account holds of the contracts named.
  const Json filtered = rpcResult("wallet_getOpenseaAssetsByOwnerAndContractAddressWithCursor",
                                  Json::array({10, owner, Json::array({freshAddress()}), "", 100}));
  // The owner holds 250 tokens, but none of the fresh address passed as the contract.
  EXPECT_TRUE(filtered.at("assets").empty());
  EXPECT_EQ(filtered.at("next"), "");
}

TEST_F(WalletTest, AnErc1155BalanceAboveTwoToTheSixtyFourReadsBackExactly) {
  const std::string owner = freshAddress();
  const std::string other = freshAddress();
  const std::string id = randomId();
  // Kept as decimal text throughout, since the value is 64 times 2^64 and no 64-bit integer holds
  // it.
  const std::string big = "1180591620717411303424";  // 2^70
  const Json minted =
      mint(1, {{"standard", "erc1155"}, {"to", owner}, {"tokenId", id}, {"amount", big}});
  // The same id for a second owner. Its balance is later looked up under the first mint's
  // contract, so both mints must land on one contract.
  mint(1, {{"standard", "erc1155"}, {"to", other}, {"tokenId", id}, {"amount", "3"}});
  const std::string contract = minted.at("contractAddress");
  const Json owners =
      rpcResult("wallet_getCollectibleOwnersByContractAddress", Json::array({1, contract}));
  EXPECT_EQ(owners.at("contractAddress"), contract);
  std::map<std::string, std::string> found;
  for (const auto& o : owners.at("owners")) {
    for (const auto& t : o.at("tokenBalances")) {
      // Other token ids of the contract are passed over. An owner that is missing reads as an
      // empty string below and fails the comparison.
      if (t.at("tokenId") == id) found[o.at("ownerAddress")] = t.at("balance");
    }
  }
  EXPECT_EQ(found[owner], big);
  EXPECT_EQ(found[other], "3");
  const Json page =
      rpcResult("wallet_getOpenseaAssetsByOwnerWithCursor", Json::array({1, owner, "", 10}));
  // One asset per token id, however large the balance.
  ASSERT_EQ(page.at("assets").size(), 1U) << page.dump();
  EXPECT_EQ(page.at("assets")[0].at("token_id"), id);
  EXPECT_EQ(page.at("assets")[0].at("asset_contract").at("address"), contract);
  EXPECT_EQ(page.at("assets")[0].at("name"), "Local Shards #" + id);
}

TEST_F(WalletTest, CollectibleCallsRefuseBadInput) {
  // Each row spoils one value: an owner that is no address, an unknown cursor, a negative limit, a
  // negative token id, and an address that is too short.
  const struct {
    const char* method;
    Json params;
  } cases[] = {
      {"wallet_getOpenseaAssetsByOwnerWithCursor", Json::array({10, "nobody", "", 10})},
      {"wallet_getOpenseaAssetsByOwnerWithCursor", Json::array({10, freshAddress(), "x1", 10})},
      {"wallet_getOpenseaAssetsByOwnerWithCursor", Json::array({10, freshAddress(), "", -1})},
      {"wallet_getOpenseaAssetsByNFTUniqueID",
       Json::array(
           {10, Json::array({{{"contractAddress", freshAddress()}, {"tokenID", "-1"}}}), 10})},
      {"wallet_getCollectibleOwnersByContractAddress", Json::array({10, "0x12"})},
  };
  for (const auto& c : cases) {
    const Json reply = rpc(c.method, c.params);
    EXPECT_TRUE(reply.contains("error"))
        << c.method << " " << c.params.dump() << " " << reply.dump();
  }
}

}  // namespace
}  // namespace velkor::test
