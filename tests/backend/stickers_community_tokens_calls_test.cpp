// What the sticker and community-token calls send (exact decimal amounts,
// passwords only hashed), and how their failures come back.
#include "backend/call_forms.h"
#include "backend/community_tokens/community_tokens.h"
#include "backend/stickers/stickers.h"
#include "calls_table.h"

namespace velkor::backend {
namespace {

using test::CallCase;

const Json kTx = Json::parse(R"({"from":"0xa1","gas":"0x1"})");
const std::string kTxText = R"({"from":"0xa1","gas":"0x1"})";
const std::string kHashed = hashPassword("secret");
const Json kDeployment = Json::parse(
    R"({"name":"Badge","symbol":"BDG","supply":10,"infiniteSupply":false,"transferable":true,)"
    R"("remoteSelfDestruct":true,"tokenUri":"ipfs://x"})");

codecs::Address buyer() {
  codecs::Address address{};
  address[0] = 0xAB;
  address[19] = 0x0F;
  return address;
}

const CallCase kCases[] = {
    {"market", [] { return stickers::market(1); }, "stickers_market", "[1]"},
    {"pending", [] { return stickers::pending(); }, "stickers_pending", "[]"},
    {"installed", [] { return stickers::installed(); }, "stickers_installed", "[]"},
    {"install", [] { return stickers::install(1, "7"); }, "stickers_install", R"([1,"7"])"},
    {"uninstall", [] { return stickers::uninstall("7"); }, "stickers_uninstall", R"(["7"])"},
    {"recent", [] { return stickers::recent(); }, "stickers_recent", "[]"},
    {"addRecent", [] { return stickers::addRecent("7", "0xhash"); }, "stickers_addRecent",
     R"(["7","0xhash"])"},
    {"stickerMarketAddress", [] { return stickers::stickerMarketAddress(1); },
     "stickers_stickerMarketAddress", "[1]"},
    {"buyEstimateWritesLowerCaseAddress", [] { return stickers::buyEstimate(1, buyer(), "7"); },
     "stickers_buyEstimate", R"([1,"0xab0000000000000000000000000000000000000f","7"])"},
    {"buyEstimateForZeroAddress", [] { return stickers::buyEstimate(1, codecs::Address{}, "7"); },
     "stickers_buyEstimate", R"([1,"0x0000000000000000000000000000000000000000","7"])"},
    {"buySendsOnlyTheHash", [] { return stickers::buy(1, kTx, "7", "secret"); }, "stickers_buy",
     R"([1,)" + kTxText + R"(,"7",")" + kHashed + R"("])"},
    {"removePending", [] { return stickers::removePending("7"); }, "stickers_removePending",
     R"(["7"])"},

    {"deployCollectibles",
     [] { return community_tokens::deployCollectibles(5, kDeployment, kTx, "secret"); },
     "collectibles_deploy",
     "[5," + kDeployment.dump() + "," + kTxText + R"(,")" + kHashed + R"("])"},
    {"deployCollectiblesEstimate", [] { return community_tokens::deployCollectiblesEstimate(); },
     "collectibles_deployCollectiblesEstimate", "[]"},
    {"getCommunityTokens", [] { return community_tokens::getCommunityTokens("0xc0"); },
     "zuvoext_getCommunityTokens", R"(["0xc0"])"},
    {"getAllCommunityTokens", [] { return community_tokens::getAllCommunityTokens(); },
     "zuvoext_getAllCommunityTokens", "[]"},
    {"addCommunityToken",
     [] {
       return community_tokens::addCommunityToken(
           Json::parse(R"({"tokenType":2,"communityId":"0xc0"})"));
     },
     "zuvoext_addCommunityToken", R"([{"tokenType":2,"communityId":"0xc0"}])"},
    {"updateCommunityTokenStateSendsNumber",
     [] {
       return community_tokens::updateCommunityTokenState(5, "0xt", codecs::DeployState::Deployed);
     },
     "zuvoext_updateCommunityTokenState", R"([5,"0xt",2])"},
    {"updateCommunityTokenSupply",
     [] { return community_tokens::updateCommunityTokenSupply(5, "0xt", 100); },
     "zuvoext_updateCommunityTokenSupply", R"([5,"0xt",100])"},
    {"mintTo",
     [] {
       return community_tokens::mintTo(5, "0xt", kTx, "secret", {"0xw1", "0xw2"}, 3);
     },
     "collectibles_mintTo",
     R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(",["0xw1","0xw2"],3])"},
    {"estimateMintTo", [] { return community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, 1); },
     "collectibles_estimateMintTo", R"([5,"0xt",["0xw1"],1])"},
    {"mintToLargestJsonInteger",
     [] {
       return community_tokens::mintTo(5, "0xt", kTx, "secret", {"0xw1"},
                                       std::numeric_limits<std::uint64_t>::max());
     },
     "collectibles_mintTo",
     R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(",["0xw1"],18446744073709551615])"},
    {"estimateMintToAbove2To63",
     [] { return community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, codecs::UInt256(1) << 63); },
     "collectibles_estimateMintTo", R"([5,"0xt",["0xw1"],9223372036854775808])"},
    {"remoteBurnSendsDecimalTexts",
     [] {
       return community_tokens::remoteBurn(
           5, "0xt", kTx, "secret",
           {codecs::UInt256(1), codecs::UInt256(300), ~codecs::UInt256(0)});
     },
     "collectibles_remoteBurn",
     R"([5,"0xt",)" + kTxText + R"(,")" + kHashed +
         R"(",["1","300","115792089237316195423570985008687907853269984665640564039457584007913129639935"]])"},
    {"estimateRemoteBurn", [] { return community_tokens::estimateRemoteBurn(5, "0xt", {}); },
     "collectibles_estimateRemoteBurn", R"([5,"0xt",[]])"},
    {"burnZero", [] { return community_tokens::burn(5, "0xt", kTx, "secret", 0); },
     "collectibles_burn", R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(","0"])"},
    {"estimateBurnLargestSigned64",
     [] {
       return community_tokens::estimateBurn(5, "0xt", std::numeric_limits<std::int64_t>::max());
     },
     "collectibles_estimateBurn", R"([5,"0xt","9223372036854775807"])"},
    {"burnAbove2To63IsExact",
     [] { return community_tokens::burn(5, "0xt", kTx, "secret", (codecs::UInt256(1) << 63) + 1); },
     "collectibles_burn",
     R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(","9223372036854775809"])"},
    {"estimateBurnAbove2To64IsExact",
     [] {
       return community_tokens::estimateBurn(
           5, "0xt", *codecs::parseDecimalUInt256("1100000000000000000000"));
     },
     "collectibles_estimateBurn", R"([5,"0xt","1100000000000000000000"])"},
    {"estimateBurnLargest",
     [] { return community_tokens::estimateBurn(5, "0xt", ~codecs::UInt256(0)); },
     "collectibles_estimateBurn",
     R"([5,"0xt","115792089237316195423570985008687907853269984665640564039457584007913129639935"])"},
    {"contractOwner", [] { return community_tokens::contractOwner(5, "0xt"); },
     "collectibles_contractOwner", R"([5,"0xt"])"},
    {"remainingSupply", [] { return community_tokens::remainingSupply(5, "0xt"); },
     "collectibles_remainingSupply", R"([5,"0xt"])"},
};

class StickerCommunityTokenCallsTest : public test::CallTableTest {};

TEST_P(StickerCommunityTokenCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(StickerCommunityTokenCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

INSTANTIATE_TEST_SUITE_P(StickersCommunityTokens, StickerCommunityTokenCallsTest,
                         ::testing::ValuesIn(kCases), test::caseName);

class BurnAmountTest : public test::StandInTest {};

TEST_F(BurnAmountTest, NegativeAmountRaisesWithoutARequest) {
  EXPECT_THROW((void)community_tokens::burn(5, "0xt", kTx, "secret", -1), std::invalid_argument);
  EXPECT_THROW((void)community_tokens::estimateBurn(5, "0xt", -5), std::invalid_argument);
  EXPECT_TRUE(calls().empty());
}

class MintAmountTest : public test::StandInTest {};

// A JSON integer stops at 2^64 - 1: a larger amount is refused, never cut or
// wrapped, and nothing goes out.
TEST_F(MintAmountTest, AmountAbove2To64IsRefusedWithoutARequest) {
  const codecs::UInt256 tooLarge = codecs::UInt256(1) << 64;
  const std::function<void()> refused[] = {
      [&] { (void)community_tokens::mintTo(5, "0xt", kTx, "secret", {"0xw1"}, tooLarge); },
      [&] { (void)community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, tooLarge); },
      [&] { (void)community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, ~codecs::UInt256(0)); },
  };
  for (const auto& call : refused) {
    try {
      call();
      ADD_FAILURE() << "an amount of 2^64 or more was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("amount too large: ")) << e.what();
    }
  }
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend
