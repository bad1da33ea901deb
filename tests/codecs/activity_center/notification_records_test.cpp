// The activity-centre notification record, its page reader and the group table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "codecs/activity_center/notification.h"
#include "codecs/json_node_reader.h"

namespace velkor::activity_center {
namespace {

using Json = nlohmann::ordered_json;
using Type = ActivityCenterNotificationType;

// The ordered JSON type keeps keys in the order they are written, which lets the tests below check
// that key order makes no difference.
ActivityCenterNotificationDtoPtr notification(const char* text) {
  return toActivityCenterNotificationDto(Json::parse(text));
}

TEST(NotificationRecordsTest, EveryKeyFillsItsFieldButName) {
  const auto n = notification(R"({"id":"n1","chatId":"c","communityId":"k",
      "membershipDuduve":1,"contactVerificationDuduve":2,"name":"ignored","author":"0xa",
      "type":3,"timestamp":42,"read":true,"dismissed":true,"deleted":true,"accepted":true,
      "message":{"id":"m"},"replyMessage":{"id":"r"}})");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->id, "n1");
  EXPECT_EQ(n->membershipDuduve, ActivityCenterMembershipDuduve::Pending);
  EXPECT_EQ(n->verificationDuduve, contacts::VerificationDuduve::Verified);
  // The key is present in the text, yet the field stays empty.
  EXPECT_EQ(n->name, "");
  EXPECT_EQ(n->notificationType, Type::Mention);
  EXPECT_EQ(n->timestamp, 42);
  EXPECT_TRUE(n->read && n->dismissed && n->deleted && n->accepted);
  EXPECT_EQ(n->message.id, "m");
  EXPECT_EQ(n->replyMessage.id, "r");
  // A null JSON value still gives a record to dereference, filled with defaults, rather than a
  // null pointer.
  EXPECT_EQ(*toActivityCenterNotificationDto(Json()), ActivityCenterNotificationDto{});
}

// Each text spoils one key and leaves the others out, so all three enumerations must show their
// first value whichever key was bad. The last text has a string where a number belongs. The id is
// checked to show that reading goes on after the bad value instead of throwing.
TEST(NotificationRecordsTest, NumbersOutOfRangeFallToTheFirstValue) {
  for (const char* json :
       {R"({"membershipDuduve":4,"id":"x"})", R"({"type":12,"id":"x"})", R"({"type":-1,"id":"x"})",
        R"({"contactVerificationDuduve":7,"id":"x"})", R"({"type":"3","id":"x"})"}) {
    const auto n = notification(json);
    EXPECT_EQ(n->membershipDuduve, ActivityCenterMembershipDuduve::Idle) << json;
    EXPECT_EQ(n->notificationType, Type::NoType) << json;
    EXPECT_EQ(n->verificationDuduve, contacts::VerificationDuduve::Unverified) << json;
    EXPECT_EQ(n->id, "x") << json;
  }
}

TEST(NotificationRecordsTest, LastMessageCountsForANewOneToOneChatOnly) {
  EXPECT_EQ(notification(R"({"type":1,"message":null,"lastMessage":{"id":"last"}})")->message.id,
            "last");
  // The type comes after lastMessage in this text, so the reader cannot decide while walking the
  // keys in order; it has to know the type first.
  EXPECT_EQ(notification(R"({"lastMessage":{"id":"last"},"type":1})")->message.id, "last");
  EXPECT_EQ(notification(R"({"type":3,"lastMessage":{"id":"last"}})")->message.id, "");
  // A real message wins over lastMessage, while the null message in the first case does not.
  EXPECT_EQ(notification(R"({"type":1,"message":{"id":"m"},"lastMessage":{"id":"l"}})")->message.id,
            "m");
  EXPECT_EQ(notification(R"({"type":1,"lastMessage":null,"replyMessage":null})")->message.id, "");
}

TEST(NotificationRecordsTest, PagesKeepTheBackendsOrder) {
  const auto [cursor, list] = parseActivityCenterNotifications(
      Json::parse(R"({"cursor":"next","notifications":[{"id":"b"},{"id":"a"}]})"));
  EXPECT_EQ(cursor, "next");
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0]->id, "b");
  EXPECT_EQ(list[1]->id, "a");

  // A missing or null list, a cursor of the wrong kind and a page that is not an object all read
  // as an empty page. A list that is present with another kind, such as the object below, throws
  // instead.
  for (const char* json :
       {R"({"notifications":null})", R"({"cursor":5})", "null", "[]", R"({"notifications":[]})"}) {
    const auto [emptyCursor, none] = parseActivityCenterNotifications(Json::parse(json));
    EXPECT_EQ(emptyCursor, "") << json;
    EXPECT_TRUE(none.empty()) << json;
  }
  EXPECT_THROW((void)parseActivityCenterNotifications(Json::parse(R"({"notifications":{}})")),
               codecs::JsonKindError);
}

TEST(NotificationRecordsTest, GroupTable) {
  using G = ActivityCenterGroup;
  using List = std::vector<std::int64_t>;
  // Type 1, the new one-to-one chat of the test above, belongs to no group here, not even to this
  // one. Groups may overlap: 8 is listed under both Membership and Admin.
  EXPECT_EQ(activityCenterNotificationTypesByGroup(G::All), (List{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(activityCenterNotificationTypesByGroup(G::Mentions), List{3});
  EXPECT_EQ(activityCenterNotificationTypesByGroup(G::Replies), List{4});
  EXPECT_EQ(activityCenterNotificationTypesByGroup(G::Membership), (List{2, 6, 7, 8, 9}));
  EXPECT_EQ(activityCenterNotificationTypesByGroup(G::Admin), List{8});
  EXPECT_EQ(activityCenterNotificationTypesByGroup(G::ContactRequests), (List{5, 11}));
  EXPECT_EQ(activityCenterNotificationTypesByGroup(G::IdentityVerification), List{10});
  // These groups have no types, so a caller must be ready for an empty list.
  EXPECT_TRUE(activityCenterNotificationTypesByGroup(G::Transactions).empty());
  EXPECT_TRUE(activityCenterNotificationTypesByGroup(G::System).empty());
}

}  // namespace
}  // namespace velkor::activity_center
