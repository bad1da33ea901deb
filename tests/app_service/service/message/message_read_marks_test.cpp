/*
 * Checks how messages are marked as read and how the first unseen message of a chat is found, from
 * the request to the event that announces the result. A generated chat of 30 messages serves as
 * the starting point, and two recorders collect the events. Some tests let the backend answer by
 * itself, others plant the next reply or failure, and the last ones hand raw answers to the slots.
 * The two kinds of request end differently: a failed mark is logged without an event, while a
 * failed search for the first unseen message still announces an empty id as long as the chat is
 * known.
 */
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include "app_service/service/message/message_service_fixture.h"

namespace velkor::message::test {
namespace {

class MessageReadMarksTest : public MessageServiceTest {
 protected:
  void SetUp() override {
    MessageServiceTest::SetUp();
    chatId_ = generateChat(30);
    ASSERT_FALSE(chatId_.empty());
  }

  std::string chatId_;
  velkor::test::Recorded<decltype(kEventMessagesMarkedAsRead)>& marked_ =
      record(kEventMessagesMarkedAsRead);
  velkor::test::Recorded<decltype(kEventFirstUnseenMessageLoaded)>& unseen_ =
      record(kEventFirstUnseenMessageLoaded);
};

TEST_F(MessageReadMarksTest, AnEmptyChatIdStartsNoTask) {
  // SetUp generates a chat, so the calls made until now are dropped before the list is expected to
  // be empty.
  clearCalls();
  messages_->markAllMessagesRead("");
  messages_->markCertainMessagesRead("", {"m"});
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"empty chat id"}), 2);
  EXPECT_TRUE(rpcMethods().empty());
}

TEST_F(MessageReadMarksTest, MarkingAllAndTheFirstUnseenOnTheStandIn) {
  messages_->getAsyncFirstUnseenMessageId(chatId_);
  ASSERT_TRUE(waitFor([&] { return unseen_.size() == 1; }));
  EXPECT_EQ(as<FirstUnseenMessageArgs>(unseen_[0]).chatId, chatId_);
  const std::string firstUnseen = as<FirstUnseenMessageArgs>(unseen_[0]).messageId;
  // The id found here feeds the next step, so the generated chat must contain at least one unseen
  // message.
  EXPECT_FALSE(firstUnseen.empty());

  messages_->markCertainMessagesRead(chatId_, {firstUnseen});
  ASSERT_TRUE(waitFor([&] { return marked_.size() == 1; }));
  const auto& some = as<MessagesMarkedAsReadArgs>(marked_[0]);
  EXPECT_EQ(some.chatId, chatId_);
  EXPECT_FALSE(some.allMessagesMarked);
  EXPECT_EQ(some.messagesIds, std::vector<std::string>{firstUnseen});
  EXPECT_EQ(some.messagesCount, 1);

  messages_->markAllMessagesRead(chatId_);
  ASSERT_TRUE(waitFor([&] { return marked_.size() == 2; }));
  const auto& all = as<MessagesMarkedAsReadArgs>(marked_[1]);
  EXPECT_EQ(all.chatId, chatId_);
  EXPECT_TRUE(all.allMessagesMarked);
  // Marking a whole chat reports no ids and zero counts. The allMessagesMarked flag is what tells
  // this event apart from one in which nothing changed.
  EXPECT_TRUE(all.messagesIds.empty());
  EXPECT_EQ(all.messagesCount, 0);
  EXPECT_EQ(all.messagesWithMentionsCount, 0);

  messages_->getAsyncFirstUnseenMessageId(chatId_);
  ASSERT_TRUE(waitFor([&] { return unseen_.size() == 2; }));
  // With everything read there is no first unseen message. The event still comes, with an empty
  // id.
  EXPECT_EQ(as<FirstUnseenMessageArgs>(unseen_[1]).messageId, "");
}

// Opening a chat whose messages were all read already still reads the
// activity centre's notifications that name it, and the backend keeps them
// read.
TEST_F(MessageReadMarksTest, MarkingAChatWithNothingUnreadReadsTheNotificationsNamingIt) {
  // Uses up the unread messages first, so that the second call below finds none and its effect on
  // the notifications can be seen alone.
  messages_->markAllMessagesRead(chatId_);
  ASSERT_TRUE(waitFor([&] { return marked_.size() == 1; }));
  const Json options = {{"count", 2}, {"types", {3, 4}}, {"chatId", chatId_}};
  // The library returns a C string that the caller has to release. Parsing copies the content, so
  // the string can be freed right afterwards.
  char* answer = VelkorTestAddNotifications(options.dump().c_str());
  const Json added = Json::parse(answer == nullptr ? "null" : answer, nullptr, false);
  Free(answer);
  ASSERT_EQ(added.value("ids", Json::array()).size(), 2u) << added.dump();
  const Json other = {{"count", 1}, {"types", {3}}, {"chatId", "0x04another"}};
  Free(VelkorTestAddNotifications(other.dump().c_str()));
  // Two notifications name this chat and one names another, which makes three. Marking the chat
  // must take away the two and leave the one.
  ASSERT_EQ(activity_->getUnreadActivityCenterNotificationsCount(), 3);

  messages_->markAllMessagesRead(chatId_);
  ASSERT_TRUE(waitFor([&] { return marked_.size() == 2; }));
  // Only the other chat's notification is left, as the backend counts it.
  EXPECT_EQ(activity_->getUnreadActivityCenterNotificationsCount(), 1);
}

// The reply's count is compared with the three ids asked for. A count of 2 gives an event and a
// warning, 4 gives an event without a warning, and a missing count or a reply that is no object
// ends in an error without an event.
TEST_F(MessageReadMarksTest, CountsOfTheReplyDecideTheMarkEvent) {
  struct Case {
    const char* name;
    Json reply;
    bool wantEvent;
    std::int64_t wantCount;
    std::int64_t wantMentions;
    bool wantWarning;
    // Looked up just for cases without an event. The default fits a reply that reports no updated
    // message; the overflow case replaces it, since 18446744073709551615 is above the signed
    // maximum of 9223372036854775807 and fails while being read.
    const char* wantError = "no message has updated";
  };
  const std::vector<Case> cases = {
      {.name = "two of three",
       .reply = {{"count", 2}, {"countWithMentions", 1}},
       .wantEvent = true,
       .wantCount = 2,
       .wantMentions = 1,
       .wantWarning = true},
      {.name = "more than asked",
       .reply = {{"count", 4}},
       .wantEvent = true,
       .wantCount = 4,
       .wantMentions = 0,
       .wantWarning = false},
      {.name = "no count",
       .reply = Json::object(),
       .wantEvent = false,
       .wantCount = 0,
       .wantMentions = 0,
       .wantWarning = false},
      // The reply itself does not read, and the mark still ends.
      {.name = "a count past the signed 64-bit range",
       .reply = {{"count", 18446744073709551615ULL}, {"countWithMentions", 1}},
       .wantEvent = false,
       .wantCount = 0,
       .wantMentions = 0,
       .wantWarning = false,
       .wantError = "IntOverflowError"},
      {.name = "not an object",
       .reply = Json::array({3}),
       .wantEvent = false,
       .wantCount = 0,
       .wantMentions = 0,
       .wantWarning = false},
  };
  const std::vector<std::string> ids = {"a", "b", "c"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Log and events are emptied per case; otherwise a leftover from the previous one would
    // satisfy the wait below at once.
    logs_.clear();
    marked_.clear();
    answerNext("zuvoext_markMessagesSeen", c.reply);
    messages_->markCertainMessagesRead(chatId_, ids);
    // A case ends in either an event or an error, so the wait accepts both. Waiting for the
    // expected one alone would turn a wrong outcome into a timeout.
    ASSERT_TRUE(waitFor([&] {
      return !marked_.empty() ||
             logs_.count(logging::LogLevel::Error, {"error: ", c.wantError}) > 0;
    }));
    EXPECT_EQ(marked_.size(), c.wantEvent ? 1u : 0u);
    if (c.wantEvent) {
      const auto& args = as<MessagesMarkedAsReadArgs>(marked_[0]);
      // The event repeats the ids that were asked for, even when the backend counted fewer. In the
      // first case it carries three ids and a count of 2.
      EXPECT_EQ(args.messagesIds, ids);
      EXPECT_EQ(args.messagesCount, c.wantCount);
      EXPECT_EQ(args.messagesWithMentionsCount, c.wantMentions);
    } else {
      EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"error: ", c.wantError}), 1);
    }
    EXPECT_EQ(logs_.count(logging::LogLevel::Warn, {"not all messages has been marked as read"}),
              c.wantWarning ? 1 : 0);
  }
}

TEST_F(MessageReadMarksTest, FirstUnseenAnswersEvenWhenTheCallFails) {
  failNext("zuvoext_firstUnseenMessageID", "index broken");
  messages_->getAsyncFirstUnseenMessageId(chatId_);
  // The failure still produces an event that names the chat, so whoever waits for the answer is
  // not left waiting.
  ASSERT_TRUE(waitFor([&] { return unseen_.size() == 1; }));
  EXPECT_EQ(as<FirstUnseenMessageArgs>(unseen_[0]).chatId, chatId_);
  EXPECT_EQ(as<FirstUnseenMessageArgs>(unseen_[0]).messageId, "");
  EXPECT_GE(logs_.count(logging::LogLevel::Error,
                        {"procName=onGetFirstUnseenMessageIdFor", "index broken"}),
            1);

  logs_.clear();
  // A null reply is a valid way to say that nothing is unseen: same empty id as after the failure,
  // but no error in the log.
  answerNext("zuvoext_firstUnseenMessageID", nullptr);
  messages_->getAsyncFirstUnseenMessageId(chatId_);
  ASSERT_TRUE(waitFor([&] { return unseen_.size() == 2; }));
  EXPECT_EQ(as<FirstUnseenMessageArgs>(unseen_[1]).messageId, "");
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"messages-service"}), 0);

  messages_->onGetFirstUnseenMessageIdFor("not json");
  // Text that is not JSON names no chat, so there is nothing to announce: the count stays at 2 and
  // one error is logged.
  EXPECT_EQ(unseen_.size(), 2u);
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"procName=onGetFirstUnseenMessageIdFor"}), 1);
}

TEST_F(MessageReadMarksTest, AnAnswerWithoutAnEmptyErrorTextIsAFailure) {
  // Each fragment is placed before the closing brace, so the answers stay valid JSON and differ
  // just in the error field: absent, null, or an object.
  for (const char* error : {"", R"(,"error":null)", R"(,"error":{"code":1})"}) {
    SCOPED_TRACE(error);
    logs_.clear();
    marked_.clear();
    unseen_.clear();
    // The answer has ids and a count of 1, which would pass as a success if the error field were
    // not checked first.
    messages_->onMarkCertainMessagesRead(R"({"chatId":"c","messagesIds":["a"],"count":1)" +
                                         std::string(error) + "}");
    EXPECT_TRUE(marked_.empty());
    EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"procName=onMarkCertainMessagesRead"}), 1);

    messages_->onGetFirstUnseenMessageIdFor(R"({"chatId":"c","messageId":"m")" +
                                            std::string(error) + "}");
    ASSERT_EQ(unseen_.size(), 1u);
    // The answer does carry the id "m", but it must not be passed on from an answer that counts as
    // failed.
    EXPECT_EQ(as<FirstUnseenMessageArgs>(unseen_[0]).messageId, "");
    EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"procName=onGetFirstUnseenMessageIdFor"}), 1);
  }
}

}  // namespace
}  // namespace velkor::message::test
