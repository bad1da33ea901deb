/*
 * Pins how the community-token task arguments turn into JSON text and back. One group of tests
 * builds filled and default records and compares their written text exactly before reading it
 * back. The other decodes short hand-written texts and checks either the values read or the kind,
 * wording, column and path of the failure. Small helpers build the records and the surrounding
 * JSON, and two case lists feed parameterized suites whose bodies only call the shared test
 * support. Member names, their order and the column numbers are literal, so renaming a field means
 * changing the written texts and the failure list together.
 */
#include "app_service/service/community_tokens/async_tasks/community_tokens_task_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::community_tokens {
namespace {

using codecs::DeployState;
using codecs::TokenType;
using codecs::UInt256;
using Kind = codecs::SerializationError::Kind;

// Two to the power 256 less one, the largest value 256 bits can hold. The remote burn case stores
// it as ~UInt256(0), which sets every bit, and expects these 78 digits back as text.
const char* const kMaxUInt256 =
    "115792089237316195423570985008687907853269984665640564039457584007913129639935";

// Fills the three fields the task arguments share and leaves a task's own fields at their defaults
// for the caller to set. vptr and tptr get different non-zero numbers, so a text with the two
// swapped would not match.
template <class T>
T base(std::string_view slot) {
  T arg;
  arg.vptr = 640;
  arg.slot = std::string(slot);
  arg.tptr = 512;
  return arg;
}

// A token whose fields differ from the defaults wherever the type allows it to show; only
// infiniteSupply keeps its default of false. In the mint case it stands beside a default
// CommunityTokenDto, so a field that was dropped or written from the wrong member shows up in one
// of the two.
CommunityTokenDto catsToken() {
  CommunityTokenDto token;
  token.tokenType = TokenType::ERC721;
  token.communityId = "0xc";
  token.address = "0xa";
  token.name = "Cats";
  token.symbol = "CAT";
  token.description = "d";
  token.supply = 100;
  token.infiniteSupply = false;
  token.transferable = true;
  token.remoteSelfDestruct = true;
  token.tokenUri = "ipfs://x";
  token.chainId = 10;
  token.deployState = DeployState::InProgress;
  token.image = "img";
  return token;
}

// Pairs each record with the exact text it must produce. An argument's own fields come after
// "$type", and vptr, slot and tptr close the object. The outer "$type" carries the suffix
// ":ObjectType", while the nested CommunityTokenAndAmount and CommunityTokenDto carry their bare
// names.
std::vector<test::TaskTextCase> textCases() {
  auto owners = base<FetchCollectibleOwnersArg>(kOwnersFetchedSlot);
  owners.chainId = 5;
  owners.contractAddress = "0xa";
  owners.communityId = "0xc";

  auto mint = base<AsyncGetMintFees>(kAirdropFeesSlot);
  // The second element is entirely default, which shows that empty strings, zeros and false flags
  // are written out and not left away.
  mint.collectiblesAndAmounts = {{catsToken(), 3}, {CommunityTokenDto{}, 0}};
  mint.walletAddresses = {"0xw1", "0xw2"};

  auto deploy = base<AsyncGetDeployFeesArg>(kDeployFeesSlot);
  deploy.chainId = 420;

  auto remoteBurn = base<AsyncGetRemoteBurnFees>(kSelfDestructFeesSlot);
  remoteBurn.chainId = 1;
  remoteBurn.contractAddress = "0xa";
  // Zero, the largest value and a small one, in an order that is not sorted. They must appear in
  // the same order and as quoted decimal text, since a plain JSON number of that size would not
  // survive a 64-bit reader.
  remoteBurn.tokenIds = {UInt256(0), ~UInt256(0), UInt256(7)};

  auto burn = base<AsyncGetBurnFees>(kBurnFeesSlot);
  burn.chainId = 1;
  burn.contractAddress = "0xa";
  // A negative amount shows that the sign is kept and that the field is written as a bare number,
  // unlike the quoted token ids.
  burn.amount = -2;

  using test::taskText;
  // The neighbouring raw literals are joined by the compiler, so where a text is split has no
  // effect on it. The names must differ from one another, which is why the default mint record has
  // a name of its own.
  return {
      taskText(
          "FetchCollectibleOwnersArg", owners,
          R"({"$type":"FetchCollectibleOwnersArg:ObjectType","chainId":5,"contractAddress":"0xa",)"
          R"("communityId":"0xc","vptr":640,"slot":"onCommunityTokenOwnersFetched","tptr":512})"),
      taskText(
          "AsyncGetMintFees", mint,
          R"({"$type":"AsyncGetMintFees:ObjectType","collectiblesAndAmounts":[)"
          R"({"$type":"CommunityTokenAndAmount","communityToken":{"$type":"CommunityTokenDto",)"
          R"("tokenType":2,"communityId":"0xc","address":"0xa","name":"Cats","symbol":"CAT",)"
          R"("description":"d","supply":100,"infiniteSupply":false,"transferable":true,)"
          R"("remoteSelfDestruct":true,"tokenUri":"ipfs://x","chainId":10,"deployState":1,)"
          R"("image":"img"},"amount":3},)"
          R"({"$type":"CommunityTokenAndAmount","communityToken":{"$type":"CommunityTokenDto",)"
          R"("tokenType":0,"communityId":"","address":"","name":"","symbol":"","description":"",)"
          R"("supply":0,"infiniteSupply":false,"transferable":false,"remoteSelfDestruct":false,)"
          R"("tokenUri":"","chainId":0,"deployState":0,"image":""},"amount":0}],)"
          R"("walletAddresses":["0xw1","0xw2"],"vptr":640,"slot":"onAirdropFees","tptr":512})"),
      taskText("AsyncGetMintFeesWithNothing", AsyncGetMintFees{},
               R"({"$type":"AsyncGetMintFees:ObjectType","collectiblesAndAmounts":[],)"
               R"("walletAddresses":[],"vptr":0,"slot":"","tptr":0})"),
      taskText("AsyncGetDeployFeesArg", deploy,
               R"({"$type":"AsyncGetDeployFeesArg:ObjectType","chainId":420,"vptr":640,)"
               R"("slot":"onDeployFees","tptr":512})"),
      taskText(
          "AsyncGetRemoteBurnFees", remoteBurn,
          R"({"$type":"AsyncGetRemoteBurnFees:ObjectType","chainId":1,"contractAddress":"0xa",)"
          R"("tokenIds":["0",")" +
              std::string(kMaxUInt256) +
              R"(","7"],"vptr":640,"slot":"onSelfDestructFees","tptr":512})"),
      taskText("AsyncGetBurnFees", burn,
               R"({"$type":"AsyncGetBurnFees:ObjectType","chainId":1,"contractAddress":"0xa",)"
               R"("amount":-2,"vptr":640,"slot":"onBurnFees","tptr":512})"),
  };
}

// Carries no state; it exists so that the text cases run as separate tests, each with its own
// name.
class CommunityTokensTaskTextTest : public ::testing::TestWithParam<test::TaskTextCase> {};

TEST_P(CommunityTokensTaskTextTest, WritesItsExactTextAndReadsItBackFromAnyShape) {
  test::expectTaskText(GetParam());
}

// The generator names each test after its case. GoogleTest accepts only letters, digits and
// underscores here and refuses duplicates, so a new case needs a fresh name of that form.
INSTANTIATE_TEST_SUITE_P(Records, CommunityTokensTaskTextTest, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return info.param.name; });

// Checks the order of the field tables, which is not the order of the written text. For
// AsyncGetMintFees the table starts with tptr, vptr and slot, while its text puts those three last
// and in the order vptr, slot, tptr.
TEST(CommunityTokensTaskArgs, TablesHaveTheBaseFieldsFirstThenTheOwnInDeclarationOrder) {
  auto keys = [](const auto& table) {
    std::vector<std::string> out;
    for (const auto& entry : table) out.emplace_back(entry.key);
    return out;
  };
  using core::taskjson::RecordTable;
  EXPECT_EQ(keys(RecordTable<AsyncGetMintFees>::kEntries),
            (std::vector<std::string>{"tptr", "vptr", "slot", "collectiblesAndAmounts",
                                      "walletAddresses"}));
  EXPECT_EQ(keys(RecordTable<CommunityTokenAndAmount>::kEntries),
            (std::vector<std::string>{"communityToken", "amount"}));
  // The count catches a field added to the token without a matching change here. Index 12 is the
  // thirteenth entry, the same place deployState has among the members of the written token.
  EXPECT_EQ(RecordTable<CommunityTokenDto>::kEntries.size(), 14U);
  EXPECT_EQ(RecordTable<CommunityTokenDto>::kEntries[12].key, "deployState");
}

// The token of the first element of an airdrop text whose token object holds `members`.
CommunityTokenDto tokenRead(const std::string& members) {
  // The members are spliced between fixed brackets, so they need no outer braces and may be empty.
  // The element has no amount and the argument no base fields, which the reader accepts. at(0)
  // throws if the list came back empty, so a wrong read does not go unnoticed.
  const auto arg = core::decode<AsyncGetMintFees>(
      R"({"collectiblesAndAmounts":[{"communityToken":{)" + members + "}}]}");
  return arg->collectiblesAndAmounts.at(0).communityToken;
}

// A name is matched by its first letter exactly and by the rest without regard to case or
// underscores: "IN_PROGRESS" and "E_R_C_7_2_1" are read, while "erc721" is among the failures
// further down.
TEST(CommunityTokenDtoReading, EnumerationsReadFromTheirNumberOrAnyStyleOfTheirName) {
  struct Case {
    const char* members;
    TokenType tokenType;
    DeployState deployState;
  };
  // The first row gives neither member and expects the values numbered zero, Unknown and Failed.
  // The last row writes deployState 0 explicitly and reaches the same Failed.
  const Case cases[] = {
      {"", TokenType::Unknown, DeployState::Failed},
      {R"("tokenType":2,"deployState":1)", TokenType::ERC721, DeployState::InProgress},
      {R"("tokenType":"ERC721","deployState":"InProgress")", TokenType::ERC721,
       DeployState::InProgress},
      {R"("tokenType":"E_R_C_7_2_1","deployState":"IN_PROGRESS")", TokenType::ERC721,
       DeployState::InProgress},
      {R"("tokenType":"Erc20","deployState":"Deployed")", TokenType::ERC20, DeployState::Deployed},
      {R"("tokenType":3,"deployState":0)", TokenType::ENS, DeployState::Failed},
  };
  // The rows share one test, so the members are added to the message to tell which row failed.
  for (const auto& c : cases) {
    const CommunityTokenDto token = tokenRead(c.members);
    EXPECT_EQ(token.tokenType, c.tokenType) << c.members;
    EXPECT_EQ(token.deployState, c.deployState) << c.members;
  }
}

// The unknown member "extra" holds a list with an object inside, so the reader has to skip a
// nested value whole and still find the end of the element. The absent communityToken stays at its
// default.
TEST(CommunityTokenDtoReading, AnElementWithoutItsTokenHoldsAZeroToken) {
  const auto arg = core::decode<AsyncGetMintFees>(
      R"({"collectiblesAndAmounts":[{"amount":4,"extra":[{"x":1}]}],"walletAddresses":[]})");
  ASSERT_EQ(arg->collectiblesAndAmounts.size(), 1U);
  EXPECT_EQ(arg->collectiblesAndAmounts[0].communityToken, CommunityTokenDto{});
  EXPECT_EQ(arg->collectiblesAndAmounts[0].amount, 4);
}

TEST(RemoteBurnFeesReading, TokenIdsReadFromDecimalTextOrNonNegativeIntegers) {
  const auto arg = core::decode<AsyncGetRemoteBurnFees>(
      R"({"tokenIds":["1",2,"123456789012345678901234567890123456789",9223372036854775807]})");
  // The size is asserted first because the lines below index the list without a check of their
  // own.
  ASSERT_EQ(arg->tokenIds.size(), 4U);
  EXPECT_EQ(arg->tokenIds[0], UInt256(1));
  EXPECT_EQ(arg->tokenIds[1], UInt256(2));
  // This id needs more than 64 bits, so no integer literal can hold it and it is compared through
  // its decimal text. The next one, 9223372036854775807, is the largest signed 64-bit number and
  // is read unquoted.
  EXPECT_EQ(codecs::toDecimal(arg->tokenIds[2]), "123456789012345678901234567890123456789");
  EXPECT_EQ(arg->tokenIds[3], UInt256(9223372036854775807LL));
  EXPECT_TRUE(core::decode<AsyncGetRemoteBurnFees>(R"({"tokenIds":[]})")->tokenIds.empty());
}

// One message covers every token id that cannot be read: hex text, a negative or fractional
// number, a flag, or the closing bracket after a trailing comma. Those failures have the kind
// Value, not UnexpectedToken.
constexpr const char* kUInt256Error = "Expected string or int representation of Stuint[256]";
// Expected when an enumeration meets a negative number, a fraction or null. A whole number outside
// the members gives "value out of range" instead, and unmatched text gives UnexpectedValue with
// the type's name.
const std::string kEnumToken = "enum value (int or string)";

class CommunityTokensTaskReadFailureTest : public ::testing::TestWithParam<test::BadTaskText> {};

TEST_P(CommunityTokensTaskReadFailureTest, FailsWithItsKindAndPosition) {
  test::expectReadFailure(GetParam());
}

using test::badText;
const std::string kTokenPath = ".collectiblesAndAmounts[0].communityToken";
// The text before the members is 46 characters long, so they begin at column 47. For "tokenType":4
// the quoted name and colon take 12 columns, which puts the value at 59; "deployState" is two
// letters longer and gives 61.
std::string withToken(const std::string& members) {
  return R"({"collectiblesAndAmounts":[{"communityToken":{)" + members + "}}]}";
}

// The two numbers after the expected wording are line and column, both counted from one, and the
// column is where the offending value starts. After a trailing comma the reader already expects
// another element, so the path ends in [1] and the column is that of the closing bracket: 31 for
// the elements, 18 for the token ids. Quoting matters by type: "2" is refused as a token type
// because text is taken as a name, and "5" is refused as a supply, though quoted decimal text is
// the normal form of a token id.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommunityTokensTaskReadFailureTest,
    ::testing::Values(
        badText<AsyncGetMintFees>("TokenTypeBeyondItsMembers", withToken(R"("tokenType":4)"),
                                  Kind::Value, "value out of range", 1, 59,
                                  kTokenPath + ".tokenType"),
        badText<AsyncGetMintFees>("NegativeTokenType", withToken(R"("tokenType":-1)"),
                                  Kind::UnexpectedToken, kEnumToken, 1, 59,
                                  kTokenPath + ".tokenType"),
        badText<AsyncGetMintFees>("FractionalTokenType", withToken(R"("tokenType":1.0)"),
                                  Kind::UnexpectedToken, kEnumToken, 1, 59,
                                  kTokenPath + ".tokenType"),
        badText<AsyncGetMintFees>("NullTokenType", withToken(R"("tokenType":null)"),
                                  Kind::UnexpectedToken, kEnumToken, 1, 59,
                                  kTokenPath + ".tokenType"),
        badText<AsyncGetMintFees>("TokenTypeNameWithSmallFirstLetter",
                                  withToken(R"("tokenType":"erc721")"), Kind::UnexpectedValue,
                                  "Expected valid 'TokenType' value", 1, 59,
                                  kTokenPath + ".tokenType"),
        badText<AsyncGetMintFees>("EmptyTokenTypeName", withToken(R"("tokenType":"")"),
                                  Kind::UnexpectedValue, "Expected valid 'TokenType' value", 1, 59,
                                  kTokenPath + ".tokenType"),
        badText<AsyncGetMintFees>("TokenTypeNumberAsText", withToken(R"("tokenType":"2")"),
                                  Kind::UnexpectedValue, "Expected valid 'TokenType' value", 1, 59,
                                  kTokenPath + ".tokenType"),
        badText<AsyncGetMintFees>("DeployStateBeyondItsMembers", withToken(R"("deployState":3)"),
                                  Kind::Value, "value out of range", 1, 61,
                                  kTokenPath + ".deployState"),
        badText<AsyncGetMintFees>("DeployStateNameWithSmallFirstLetter",
                                  withToken(R"("deployState":"inProgress")"), Kind::UnexpectedValue,
                                  "Expected valid 'DeployState' value", 1, 61,
                                  kTokenPath + ".deployState"),
        badText<AsyncGetMintFees>("SupplyAsText", withToken(R"("supply":"5")"),
                                  Kind::UnexpectedToken, "integer", 1, 56, kTokenPath + ".supply"),
        badText<AsyncGetMintFees>("FlagAsText", withToken(R"("infiniteSupply":"true")"),
                                  Kind::UnexpectedToken, "bool literal", 1, 64,
                                  kTokenPath + ".infiniteSupply"),
        badText<AsyncGetMintFees>("NullToken",
                                  R"({"collectiblesAndAmounts":[{"communityToken":null}]})",
                                  Kind::UnexpectedToken, "object start bracket", 1, 46, kTokenPath),
        badText<AsyncGetMintFees>("NullElement", R"({"collectiblesAndAmounts":[null]})",
                                  Kind::UnexpectedToken, "object start bracket", 1, 28,
                                  ".collectiblesAndAmounts[0]"),
        badText<AsyncGetMintFees>("CommaBeforeTheEndOfTheElements",
                                  R"({"collectiblesAndAmounts":[{},]})", Kind::UnexpectedToken,
                                  "object start bracket", 1, 31, ".collectiblesAndAmounts[1]"),
        badText<AsyncGetMintFees>("ElementsNotAList", R"({"collectiblesAndAmounts":{}})",
                                  Kind::UnexpectedToken, "array start bracket", 1, 27,
                                  ".collectiblesAndAmounts"),
        badText<AsyncGetRemoteBurnFees>("HexTokenId", R"({"tokenIds":["0x10"]})", Kind::Value,
                                        kUInt256Error, 1, 14, ".tokenIds[0]"),
        badText<AsyncGetRemoteBurnFees>("NegativeTokenId", R"({"tokenIds":[-1]})", Kind::Value,
                                        kUInt256Error, 1, 14, ".tokenIds[0]"),
        badText<AsyncGetRemoteBurnFees>("FractionalTokenId", R"({"tokenIds":[1.5]})", Kind::Value,
                                        kUInt256Error, 1, 14, ".tokenIds[0]"),
        badText<AsyncGetRemoteBurnFees>("FlagAsTokenId", R"({"tokenIds":[true]})", Kind::Value,
                                        kUInt256Error, 1, 14, ".tokenIds[0]"),
        badText<AsyncGetRemoteBurnFees>("CommaBeforeTheEndOfTheTokenIds", R"({"tokenIds":["1",]})",
                                        Kind::Value, kUInt256Error, 1, 18, ".tokenIds[1]"),
        badText<AsyncGetRemoteBurnFees>("TokenIdsNotAList", R"({"tokenIds":{}})",
                                        Kind::UnexpectedToken, "array start bracket", 1, 13,
                                        ".tokenIds"),
        badText<AsyncGetBurnFees>("AmountAsText", R"({"amount":"5"})", Kind::UnexpectedToken,
                                  "integer", 1, 11, ".amount"),
        badText<AsyncGetDeployFeesArg>("ChainIdAsText", R"({"chainId":"1"})", Kind::UnexpectedToken,
                                       "integer", 1, 12, ".chainId"),
        badText<FetchCollectibleOwnersArg>("AddressAsNumber", R"({"contractAddress":1})",
                                           Kind::UnexpectedToken, "string", 1, 20,
                                           ".contractAddress")),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velkor::community_tokens
