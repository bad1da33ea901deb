/*
 * Checks how the load-page task argument is turned into JSON text and read back, and how bad text
 * is refused. A builder makes the argument and a second helper spells out the matching JSON by
 * hand, so encoder and expectation share no code. Reading is then tried on fragments with names,
 * numbers and absent members, and last on a table of broken texts, each giving the error kind,
 * message, position and path it must produce.
 */
#include "app_service/service/activity_center/async_tasks/activity_center_task_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/task_text.h"
#include "app/core/tasks/common/task_arg_codec.h"

namespace velkor::activity_center {
namespace {

using codecs::ActivityCenterGroup;
using codecs::ActivityCenterReadType;
using Kind = codecs::SerializationError::Kind;

// Fills every member apart from group and read type with a constant. The same constants are
// written out in pageText, so a change to the limit, vptr or tptr here has to be made there too.
AsyncActivityNotificationLoadTaskArg page(ActivityCenterGroup group,
                                          ActivityCenterReadType readType) {
  AsyncActivityNotificationLoadTaskArg arg;
  arg.cursor = "";
  arg.limit = 20;
  arg.group = group;
  arg.readType = readType;
  arg.vptr = 640;
  // The slot comes from the shared constant, while pageText spells the name out; renaming the
  // constant's value therefore breaks the comparison instead of passing unnoticed.
  arg.slot = std::string(kNotificationsLoadedSlot);
  arg.tptr = 512;
  return arg;
}

// Writes both enums as bare numbers: pageText(5, 1) yields "group":5,"readType":1, without quotes.
std::string pageText(int group, int readType) {
  return R"({"$type":"AsyncActivityNotificationLoadTaskArg:ObjectType","cursor":"","limit":20,)"
         R"("group":)" +
         std::to_string(group) + R"(,"readType":)" + std::to_string(readType) +
         R"(,"vptr":640,"slot":"asyncActivityNotificationLoaded","tptr":512})";
}

TEST(ActivityNotificationLoadTaskArg, WritesGroupAndReadTypeAsNumbersAndReadsThemBack) {
  struct Case {
    ActivityCenterGroup group;
    ActivityCenterReadType readType;
    int groupNumber;
    int readTypeNumber;
  };
  // All is 0 as a group but 3 as a read type, so mixing up the two numberings shows in the first
  // row already.
  const Case cases[] = {
      {.group = ActivityCenterGroup::All,
       .readType = ActivityCenterReadType::All,
       .groupNumber = 0,
       .readTypeNumber = 3},  // a new service's first page
      {.group = ActivityCenterGroup::ContactRequests,
       .readType = ActivityCenterReadType::Read,
       .groupNumber = 5,
       .readTypeNumber = 1},
      {.group = ActivityCenterGroup::IdentityVerification,
       .readType = ActivityCenterReadType::Unread,
       .groupNumber = 6,
       .readTypeNumber = 2},
      {.group = ActivityCenterGroup::System,
       .readType = ActivityCenterReadType::All,
       .groupNumber = 8,
       .readTypeNumber = 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.groupNumber);
    test::expectTaskText(test::taskText("Page", page(c.group, c.readType),
                                        pageText(c.groupNumber, c.readTypeNumber)));
  }
}

TEST(ActivityNotificationLoadTaskArg, ReadsANumberOrAnyStyleOfAName) {
  struct Case {
    const char* members;
    ActivityCenterGroup group;
    ActivityCenterReadType readType;
  };
  // Case and underscores after the first letter do not matter: "U_nread" and "Unread" give the
  // same value. The last row has no group and gets All, the group numbered 0. Members such as
  // cursor and limit are absent in each row without causing an error.
  const Case cases[] = {
      {R"("group":"Mentions","readType":"Unread")", ActivityCenterGroup::Mentions,
       ActivityCenterReadType::Unread},
      {R"("group":"MENTIONS","readType":"U_nread")", ActivityCenterGroup::Mentions,
       ActivityCenterReadType::Unread},
      {R"("group":1,"readType":2)", ActivityCenterGroup::Mentions, ActivityCenterReadType::Unread},
      {R"("group":"Contact_Requests","readType":"Read")", ActivityCenterGroup::ContactRequests,
       ActivityCenterReadType::Read},
      {R"("readType":3)", ActivityCenterGroup::All, ActivityCenterReadType::All},
  };
  for (const auto& c : cases) {
    const auto arg =
        core::decode<AsyncActivityNotificationLoadTaskArg>(std::string("{") + c.members + "}");
    EXPECT_EQ(arg->group, c.group) << c.members;
    EXPECT_EQ(arg->readType, c.readType) << c.members;
  }
}

class ActivityNotificationLoadReadFailureTest : public ::testing::TestWithParam<test::BadTaskText> {
};

TEST_P(ActivityNotificationLoadReadFailureTest, FailsWithItsKindAndPosition) {
  test::expectReadFailure(GetParam());
}

const std::string kEnumToken = "enum value (int or string)";
template <class... A>
test::BadTaskText bad(A&&... args) {
  return test::badText<AsyncActivityNotificationLoadTaskArg>(std::forward<A>(args)...);
}

// The second number of a position is the one-based column where the offending value starts: in
// {"group":9} the 9 is character 10, and after the longer "readType" the value is character 13. A
// missing member has no value to point at, so {"group":1} reports its closing brace, character 11,
// with an empty path.
INSTANTIATE_TEST_SUITE_P(
    Texts, ActivityNotificationLoadReadFailureTest,
    ::testing::Values(
        bad("GroupBeyondItsMembers", R"({"group":9})", Kind::Value, "value out of range", 1, 10,
            ".group"),
        bad("NegativeGroup", R"({"group":-1})", Kind::UnexpectedToken, kEnumToken, 1, 10, ".group"),
        bad("FractionalGroup", R"({"group":1.0})", Kind::UnexpectedToken, kEnumToken, 1, 10,
            ".group"),
        bad("NullGroup", R"({"group":null})", Kind::UnexpectedToken, kEnumToken, 1, 10, ".group"),
        bad("FlagAsGroup", R"({"group":true})", Kind::UnexpectedToken, kEnumToken, 1, 10, ".group"),
        bad("GroupNameWithSmallFirstLetter", R"({"group":"mentions"})", Kind::UnexpectedValue,
            "Expected valid 'ActivityCenterGroup' value", 1, 10, ".group"),
        bad("ReadTypeZero", R"({"readType":0})", Kind::Value, "value out of range", 1, 13,
            ".readType"),
        bad("ReadTypeBeyondItsMembers", R"({"readType":4})", Kind::Value, "value out of range", 1,
            13, ".readType"),
        bad("ReadTypeNameWithSmallFirstLetter", R"({"readType":"unread"})", Kind::UnexpectedValue,
            "Expected valid 'ActivityCenterReadType' value", 1, 13, ".readType"),
        // No read type has the number 0, so a text without one is refused.
        bad("WithoutReadType", R"({"group":1})", Kind::IncompleteObject, "readType", 1, 11, ""),
        bad("LimitAsText", R"({"limit":"20","readType":3})", Kind::UnexpectedToken, "integer", 1,
            10, ".limit")),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velkor::activity_center
