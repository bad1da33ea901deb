/*
 * Checks how NotificationDetails travels to and from the JSON text used as a notification's
 * identifier. toJsonNode and toIdentifier write it; toNotificationDetails reads a parsed node, and
 * notificationDetailsFromIdentifier reads raw text. Bad input is expected to come back as default
 * or partly default details rather than as an exception, and isEmpty looks at the type alone.
 */
#include "app/core/notifications/notification_details.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor::core {
namespace {

using Json = nlohmann::ordered_json;

// The quotes in sectionId need JSON escaping and chatId ends in a two-byte UTF-8 letter, so a
// round trip of this value covers both.
NotificationDetails messageDetails() {
  NotificationDetails d;
  d.notificationType = NotificationType::NewMessageWithPersonalMention;
  d.sectionId = "section\"1\"";
  d.isCommunitySection = true;
  d.sectionActive = false;
  d.chatId = "chat-\xc3\xa9";
  d.chatActive = true;
  d.isOneToOne = false;
  d.isGroupChat = true;
  d.messageId = "0xmsg";
  return d;
}

TEST(NotificationDetailsTest, IdentifierOfATestNotificationIsExactlyThis) {
  NotificationDetails details;
  details.notificationType = NotificationType::TestNotification;
  // The comparison is on raw text, so key order, the numeric type and the lack of spaces are all
  // part of the contract.
  EXPECT_EQ(
      toIdentifier(details),
      R"({"notificationType":1,"sectionId":"","isCommunitySection":false,"sectionActive":false,)"
      R"("chatId":"","chatActive":false,"isOneToOne":false,"isGroupChat":false,"messageId":""})");
}

TEST(NotificationDetailsTest, WrittenTextReadsBackEqual) {
  const NotificationDetails details = messageDetails();
  const std::string text = toIdentifier(details);
  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(toNotificationDetails(Json::parse(text)), details);
  EXPECT_EQ(notificationDetailsFromIdentifier(text), details);
}

TEST(NotificationDetailsTest, AnyMissingKeyGivesTheEmptyDetails) {
  const Json full = toJsonNode(messageDetails());
  for (const auto& item : full.items()) {
    // A fresh copy per round leaves exactly one key missing and keeps the iteration over full
    // undisturbed.
    Json partial = full;
    partial.erase(item.key());
    const NotificationDetails read = toNotificationDetails(partial);
    EXPECT_TRUE(isEmpty(read)) << item.key();
    EXPECT_EQ(read, NotificationDetails{}) << item.key();
  }
}

TEST(NotificationDetailsTest, MembersOfTheWrongKindGiveFieldDefaults) {
  Json node = toJsonNode(messageDetails());
  node["chatActive"] = nullptr;
  node["isGroupChat"] = "true";
  // A present member of the wrong kind loses its own value only: 12 reads as "", not as "12".
  node["chatId"] = 12;
  node["extra"] = {1, 2};
  const NotificationDetails read = toNotificationDetails(node);
  EXPECT_FALSE(isEmpty(read));
  EXPECT_FALSE(read.chatActive);
  EXPECT_FALSE(read.isGroupChat);
  EXPECT_EQ(read.chatId, "");
  EXPECT_EQ(read.messageId, "0xmsg");

  // The string "8" is not converted, so the type falls back to zero and that alone makes the
  // details empty.
  node["notificationType"] = "8";
  const NotificationDetails untyped = toNotificationDetails(node);
  EXPECT_TRUE(isEmpty(untyped));
  EXPECT_EQ(untyped.sectionId, "section\"1\"");  // the rest is still read
}

TEST(NotificationDetailsTest, NonObjectsAndOutOfRangeTypesReadAsEmpty) {
  for (const char* text : {"[]", "\"x\"", "7", "null", "not json", ""}) {
    EXPECT_TRUE(isEmpty(notificationDetailsFromIdentifier(text))) << text;
  }
  Json node = toJsonNode(messageDetails());
  // An out-of-range number discards the other members too, unlike a type of the wrong kind; 16 is
  // the last one accepted.
  for (const int type : {17, -1, 1000}) {
    node["notificationType"] = type;
    EXPECT_EQ(toNotificationDetails(node), NotificationDetails{}) << type;
  }
  node["notificationType"] = 16;
  EXPECT_EQ(toNotificationDetails(node).notificationType,
            NotificationType::CommunityTokenPermissionDeletionFailed);
}

TEST(NotificationDetailsTest, TypeZeroIsEmptyWhateverElseIsFilled) {
  NotificationDetails details = messageDetails();
  details.notificationType = NotificationType::UnknownNotification;
  EXPECT_TRUE(isEmpty(details));
}

}  // namespace
}  // namespace velkor::core
