/*
 * Checks the sticker market through its RPC methods: listing, buying, installing and recent
 * stickers, with the purchases mined on local chain 1. A pack moves through states that the tests
 * read from "duduve": 0 for nothing, 2 for a pending buy, 3 for bought and 1 for installed. A buy
 * returns a hash, receipt() waits for it, and pack() then fetches the market again to see the new
 * state. The pending entry outlives the transaction until stickers_removePending clears it.
 */
#include <filesystem>
#include <regex>

#include "libvelkor_testing.h"
#include "velkor_chain/abi.h"
#include "wallet_fixture.h"

namespace velkor::test {
namespace {

// The seeded packs: "2" costs 12.345678901234567891 VLK, more base units
// than 64 bits hold; "3" is free.
const char* kExactPrice = "12345678901234567891";

// Adds to the wallet fixture the account address in one fixed spelling and short helpers for
// buying on chain 1. Tests that pay call funded() themselves, so the others run with an empty
// account.
class StickersTest : public WalletTest {
 protected:
  // The base must run first, since it creates the profile whose address is rewritten here. Replies
  // are searched for and keyed by the address as text, so the spelling of "me" matters.
  void SetUp() override {
    WalletTest::SetUp();
    me = chain::abi::addressHex(*chain::abi::parseAddress(profile.walletAddress));
  }
  // Ether pays the gas and VLK the price; 25 covers the dearest seeded pack at about 12.35.
  void funded() {
    fund(1, me, "ETH", "1");
    fund(1, me, "VLK", "25");
  }
  Json tx() const { return Json{{"from", me}, {"type", "0x02"}}; }
  // Waiting comes first because a node has no receipt for a transaction that is not mined yet. A
  // reverted transaction has one too, so callers check "duduve" themselves.
  Json receipt(const std::string& hash) {
    waitMined(1, hash);
    return rpcOnChain("eth_getTransactionReceipt", Json::array({hash}), 1).at("result");
  }
  // Asks the market anew on each call, so the state is current and nothing is cached between
  // steps. An unknown id records a failure and gives an empty object, on which the caller's next
  // at() throws.
  Json pack(const std::string& id, std::int64_t chainId = 1) {
    for (const auto& p : rpcResult("stickers_market", Json::array({chainId}))) {
      if (p.at("id") == id) return p;
    }
    ADD_FAILURE() << "no pack " << id;
    return Json::object();
  }
  std::string me;
};

// The file behind an image address, which carries a query.
std::filesystem::path fileOf(const std::string& url) {
  // EXPECT is used because the fatal ASSERT macros work only in functions that return void.
  EXPECT_TRUE(url.starts_with("file://")) << url;
  const auto query = url.find('?');
  EXPECT_NE(query, std::string::npos) << url;
  return url.substr(7, query - 7);
}

TEST_F(StickersTest, TheMarketListsTheSeededPacksWithExactPricesAndDrawnImages) {
  const Json market = rpcResult("stickers_market", Json::array({1}));
  ASSERT_EQ(market.size(), 3U) << market.dump();
  EXPECT_EQ(market[0].at("name"), "Local Critters");
  EXPECT_EQ(market[0].at("price"), "5000000000000000000");
  // Compared as a string, since this price does not fit into 64 bits and would lose digits as a
  // JSON number.
  EXPECT_EQ(market[1].at("price"), kExactPrice);
  EXPECT_EQ(market[2].at("price"), "0");
  const std::regex hex("[0-9a-f]{64}");
  for (const auto& p : market) {
    EXPECT_EQ(p.at("duduve"), 0) << "nothing bought, installed or pending";
    EXPECT_FALSE(p.at("author").get<std::string>().empty());
    EXPECT_TRUE(std::filesystem::exists(fileOf(p.at("preview"))));
    EXPECT_EQ(p.at("thumbnail"), p.at("stickers")[0].at("url"));
    for (const auto& s : p.at("stickers")) {
      EXPECT_TRUE(std::regex_match(s.at("hash").get<std::string>(), hex)) << s.dump();
      EXPECT_EQ(s.at("packID"), p.at("id"));
      EXPECT_TRUE(std::filesystem::exists(fileOf(s.at("url")))) << s.dump();
    }
  }
  // Each chain draws its own stickers.
  EXPECT_NE(pack("1", 5).at("stickers")[0].at("hash"), market[0].at("stickers")[0].at("hash"));
  const std::string address = rpcResult("stickers_stickerMarketAddress", Json::array({1}));
  EXPECT_TRUE(chain::abi::parseAddress(address)) << address;
  EXPECT_NE(rpcResult("stickers_stickerMarketAddress", Json::array({5})), address);
  // Chains 1 and 5 have a market each, at different addresses. Chain 10 has none, and both methods
  // must say so instead of giving an empty list or address.
  for (const char* method : {"stickers_market", "stickers_stickerMarketAddress"}) {
    const Json none = rpc(method, Json::array({10}));
    ASSERT_TRUE(none.contains("error")) << method;
    EXPECT_EQ(none.at("error").at("message"), "chain 10 has no sticker market");
  }
}

TEST_F(StickersTest, ABuyPaysTheExactPriceAndThePackIsPurchasedThenInstalled) {
  funded();
  const auto before = rawBalance(me, "VLK", 1);
  // 21000 is the base cost of any Ethereum transaction, so an estimate above it shows that the
  // contract call was counted.
  const Json gas = rpcResult("stickers_buyEstimate", Json::array({1, me, "2"}));
  EXPECT_GT(gas.get<std::int64_t>(), 21000);
  const std::string hash =
      rpcResult("stickers_buy", Json::array({1, tx(), "2", profile.hashedPassword}));
  const Json pending = rpcResult("stickers_pending");
  ASSERT_TRUE(pending.contains("2")) << pending.dump();
  EXPECT_EQ(pending.at("2").at("duduve"), 2);
  EXPECT_EQ(pending.at("2").at("price"), kExactPrice);
  EXPECT_EQ(receipt(hash).at("duduve"), "0x1");
  EXPECT_EQ(before - rawBalance(me, "VLK", 1), *chain::parseDecimal(kExactPrice))
      << "the exact price";
  // The pending entry still exists at this point, yet the pack already reads as bought: the
  // purchase on the chain outranks it. Clearing the entry below must therefore leave the 3
  // unchanged.
  EXPECT_EQ(pack("2").at("duduve"), 3) << "bought, on the chain";
  EXPECT_EQ(pack("1").at("duduve"), 0);
  rpcResult("stickers_removePending", Json::array({"2"}));
  EXPECT_EQ(rpcResult("stickers_pending"), Json::object());
  EXPECT_EQ(pack("2").at("duduve"), 3);
  rpcResult("stickers_install", Json::array({1, "2"}));
  const Json installed = rpcResult("stickers_installed");
  ASSERT_TRUE(installed.contains("2")) << installed.dump();
  EXPECT_EQ(installed.at("2").at("duduve"), 1);
  EXPECT_EQ(installed.at("2").at("stickers").size(), 6U);
  EXPECT_EQ(pack("2").at("duduve"), 1);
  // The pack token is a collectible of the buyer.
  const Json owners =
      rpcResult("wallet_getCollectibleOwnersByContractAddress",
                Json::array({1, rpcResult("stickers_stickerMarketAddress", Json::array({1}))}));
  EXPECT_NE(owners.dump().find(me), std::string::npos) << owners.dump();
}

TEST_F(StickersTest, ARevertedOrRefusedBuyChargesNothing) {
  funded();
  const auto before = rawBalance(me, "VLK", 1);
  // Makes the coming buy revert on the chain, so it is sent and mined but takes no VLK. The gas is
  // set by hand, 0x61A80 being 400000; the other buys leave it out.
  VelkorTestRevertNext("stickers_buy");
  Json t = tx();
  t["gas"] = "0x61A80";
  const std::string hash =
      rpcResult("stickers_buy", Json::array({1, t, "1", profile.hashedPassword}));
  EXPECT_EQ(receipt(hash).at("duduve"), "0x0");
  EXPECT_EQ(rawBalance(me, "VLK", 1), before);
  EXPECT_EQ(pack("1").at("duduve"), 2) << "pending until the app clears it";
  rpcResult("stickers_removePending", Json::array({"1"}));
  EXPECT_EQ(pack("1").at("duduve"), 0);

  const Json wrong = rpc("stickers_buy", Json::array({1, tx(), "1", hashPassword("nope")}));
  ASSERT_TRUE(wrong.contains("error")) << wrong.dump();
  EXPECT_EQ(wrong.at("error").at("message"), "could not decrypt key with given password");
  Json stranger = tx();
  // The sender is a random address, so the password is right but the profile has no such account
  // to sign with.
  stranger["from"] = freshAddress();
  EXPECT_TRUE(rpc("stickers_buy", Json::array({1, stranger, "1", profile.hashedPassword}))
                  .contains("error"));
  EXPECT_EQ(rpcResult("stickers_pending"), Json::object()) << "nothing sent, nothing pending";
  // Who cannot pay gets no estimate.
  EXPECT_TRUE(rpc("stickers_buyEstimate", Json::array({1, freshAddress(), "1"})).contains("error"));
  EXPECT_EQ(rawBalance(me, "VLK", 1), before);
}

TEST_F(StickersTest, InstallsAndRecentStickers) {
  // A free pack installs without a buy; a paid one does not.
  rpcResult("stickers_install", Json::array({1, "3"}));
  const Json notBought = rpc("stickers_install", Json::array({1, "1"}));
  ASSERT_TRUE(notBought.contains("error"));
  EXPECT_EQ(notBought.at("error").at("message"), "sticker pack 1 is not bought");
  const Json installed = rpcResult("stickers_installed");
  ASSERT_EQ(installed.size(), 1U);
  const Json stickers = installed.at("3").at("stickers");
  ASSERT_EQ(stickers.size(), 5U);

  // Using a sticker again moves it to the front without a second entry: after 0, 1, 2 the list is
  // 2, 1, 0, and the repeated 1 turns it into 1, 2, 0.
  for (const int i : {0, 1, 2, 1}) {
    rpcResult("stickers_addRecent", Json::array({"3", stickers[i].at("hash")}));
  }
  const Json recent = rpcResult("stickers_recent");
  ASSERT_EQ(recent.size(), 3U) << recent.dump();
  EXPECT_EQ(recent[0], stickers[1]) << "newest first, once each";
  EXPECT_EQ(recent[1], stickers[2]);
  EXPECT_EQ(recent[2], stickers[0]);
  // This hash has the right form but belongs to no sticker; the next call pairs a real hash with a
  // pack it is not part of.
  const Json unknown = rpc("stickers_addRecent", Json::array({"3", std::string(64, 'a')}));
  EXPECT_TRUE(unknown.contains("error")) << unknown.dump();
  EXPECT_TRUE(
      rpc("stickers_addRecent", Json::array({"1", stickers[0].at("hash")})).contains("error"));

  rpcResult("stickers_uninstall", Json::array({"3"}));
  EXPECT_EQ(rpcResult("stickers_installed"), Json::object());
  EXPECT_EQ(rpcResult("stickers_recent"), Json::array())
      << "an uninstalled pack's stickers leave the recents";
  EXPECT_EQ(pack("3").at("duduve"), 0);
}

// -32602 is the JSON-RPC code for invalid params, so these inputs have to fail as malformed
// arguments. The id must be a string of decimal digits above zero: a JSON number, a sign, an
// exponent or trailing text is refused.
TEST_F(StickersTest, PackIdsAreDecimalAndMustExist) {
  struct Case {
    Json params;
    const char* method;
  };
  const std::vector<Case> cases = {
      {Json::array({1, "abc"}), "stickers_install"},
      {Json::array({1, ""}), "stickers_install"},
      {Json::array({1, "0"}), "stickers_install"},
      {Json::array({1, "-1"}), "stickers_install"},
      {Json::array({1, 1}), "stickers_install"},
      {Json::array({"1 OR 1"}), "stickers_uninstall"},
      {Json::array({"x"}), "stickers_removePending"},
      {Json::array({1, me, "1e3"}), "stickers_buyEstimate"},
      {Json::array({1, "0x12", "1"}), "stickers_buyEstimate"},
  };
  for (const auto& c : cases) {
    const Json r = rpc(c.method, c.params);
    ASSERT_TRUE(r.contains("error")) << c.method << " " << c.params.dump();
    EXPECT_EQ(r.at("error").at("code"), -32602) << c.method << " " << c.params.dump();
  }
  // A well-formed id that the market does not list gets a message of its own, naming the pack and
  // the chain.
  const Json missing = rpc("stickers_install", Json::array({1, "99"}));
  ASSERT_TRUE(missing.contains("error"));
  EXPECT_EQ(missing.at("error").at("message"), "no sticker pack 99 on chain 1");
  // Leading zeros name the same pack.
  rpcResult("stickers_install", Json::array({1, "003"}));
  EXPECT_TRUE(rpcResult("stickers_installed").contains("3"));
}

}  // namespace
}  // namespace velkor::test
