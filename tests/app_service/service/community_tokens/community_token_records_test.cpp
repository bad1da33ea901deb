/*
 * Checks the parts of the community token code that need no chain or running service: reading and
 * writing token records, fee arithmetic, fee and gas tables, and the choice of token ids to burn.
 * Records and tables go from value to JSON and back, and damaged JSON is fed in to pin what each
 * reader falls back to. Fees are built by a helper that fills the unused prices with a decoy, then
 * turned into wei and compared as decimal text, so no rounding can hide. The burn cases run a
 * static function over a small hand-made holder cache. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/community_tokens/compute_fee_args.h"
#include "app_service/service/community_tokens/dto/community_token_json.h"
#include "app_service/service/community_tokens/dto/deployment_parameters.h"
#include "app_service/service/community_tokens/fee_arithmetic.h"
#include "app_service/service/community_tokens/fee_tables.h"
#include "app_service/service/community_tokens/service.h"

namespace velkor::community_tokens {
namespace {

using codecs::DeployState;
using codecs::SuggestedFeesDto;
using codecs::TokenType;
using codecs::UInt256;
using Json = nlohmann::ordered_json;

// Reading does not fail as a whole: a member that is missing or of the wrong kind takes its
// fallback while the others are still read, and input that is no object gives a record of
// fallbacks.
TEST(CommunityTokenRecords, ReadingFallsBackPerMemberAndEnum) {
  struct Case {
    const char* json;
    TokenType tokenType;
    DeployState deployState;
    std::int64_t supply;
    std::int64_t chainId;
    bool transferable;
  };
  // A missing tokenType reads as Unknown, but a number outside the known ones, such as -1, 4 or 9,
  // reads as ERC721. A deployState that is out of range or a string reads as Failed. Plain members
  // are strict about kind: the supply "100", the transferable 1 and the chainId 5.0 are not
  // converted and give 0, false and 0. Integers too large for 64 signed bits also give 0 instead
  // of wrapping to a negative number.
  const Case cases[] = {
      {.json = "{}",
       .tokenType = TokenType::Unknown,
       .deployState = DeployState::Failed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = "null",
       .tokenType = TokenType::Unknown,
       .deployState = DeployState::Failed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = "[1]",
       .tokenType = TokenType::Unknown,
       .deployState = DeployState::Failed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = R"({"tokenType": -1, "deployState": 3})",
       .tokenType = TokenType::ERC721,
       .deployState = DeployState::Failed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = R"({"tokenType": 4, "deployState": 2})",
       .tokenType = TokenType::ERC721,
       .deployState = DeployState::Deployed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = R"({"tokenType": 9, "deployState": "1"})",
       .tokenType = TokenType::ERC721,
       .deployState = DeployState::Failed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = R"({"tokenType": 18446744073709551615, "deployState": 9223372036854775808,)"
               R"( "supply": 9223372036854775808, "chainId": 18446744073709551615})",
       .tokenType = TokenType::ERC721,
       .deployState = DeployState::Failed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = R"({"tokenType": 1, "deployState": 1})",
       .tokenType = TokenType::ERC20,
       .deployState = DeployState::InProgress,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = R"({"supply": "100", "transferable": 1, "chainId": 5.0})",
       .tokenType = TokenType::Unknown,
       .deployState = DeployState::Failed,
       .supply = 0,
       .chainId = 0,
       .transferable = false},
      {.json = R"({"supply": 100, "transferable": true, "chainId": 10, "extra": [1]})",
       .tokenType = TokenType::Unknown,
       .deployState = DeployState::Failed,
       .supply = 100,
       .chainId = 10,
       .transferable = true},
  };
  for (const auto& c : cases) {
    const auto token = toCommunityTokenDto(Json::parse(c.json));
    EXPECT_EQ(token.tokenType, c.tokenType) << c.json;
    EXPECT_EQ(token.deployState, c.deployState) << c.json;
    EXPECT_EQ(token.supply, c.supply) << c.json;
    EXPECT_EQ(token.chainId, c.chainId) << c.json;
    EXPECT_EQ(token.transferable, c.transferable) << c.json;
  }
}

// A reply with no result, a null one or an object gives an empty list. Inside an array nothing is
// dropped: the 1 and the {} both become default tokens, so the list keeps the length of the reply.
TEST(CommunityTokenRecords, ListsReadOnlyArrayResults) {
  codecs::RpcResponse reply;
  EXPECT_TRUE(parseCommunityTokens(reply).empty());
  reply.result = Json();
  EXPECT_TRUE(parseCommunityTokens(reply).empty());
  reply.result = Json::object();
  EXPECT_TRUE(parseCommunityTokens(reply).empty());
  reply.result = Json::parse(R"([1, {}])");
  const auto tokens = parseCommunityTokens(reply);
  ASSERT_EQ(tokens.size(), 2U);
  EXPECT_EQ(tokens[0], CommunityTokenDto{});
  EXPECT_EQ(tokens[1], CommunityTokenDto{});
}

TEST(CommunityTokenRecords, WrittenRecordsReadBackUnchanged) {
  CommunityTokenDto full;
  full.tokenType = TokenType::ERC721;
  full.communityId = "0x02abc";
  full.address = "0xAbCdEf0000000000000000000000000000000001";
  full.name = "Guild \"Badge\"";
  full.symbol = "GLD";
  full.description = "line\nbreak";
  // The largest 64-bit value shows that the supply does not pass through a double, which would
  // round 2^63 - 1 up to 2^63.
  full.supply = std::numeric_limits<std::int64_t>::max();
  full.infiniteSupply = true;
  full.transferable = true;
  full.remoteSelfDestruct = true;
  full.tokenUri = "zQ3shabc/";
  full.chainId = 10;
  full.deployState = DeployState::InProgress;
  full.image = "/tmp/a b.png";
  CommunityTokenDto negative;
  negative.supply = -3;
  negative.tokenType = TokenType::ENS;
  negative.deployState = DeployState::Deployed;
  // Each token is read back both from the node in memory and from its text. The two differ for the
  // reader: a node built from a signed integer stays signed, while the parser stores a
  // non-negative number as unsigned, so both kinds have to be accepted.
  for (const auto& token : {CommunityTokenDto{}, full, negative}) {
    EXPECT_EQ(toCommunityTokenDto(toJsonNode(token)), token);
    EXPECT_EQ(toCommunityTokenDto(Json::parse(toJsonNode(token).dump())), token);
  }
  // A default token still writes all 14 members, with zeros and empty strings instead of leaving
  // them out. The JSON type keeps insertion order, so begin() is the first member written.
  const Json zero = toJsonNode(CommunityTokenDto{});
  EXPECT_EQ(zero.size(), 14U);
  EXPECT_EQ(zero.at("tokenType"), 0);
  EXPECT_EQ(zero.at("deployState"), 0);
  EXPECT_EQ(zero.at("image"), "");
  EXPECT_EQ(zero.begin().key(), "tokenType");
}

// The text is compared, not the parsed value, so swapping two members fails here even though the
// JSON would mean the same.
TEST(CommunityTokenRecords, DeploymentParametersKeepTheirOrder) {
  DeploymentParameters p{"Badge", "BDG", 5, false, true, true, "uri/"};
  EXPECT_EQ(toJson(p).dump(),
            R"({"name":"Badge","symbol":"BDG","supply":5,"infiniteSupply":false,)"
            R"("transferable":true,"remoteSelfDestruct":true,"tokenUri":"uri/"})");
}

// Prices are given in gwei as text, so they never pass through a double. The four prices the fee
// must not use are all 99; picking one of them by mistake gives an amount far from the expected
// one.
SuggestedFeesDto fees(const char* gasPrice, const char* maxFeePerGasM, bool eip1559) {
  const auto gwei = [](const char* text) { return wallet_account::parseTokenAmount(text).value(); };
  SuggestedFeesDto f;
  f.gasPrice = gwei(gasPrice);
  f.maxFeePerGasM = gwei(maxFeePerGasM);
  f.maxFeePerGasL = gwei("99");
  f.maxFeePerGasH = gwei("99");
  f.baseFee = gwei("99");
  f.maxPriorityFeePerGas = gwei("99");
  f.eip1559Enabled = eip1559;
  return f;
}

TEST(CommunityTokenFees, EthValueIsExactWei) {
  struct Case {
    std::int64_t gas;
    SuggestedFeesDto fees;
    const char* eth;
  };
  // With eip1559 on, the price is maxFeePerGasM: 21000 gas at 1.5 gwei is 31500 gwei, or 0.0000315
  // ETH. With it off, gasPrice counts: 21000 at 2 gwei is 42000 gwei, or 0.000042 ETH.
  const Case cases[] = {
      {21000, fees("2", "1.5", true), "0.0000315"},
      {21000, fees("2", "1.5", false), "0.000042"},
      {3000000, fees("25.123456789", "0", false), "0.075370370367"},
      // Whole wei per gas first: 0.1234567891 gwei is 123456789 wei per gas.
      {3, fees("0.1234567891", "0", false), "0.000000000370370367"},
      // More digits than a double holds, every one of them paid.
      {1, fees("123456789.123456789", "0", false), "0.123456789123456789"},
      {21000, fees("0", "0", false), "0"},
      {0, fees("2", "1.5", true), "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wallet_account::toText(weiToEth(computeFeeWei(c.gas, c.fees))), c.eth) << c.eth;
  }
  // A negative gas amount has to throw, because it has no meaning as an unsigned 256-bit fee.
  EXPECT_THROW((void)computeFeeWei(-1, fees("2", "1.5", true)), std::invalid_argument);
  EXPECT_EQ(computeFeeWei(21000, fees("2", "1.5", true)), UInt256(31500000000000ULL));
}

TEST(CommunityTokenFees, ErrorCodesComeFromTheText) {
  // The match is on part of the text and respects letter case: "exceeds" contains "exceed" and
  // counts, while "Exceed" and "403 forbidden" fall through to Other, as does an empty text.
  const std::pair<const char*, ComputeFeeErrorCode> cases[] = {
      {"status 403 Forbidden from node", ComputeFeeErrorCode::Infura},
      {"gas required exceeds allowance", ComputeFeeErrorCode::Infura},
      {"exceed", ComputeFeeErrorCode::Infura},
      {"Exceed the limit", ComputeFeeErrorCode::Other},
      {"403 forbidden", ComputeFeeErrorCode::Other},
      {"", ComputeFeeErrorCode::Other},
  };
  for (const auto& [text, code] : cases) EXPECT_EQ(getErrorCodeFromMessage(text), code) << text;
}

TEST(CommunityTokenFees, TablesRoundTripAndStopAtTheFirstBadEntry) {
  // The entries are listed with chain 10 first, yet chain 1 comes first on the wire, because the
  // tables are written in key order. A gas key is an object of address and chain id; a fee key is
  // the bare chain id.
  GasTable gas{{ContractTuple{10, ""}, 2000000}, {ContractTuple{1, "0xabc"}, 21000}};
  FeeTable fee{{10, fees("2", "1.5", true)}, {1, fees("3.123456789012345678", "0", false)}};
  const Json gasWire = tableToJsonArray(gas);
  EXPECT_EQ(gasWire[0].dump(), R"({"key":{"address":"0xabc","chainId":1},"value":21000})");
  EXPECT_EQ(toGasTable(gasWire), gas);
  const Json feeWire = tableToJsonArray(fee);
  EXPECT_EQ(feeWire[0].at("key"), 1);
  EXPECT_EQ(feeWire[0].at("value").begin().key(), "gasPrice");
  EXPECT_EQ(toFeeTable(feeWire), fee);
  // An empty table must be written as an empty array; a default JSON value would be null.
  EXPECT_EQ(tableToJsonArray(GasTable{}), Json::array());

  struct Case {
    const char* wire;
    std::size_t gasEntries;
  };
  // Reading stops at the first entry whose key or value is missing and keeps what came before: of
  // the three entries in the third case only chain 1 survives, though chain 3 is well formed. A
  // value of the wrong kind does not stop it, so "5" is kept as 0. For a repeated key the later
  // value wins, 9 over 5.
  const Case cases[] = {
      {"null", 0},
      {"{}", 0},
      {R"([{"key":{"address":"a","chainId":1},"value":5},{"key":{"chainId":2},"value":6},)"
       R"({"key":{"address":"c","chainId":3},"value":7}])",
       1},
      {R"([{"key":{"address":"a","chainId":1},"value":"5"}])", 1},
      {R"([{"key":{"address":"a","chainId":1},"value":5},{"key":{"address":"a","chainId":1},"value":9}])",
       1},
      {R"([3])", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toGasTable(Json::parse(c.wire)).size(), c.gasEntries) << c.wire;
  EXPECT_EQ(toGasTable(Json::parse(R"([{"key":{"address":"a","chainId":1},"value":"5"}])"))
                .at(ContractTuple{1, "a"}),
            0);
  // The index points at the case with the repeated key, so a case inserted above it shifts this
  // check.
  EXPECT_EQ(toGasTable(Json::parse(cases[4].wire)).at(ContractTuple{1, "a"}), 9);
  // A fee entry needs its value but not every price in it: chain 5 is kept with its one price and
  // defaults for the rest, while chain 6 has no value and ends the reading.
  const auto partial = toFeeTable(Json::parse(R"([{"key":5,"value":{"gasPrice":1.5}},{"key":6}])"));
  ASSERT_EQ(partial.size(), 1U);
  EXPECT_EQ(wallet_account::toText(partial.at(5).gasPrice), "1.5");
  EXPECT_FALSE(partial.at(5).eip1559Enabled);
}

// Builds one cached holder with a separate balance of 1 for each id, in the order given. The burn
// cases rely on that order.
collectible::CollectibleOwnerPtr holder(const std::string& address, std::vector<int> ids) {
  auto owner = std::make_shared<collectible::CollectibleOwner>();
  owner->address = address;
  for (int id : ids) {
    auto b = std::make_shared<collectible::CollectibleBalance>();
    b->tokenId = UInt256(id);
    b->balance = 1;
    owner->balances.push_back(b);
  }
  return owner;
}

TEST(CommunityTokenBurnChoice, TokenIdsComeFromTheCacheInOrder) {
  const std::vector<collectible::CollectibleOwnerPtr> owners = {holder("0xA", {1, 2, 3}),
                                                                holder("0xB", {7, 8})};
  struct Case {
    const char* name;
    std::vector<WalletAndAmount> lines;
    std::vector<int> ids;
  };
  // Lines are served in their own order, and each takes ids from the front of its holder's list,
  // so 0xB for 1 and 0xA for 2 gives 7, 1, 2. Ids already taken count against a later line for the
  // same wallet: 2 and then 1 from 0xB asks for three of its two tokens. One unmet line empties
  // the whole result, including ids gathered for earlier lines.
  const Case cases[] = {
      {"all of one holder", {{"0xA", 3}}, {1, 2, 3}},
      {"two holders", {{"0xB", 1}, {"0xA", 2}}, {7, 1, 2}},
      {"a line that cannot be met sends nothing", {{"0xA", 1}, {"0xB", 5}}, {}},
      {"the unmet line first", {{"0xB", 5}, {"0xA", 1}}, {}},
      {"a wallet named twice gets different ids", {{"0xA", 1}, {"0xA", 1}}, {1, 2}},
      {"named twice beyond its tokens", {{"0xB", 2}, {"0xB", 1}}, {}},
      {"letter case counts", {{"0xa", 1}}, {}},
      {"an amount of zero adds nothing", {{"0xA", 0}, {"0xB", 1}}, {7}},
      {"no lines", {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<UInt256> expected;
    for (int id : c.ids) expected.emplace_back(id);
    EXPECT_EQ(CommunityTokensService::collectTokensToBurn(c.lines, owners), expected) << c.name;
  }
  EXPECT_TRUE(CommunityTokensService::collectTokensToBurn({{"0xA", 1}}, {}).empty());
}

}  // namespace
}  // namespace velkor::community_tokens
