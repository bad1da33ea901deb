// What the sticker and community-token calls send (exact decimal amounts,
// passwords only hashed), and how their failures come back.
#include "backend/call_forms.h"
#include "backend/community_tokens/community_tokens.h"
#include "backend/stickers/stickers.h"
#include "calls_table.h"

namespace velkor::backend {
namespace {

using test::CallCase;

// Passed to the calls as a Json object, while kTxText is spliced into the expected params. The two
// must keep the same keys in the same order, or every row that sends a transaction fails. These
// constants must also stay above kCases: objects at namespace scope in one file are initialised
// from top to bottom, and the table builds strings from them.
const Json kTx = Json::parse(R"({"from":"0xa1","gas":"0x1"})");
const std::string kTxText = R"({"from":"0xa1","gas":"0x1"})";
// Computed with hashPassword, so the rows check where the hash stands in params and that the clear
// text "secret" is not sent in its place.
const std::string kHashed = hashPassword("secret");
// The two adjacent raw literals join into one JSON text. The expected params use
// kDeployment.dump(), so a field changed here needs no second edit in the table.
const Json kDeployment = Json::parse(
    R"({"name":"Badge","symbol":"BDG","supply":10,"infiniteSupply":false,"transferable":true,)"
    R"("remoteSelfDestruct":true,"tokenUri":"ipfs://x"})");

// The value-initialised array leaves the middle 18 bytes zero. Byte 0 gives "ab" and byte 19 gives
// "0f", so the text is 0xab, 36 zeros and 0f. This exposes upper-case digits, a reversed byte
// order or a lost leading zero.
codecs::Address buyer() {
  codecs::Address address{};
  address[0] = 0xAB;
  address[19] = 0x0F;
  return address;
}

// Several expected texts are glued together from raw literals, whose closing )" is easily mistaken
// for content. In the buy row the pieces are [1, then the transaction, then ,"7"," then the hash,
// then "]. The transaction thus stands unquoted as an object, while the hash sits inside quotes.
const CallCase kCases[] = {
    {.name = "market",
     .call = [] { return stickers::market(1); },
     .method = "stickers_market",
     .params = "[1]"},
    {.name = "pending",
     .call = [] { return stickers::pending(); },
     .method = "stickers_pending",
     .params = "[]"},
    {.name = "installed",
     .call = [] { return stickers::installed(); },
     .method = "stickers_installed",
     .params = "[]"},
    {.name = "install",
     .call = [] { return stickers::install(1, "7"); },
     .method = "stickers_install",
     .params = R"([1,"7"])"},
    {.name = "uninstall",
     .call = [] { return stickers::uninstall("7"); },
     .method = "stickers_uninstall",
     .params = R"(["7"])"},
    {.name = "recent",
     .call = [] { return stickers::recent(); },
     .method = "stickers_recent",
     .params = "[]"},
    {.name = "addRecent",
     .call = [] { return stickers::addRecent("7", "0xhash"); },
     .method = "stickers_addRecent",
     .params = R"(["7","0xhash"])"},
    {.name = "stickerMarketAddress",
     .call = [] { return stickers::stickerMarketAddress(1); },
     .method = "stickers_stickerMarketAddress",
     .params = "[1]"},
    {.name = "buyEstimateWritesLowerCaseAddress",
     .call = [] { return stickers::buyEstimate(1, buyer(), "7"); },
     .method = "stickers_buyEstimate",
     .params = R"([1,"0xab0000000000000000000000000000000000000f","7"])"},
    {.name = "buyEstimateForZeroAddress",
     .call = [] { return stickers::buyEstimate(1, codecs::Address{}, "7"); },
     .method = "stickers_buyEstimate",
     .params = R"([1,"0x0000000000000000000000000000000000000000","7"])"},
    {.name = "buySendsOnlyTheHash",
     .call = [] { return stickers::buy(1, kTx, "7", "secret"); },
     .method = "stickers_buy",
     .params = R"([1,)" + kTxText + R"(,"7",")" + kHashed + R"("])"},
    {.name = "removePending",
     .call = [] { return stickers::removePending("7"); },
     .method = "stickers_removePending",
     .params = R"(["7"])"},

    {.name = "deployCollectibles",
     .call = [] { return community_tokens::deployCollectibles(5, kDeployment, kTx, "secret"); },
     .method = "collectibles_deploy",
     .params = "[5," + kDeployment.dump() + "," + kTxText + R"(,")" + kHashed + R"("])"},
    {.name = "deployCollectiblesEstimate",
     .call = [] { return community_tokens::deployCollectiblesEstimate(); },
     .method = "collectibles_deployCollectiblesEstimate",
     .params = "[]"},
    {.name = "getCommunityTokens",
     .call = [] { return community_tokens::getCommunityTokens("0xc0"); },
     .method = "zuvoext_getCommunityTokens",
     .params = R"(["0xc0"])"},
    {.name = "getAllCommunityTokens",
     .call = [] { return community_tokens::getAllCommunityTokens(); },
     .method = "zuvoext_getAllCommunityTokens",
     .params = "[]"},
    {.name = "addCommunityToken",
     .call =
         [] {
           return community_tokens::addCommunityToken(
               Json::parse(R"({"tokenType":2,"communityId":"0xc0"})"));
         },
     .method = "zuvoext_addCommunityToken",
     .params = R"([{"tokenType":2,"communityId":"0xc0"}])"},
    {.name = "updateCommunityTokenStateSendsNumber",
     .call =
         [] {
           // The enum goes out as its number, and Deployed must be 2. Reordering DeployState would
           // change the request.
           return community_tokens::updateCommunityTokenState(5, "0xt",
                                                              codecs::DeployState::Deployed);
         },
     .method = "zuvoext_updateCommunityTokenState",
     .params = R"([5,"0xt",2])"},
    {.name = "updateCommunityTokenSupply",
     .call = [] { return community_tokens::updateCommunityTokenSupply(5, "0xt", 100); },
     .method = "zuvoext_updateCommunityTokenSupply",
     .params = R"([5,"0xt",100])"},
    {.name = "mintTo",
     .call =
         [] {
           // The password argument comes out as its hash, ahead of the wallet list. The amount 3
           // is a bare JSON integer, unlike the burn amounts, which are quoted decimal texts.
           return community_tokens::mintTo(5, "0xt", kTx, "secret", {"0xw1", "0xw2"}, 3);
         },
     .method = "collectibles_mintTo",
     .params = R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(",["0xw1","0xw2"],3])"},
    {.name = "estimateMintTo",
     .call = [] { return community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, 1); },
     .method = "collectibles_estimateMintTo",
     .params = R"([5,"0xt",["0xw1"],1])"},
    {.name = "mintToLargestJsonInteger",
     .call =
         [] {
           // This is 2^64 - 1, the largest mint amount accepted; MintAmountTest shows that one
           // more is refused.
           return community_tokens::mintTo(5, "0xt", kTx, "secret", {"0xw1"},
                                           std::numeric_limits<std::uint64_t>::max());
         },
     .method = "collectibles_mintTo",
     .params =
         R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(",["0xw1"],18446744073709551615])"},
    {.name = "estimateMintToAbove2To63",
     .call =
         [] {
           // 1 shifted left by 63 is 9223372036854775808, one past the largest signed 64-bit
           // value. Passing it through a signed type would make it negative.
           return community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, codecs::UInt256(1) << 63);
         },
     .method = "collectibles_estimateMintTo",
     .params = R"([5,"0xt",["0xw1"],9223372036854775808])"},
    {.name = "remoteBurnSendsDecimalTexts",
     .call =
         [] {
           // Each amount becomes a quoted decimal text, in list order. Inverting zero sets all 256
           // bits, giving 2^256 - 1, a 78-digit number far beyond what the mint calls can send as
           // a JSON integer.
           return community_tokens::remoteBurn(
               5, "0xt", kTx, "secret",
               {codecs::UInt256(1), codecs::UInt256(300), ~codecs::UInt256(0)});
         },
     .method = "collectibles_remoteBurn",
     .params =
         R"([5,"0xt",)" + kTxText + R"(,")" + kHashed +
         R"(",["1","300","115792089237316195423570985008687907853269984665640564039457584007913129639935"]])"},
    {.name = "estimateRemoteBurn",
     .call = [] { return community_tokens::estimateRemoteBurn(5, "0xt", {}); },
     .method = "collectibles_estimateRemoteBurn",
     .params = R"([5,"0xt",[]])"},
    {.name = "burnZero",
     .call = [] { return community_tokens::burn(5, "0xt", kTx, "secret", 0); },
     .method = "collectibles_burn",
     .params = R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(","0"])"},
    {.name = "estimateBurnLargestSigned64",
     .call =
         [] {
           // The top of the signed 64-bit range, 2^63 - 1, passed as a built-in integer and not as
           // a UInt256.
           return community_tokens::estimateBurn(5, "0xt",
                                                 std::numeric_limits<std::int64_t>::max());
         },
     .method = "collectibles_estimateBurn",
     .params = R"([5,"0xt","9223372036854775807"])"},
    {.name = "burnAbove2To63IsExact",
     .call =
         [] {
           // A double has 53 bits of precision and would round 2^63 + 1 down to a number ending in
           // 808. The final 9 therefore shows that no floating-point step is involved.
           return community_tokens::burn(5, "0xt", kTx, "secret", (codecs::UInt256(1) << 63) + 1);
         },
     .method = "collectibles_burn",
     .params = R"([5,"0xt",)" + kTxText + R"(,")" + kHashed + R"(","9223372036854775809"])"},
    {.name = "estimateBurnAbove2To64IsExact",
     .call =
         [] {
           // The amount, 1.1 * 10^21, is above 2^64 (about 1.8 * 10^19), so it does not fit a
           // 64-bit integer and is parsed from text. The dereference relies on the parse
           // succeeding, which holds for this fixed string of digits.
           return community_tokens::estimateBurn(
               5, "0xt", *codecs::parseDecimalUInt256("1100000000000000000000"));
         },
     .method = "collectibles_estimateBurn",
     .params = R"([5,"0xt","1100000000000000000000"])"},
    {.name = "estimateBurnLargest",
     .call = [] { return community_tokens::estimateBurn(5, "0xt", ~codecs::UInt256(0)); },
     .method = "collectibles_estimateBurn",
     .params =
         R"([5,"0xt","115792089237316195423570985008687907853269984665640564039457584007913129639935"])"},
    {.name = "contractOwner",
     .call = [] { return community_tokens::contractOwner(5, "0xt"); },
     .method = "collectibles_contractOwner",
     .params = R"([5,"0xt"])"},
    {.name = "remainingSupply",
     .call = [] { return community_tokens::remainingSupply(5, "0xt"); },
     .method = "collectibles_remainingSupply",
     .params = R"([5,"0xt"])"},
};

// Gives the sticker and community-token rows their own suite; the amount checks further down use
// plain fixtures because they expect no request to compare.
class StickerCommunityTokenCallsTest : public test::CallTableTest {};

TEST_P(StickerCommunityTokenCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(StickerCommunityTokenCallsTest, ErrorReplyRaisesRpcException) {
  expectErrorReplyRaises(GetParam());
}

// Sticker and token rows share one table, so their names must not clash with each other either.
INSTANTIATE_TEST_SUITE_P(StickersCommunityTokens, StickerCommunityTokenCallsTest,
                         ::testing::ValuesIn(kCases), test::caseName);

class BurnAmountTest : public test::StandInTest {};

TEST_F(BurnAmountTest, NegativeAmountRaisesWithoutARequest) {
  // In 256 unsigned bits, -1 would wrap to 2^256 - 1, which the estimateBurnLargest row accepts as
  // a valid amount. The sign must therefore be checked before the conversion.
  EXPECT_THROW((void)community_tokens::burn(5, "0xt", kTx, "secret", -1), std::invalid_argument);
  EXPECT_THROW((void)community_tokens::estimateBurn(5, "0xt", -5), std::invalid_argument);
  // SetUp emptied the log, so this covers both refused calls above.
  EXPECT_TRUE(calls().empty());
}

class MintAmountTest : public test::StandInTest {};

// A JSON integer stops at 2^64 - 1: a larger amount is refused, never cut or
// wrapped, and nothing goes out.
TEST_F(MintAmountTest, AmountAbove2To64IsRefusedWithoutARequest) {
  // 2^64 is one more than the mintToLargestJsonInteger row sends. Cut to 64 bits it would become
  // 0.
  const codecs::UInt256 tooLarge = codecs::UInt256(1) << 64;
  // The lambdas hold tooLarge by reference, which is valid because they run within this test body.
  // The last entry matters separately: all 256 bits set, cut to 64, would look like 2^64 - 1, an
  // amount that is allowed.
  const std::function<void()> refused[] = {
      [&] { (void)community_tokens::mintTo(5, "0xt", kTx, "secret", {"0xw1"}, tooLarge); },
      [&] { (void)community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, tooLarge); },
      [&] { (void)community_tokens::estimateMintTo(5, "0xt", {"0xw1"}, ~codecs::UInt256(0)); },
  };
  for (const auto& call : refused) {
    // Only std::invalid_argument is caught; an exception of another type leaves the loop and fails
    // the test.
    try {
      call();
      ADD_FAILURE() << "an amount of 2^64 or more was accepted";
    } catch (const std::invalid_argument& e) {
      // Just the prefix is fixed, so the text after it may vary with the amount.
      EXPECT_TRUE(std::string(e.what()).starts_with("amount too large: ")) << e.what();
    }
  }
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace velkor::backend
