/*
 * Pins the JSON text of the community task arguments and of the accept-request result. Arguments
 * are built with fixed base values, paired with the exact text expected of them, and run as one
 * parameterised suite. Separate tests cover reading with keys in another order, absent or unknown,
 * and a result that carries a response or an error. A last suite feeds texts with a wrongly typed
 * value and expects a given error kind, position and path.
 */
#include "app_service/service/community/async_tasks/community_task_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::community {
namespace {

using Kind = codecs::SerializationError::Kind;

// Fills the three fields that the argument records share. T needs vptr, slot and tptr; the two
// numbers differ, so a mix-up between them would show in the text.
template <class T>
T base(std::string_view slot) {
  T arg;
  arg.vptr = 640;
  arg.slot = std::string(slot);
  arg.tptr = 512;
  return arg;
}

// Pairs each filled record with its text. The expected texts spell out type and slot names as
// literals instead of reusing the slot constants, so changing a constant or renaming a record
// makes a case fail. The order is part of the check: "$type" first, then the record's own fields,
// then vptr, slot and tptr.
std::vector<test::TaskTextCase> textCases() {
  auto toJoin = base<AsyncCheckPermissionsToJoinTaskArg>(kCheckPermissionsToJoinSlot);
  toJoin.communityId = "0xc";
  auto allChannels =
      base<AsyncCheckAllChannelsPermissionsTaskArg>(kCheckAllChannelsPermissionsSlot);
  allChannels.communityId = "0xc";
  auto channel = base<AsyncCheckChannelPermissionsTaskArg>(kCheckChannelPermissionsSlot);
  channel.communityId = "0xc";
  channel.chatId = "0xc-general";
  auto join = base<AsyncRequestToJoinCommunityTaskArg>(kRequestToJoinSlot);
  join.communityId = "0xc";
  join.ensName = "me.eth";
  // The quote inside the password checks escaping: the value has five characters, and the expected
  // raw string holds a backslash before the quote, as JSON needs.
  join.password = "pa\"ss";
  // The name and password are left unset here, and the text must still carry both keys with empty
  // strings.
  auto joinBare = base<AsyncRequestToJoinCommunityTaskArg>(kRequestToJoinSlot);
  joinBare.communityId = "0xc";
  auto accept = base<AsyncAcceptRequestToJoinCommunityTaskArg>(kAcceptRequestToJoinSlot);
  accept.communityId = "0xc";
  accept.requestId = "r-1";
  // This record gets no fields beyond the shared ones, so its text goes straight from "$type" to
  // vptr.
  auto curated = base<AsyncLoadCuratedCommunitiesTaskArg>(kLoadCuratedCommunitiesSlot);
  auto info = base<AsyncRequestCommunityInfoTaskArg>(kCommunityInfoLoadedSlot);
  info.communityId = "0xc";
  // A false flag must still be written out as "importing":false and not be dropped.
  info.importing = false;
  auto data = base<AsyncLoadCommunitiesDataTaskArg>(kCommunitiesDataLoadedSlot);
  auto spectate = base<AsyncSpectateCommunityTaskArg>(kSpectateCommunitySlot);
  spectate.communityId = "0xc";

  using test::taskText;
  // Adjacent raw literals join into one string with nothing between them, so the line breaks here
  // add no whitespace to the expected text.
  return {
      taskText("PermissionsToJoin", toJoin,
               R"({"$type":"AsyncCheckPermissionsToJoinTaskArg:ObjectType","communityId":"0xc",)"
               R"("vptr":640,"slot":"onAsyncCheckPermissionsToJoinDone","tptr":512})"),
      taskText("AllChannelsPermissions", allChannels,
               R"({"$type":"AsyncCheckAllChannelsPermissionsTaskArg:ObjectType",)"
               R"("communityId":"0xc","vptr":640,"slot":"onAsyncCheckAllChannelsPermissionsDone",)"
               R"("tptr":512})"),
      taskText("ChannelPermissions", channel,
               R"({"$type":"AsyncCheckChannelPermissionsTaskArg:ObjectType","communityId":"0xc",)"
               R"("chatId":"0xc-general","vptr":640,"slot":"onAsyncCheckChannelPermissionsDone",)"
               R"("tptr":512})"),
      taskText("RequestToJoin", join,
               R"({"$type":"AsyncRequestToJoinCommunityTaskArg:ObjectType","communityId":"0xc",)"
               R"("ensName":"me.eth","password":"pa\"ss","vptr":640,)"
               R"("slot":"onAsyncRequestToJoinCommunityDone","tptr":512})"),
      taskText("RequestToJoinWithoutNameOrPassword", joinBare,
               R"({"$type":"AsyncRequestToJoinCommunityTaskArg:ObjectType","communityId":"0xc",)"
               R"("ensName":"","password":"","vptr":640,)"
               R"("slot":"onAsyncRequestToJoinCommunityDone","tptr":512})"),
      taskText("AcceptRequestToJoin", accept,
               R"({"$type":"AsyncAcceptRequestToJoinCommunityTaskArg:ObjectType",)"
               R"("communityId":"0xc","requestId":"r-1","vptr":640,)"
               R"("slot":"onAsyncAcceptRequestToJoinCommunityDone","tptr":512})"),
      taskText("CuratedCommunities", curated,
               R"({"$type":"AsyncLoadCuratedCommunitiesTaskArg:ObjectType","vptr":640,)"
               R"("slot":"onAsyncLoadCuratedCommunitiesDone","tptr":512})"),
      taskText("CommunityInfo", info,
               R"({"$type":"AsyncRequestCommunityInfoTaskArg:ObjectType","communityId":"0xc",)"
               R"("importing":false,"vptr":640,"slot":"asyncCommunityInfoLoaded","tptr":512})"),
      taskText("CommunitiesData", data,
               R"({"$type":"AsyncLoadCommunitiesDataTaskArg:ObjectType","vptr":640,)"
               R"("slot":"asyncCommunitiesDataLoaded","tptr":512})"),
      taskText("Spectate", spectate,
               R"({"$type":"AsyncSpectateCommunityTaskArg:ObjectType","communityId":"0xc",)"
               R"("vptr":640,"slot":"onAsyncSpectateCommunityDone","tptr":512})"),
  };
}

class CommunityTaskTextTest : public ::testing::TestWithParam<test::TaskTextCase> {};

TEST_P(CommunityTaskTextTest, WritesItsExactTextAndReadsItBackFromAnyShape) {
  test::expectTaskText(GetParam());
}

// The case name becomes part of the test name. GoogleTest requires such names to be unique within
// the suite and free of spaces and dashes, so new cases must keep to that.
INSTANTIATE_TEST_SUITE_P(Records, CommunityTaskTextTest, ::testing::ValuesIn(textCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CommunityTaskArgs, BaseKeysFirstReadTheSameAndAMissingFlagIsFalse) {
  // The shared keys come first and "$type" is absent, so the fields must be matched by name and
  // not by place.
  const auto channel = core::decode<AsyncCheckChannelPermissionsTaskArg>(
      R"({"tptr":1,"slot":"s","vptr":2,"chatId":"ch","communityId":"c"})");
  EXPECT_EQ(channel->communityId, "c");
  EXPECT_EQ(channel->chatId, "ch");
  EXPECT_EQ(channel->vptr, 2);
  EXPECT_EQ(channel->tptr, 1);
  EXPECT_FALSE(core::decode<AsyncRequestCommunityInfoTaskArg>(R"({"communityId":"c"})")->importing);
  // This record has no communityId; an unknown key lying between known ones must not make the read
  // fail.
  const auto curated = core::decode<AsyncLoadCuratedCommunitiesTaskArg>(
      R"({"vptr":3,"communityId":"skipped","slot":"s","tptr":4})");
  EXPECT_EQ(curated->vptr, 3);
}

TEST(AcceptRequestToJoinResultText, HasNoTypeAtAnyDepthAndAnEmptyError) {
  // Unlike the task arguments, a result is written without "$type", both at the top and inside the
  // nested response. The outer "error" is a separate string from the response's own "error", and
  // stays empty in both halves of this test.
  AcceptRequestToJoinResult result;
  result.communityId = "0xc";
  result.requestId = "r-1";
  result.response.jsonrpc = "2.0";
  result.response.result = nlohmann::ordered_json::parse(R"({"communities":[{"id":"0xc"}]})");
  result.response.id = 7;
  EXPECT_EQ(core::answerText(result),
            R"({"communityId":"0xc","requestId":"r-1","response":{"jsonrpc":"2.0",)"
            R"("result":{"communities":[{"id":"0xc"}]},"id":7,"error":null},"error":""})");
  // Swaps which half of the response is filled. Both keys are written either way, with null for
  // the unset one: first "error":null, now "result":null.
  result.response.result.reset();
  result.response.error = codecs::RpcError{-32000, "no"};
  const std::string text = core::answerText(result);
  EXPECT_EQ(text,
            R"({"communityId":"0xc","requestId":"r-1","response":{"jsonrpc":"2.0","result":null,)"
            R"("id":7,"error":{"code":-32000,"message":"no"}},"error":""})");
  // Reading the text back must restore the nested error, code and message included, and not only
  // the outer fields.
  const auto back = core::readAnswer<AcceptRequestToJoinResult>(text);
  EXPECT_EQ(back.response.error, result.response.error);
  EXPECT_EQ(back.requestId, "r-1");
}

class CommunityTaskReadFailureTest : public ::testing::TestWithParam<test::BadTaskText> {};

TEST_P(CommunityTaskReadFailureTest, FailsWithItsKindAndPosition) {
  test::expectReadFailure(GetParam());
}

using test::badText;
// The numbers are the line and the one-based column where the bad value starts. In {"importing":1}
// the brace, the eleven characters of the quoted key and the colon fill columns 1 to 13, so the
// value 1 is at column 14. An absent key is accepted elsewhere in these tests, but a number is not
// taken for a bool or a string, nor null for a string.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommunityTaskReadFailureTest,
    ::testing::Values(
        badText<AsyncRequestCommunityInfoTaskArg>("ImportingAsNumber", R"({"importing":1})",
                                                  Kind::UnexpectedToken, "bool literal", 1, 14,
                                                  ".importing"),
        badText<AsyncCheckPermissionsToJoinTaskArg>("NullCommunity", R"({"communityId":null})",
                                                    Kind::UnexpectedToken, "string", 1, 16,
                                                    ".communityId"),
        badText<AsyncRequestToJoinCommunityTaskArg>("PasswordAsNumber", R"({"password":5})",
                                                    Kind::UnexpectedToken, "string", 1, 13,
                                                    ".password")),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velkor::community
