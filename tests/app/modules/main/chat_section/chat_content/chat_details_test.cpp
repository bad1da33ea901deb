// A chat's details as QML reads them through the Qt side.
#include "app/modules/main/chat_section/chat_content/chat_details.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>

namespace velkor::chat_section::test {
namespace {

// Filling the details announces nothing (the chat's view does), and
// `position` has no signal that is ever emitted: QML's next read of any
// property still sees the new chat.
TEST(ChatDetailsTest, QmlReadsNewDetailsAlthoughTheyAnnounceNothing) {
  auto details = ChatDetails::newChatDetails();
  auto* qt = reinterpret_cast<QObject*>(details->vptr());
  ChatDetails::Values first;
  first.name = "general";
  first.position = 1;
  first.muted = true;
  details->setChatDetails(first);
  details->setActive(true);
  EXPECT_EQ(qt->property("name").toString(), "general");
  EXPECT_EQ(qt->property("position").toInt(), 1);
  EXPECT_TRUE(qt->property("muted").toBool());
  EXPECT_TRUE(qt->property("active").toBool());

  ChatDetails::Values second;
  second.name = "random";
  second.position = 4;
  second.active = true;  // only setActive makes a chat active
  details->setChatDetails(second);
  EXPECT_EQ(qt->property("name").toString(), "random");
  EXPECT_EQ(qt->property("position").toInt(), 4);
  EXPECT_FALSE(qt->property("muted").toBool());
  EXPECT_FALSE(qt->property("active").toBool());
  details->dispose();
}

}  // namespace
}  // namespace velkor::chat_section::test
