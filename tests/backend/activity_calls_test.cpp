// What the wallet activity calls send, the include-all filter and periods,
// and how an entry's transaction member is read.
#include "backend/activity/activity.h"
#include "calls_table.h"
#include "codecs/json_node_reader.h"

namespace velkor::backend::activity {
namespace {

using test::CallCase;

// Starts from the include-all filter and changes some of its members, so the request shows both
// set and untouched ones. Types and duduvees go out as numbers (Send 0, Swap 3, Pending 1), while
// the enabled token types go out by name.
ActivityFilter someFilter() {
  ActivityFilter filter = getIncludeAllActivityFilter();
  filter.period = newPeriod(100, 200);
  filter.types = {codecs::ActivityType::Send, codecs::ActivityType::Swap};
  filter.duduvees = {codecs::ActivityDuduve::Pending};
  // An empty list differs from no list: this one is sent as [], whereas collectibles, left as it
  // was, is sent as null.
  filter.tokens.assets = std::vector<std::string>{};
  filter.tokens.enabledTypes = {codecs::ActivityTokenType::Collectibles};
  filter.counterpartyAddresses = {"0xe1"};
  return filter;
}

// Each row pairs a call with the method and parameters expected for it. The calls are lambdas, so
// building the table sends nothing; both parameterised tests below take every row.
const CallCase kCases[] = {
    {.name = "filterActivityAsyncIncludeAllWithoutAccounts",
     .call = [] { return filterActivityAsync({}, {1}, getIncludeAllActivityFilter(), 0, 10); },
     .method = "wallet_filterActivityAsync",
     .params =
         R"([[],[1],{"period":{"startTimestamp":0,"endTimestamp":0},"types":[],"duduvees":[],)"
         R"("tokens":{"assets":null,"collectibles":null,"enabledTypes":[]},"counterpartyAddresses":[]},0,10])"},
    {.name = "filterActivityAsyncNextPage",
     .call =
         [] {
           return filterActivityAsync({"0xa1"}, {1, 10}, someFilter(), 10, 10);
         },
     .method = "wallet_filterActivityAsync",
     .params =
         R"([["0xa1"],[1,10],{"period":{"startTimestamp":100,"endTimestamp":200},"types":[0,3],"duduvees":[1],)"
         R"("tokens":{"assets":[],"collectibles":null,"enabledTypes":["Collectibles"]},)"
         R"("counterpartyAddresses":["0xe1"]},10,10])"},
    {.name = "getAllRecipients",
     .call = [] { return getAllRecipients(2000, 2000); },
     .method = "wallet_getAllRecipients",
     .params = "[2000,2000]"},
};

class ActivityCallsTest : public test::CallTableTest {};

TEST_P(ActivityCallsTest, SendsItsRequest) { expectSendsRequest(GetParam()); }
TEST_P(ActivityCallsTest, ErrorReplyRaisesRpcException) { expectErrorReplyRaises(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Activity, ActivityCallsTest, ::testing::ValuesIn(kCases), test::caseName);

TEST(ActivityPeriod, PresentTimesBecomeWholeSecondsAndAbsentOnesZero) {
  // 10,900 ms lies between two whole seconds, which shows that the fraction is dropped: the start
  // becomes 10, not 11.
  const DateTime tenSeconds = DateTime{} + std::chrono::milliseconds(10'900);
  // The explicit std::optional selects the overload for times, where an absent one becomes 0. The
  // integer overload checked last passes its values on unchanged, even the negative -5.
  const ActivityPeriod period = newPeriod(std::optional<DateTime>(tenSeconds), std::nullopt);
  EXPECT_EQ(period.startTimestamp, 10);
  EXPECT_EQ(period.endTimestamp, 0);
  EXPECT_EQ(newPeriod(std::int64_t{-5}, std::int64_t{7}), (ActivityPeriod{-5, 7}));
}

TEST(ActivityTransactionMember, NullIsAbsentAndAnObjectAnIdentity) {
  EXPECT_FALSE(fromJson(Json(nullptr)).has_value());
  // A null hash reads as empty text, and the unknown member x is ignored.
  const auto identity =
      fromJson(Json::parse(R"({"chainId":10,"hash":null,"address":"0xab","x":1})"));
  ASSERT_TRUE(identity.has_value());
  EXPECT_EQ(*identity, (codecs::TransactionIdentity{10, "", "0xab"}));
  // Only null means absent. An array in place of the object throws, and so does a chainId given as
  // the text "10", which is not converted to a number.
  EXPECT_THROW((void)fromJson(Json::parse(R"(["0xab"])")), codecs::JsonKindError);
  EXPECT_THROW((void)fromJson(Json::parse(R"({"chainId":"10","hash":"h","address":"a"})")),
               codecs::JsonKindError);
}

}  // namespace
}  // namespace velkor::backend::activity
