/*
 * Checks the operations on single messages: react, pin, edit, delete, resend and fetch. The first
 * test runs them against a generated chat and follows the events, the pin count and the chat that
 * the chat service holds. The table test then sets one backend reply per operation to show which
 * replies lead to an event, a changed pin count or an error line. The other two tests make backend
 * calls fail and check what the caller and the log receive.
 */
#include <functional>

#include "app_service/service/message/message_service_fixture.h"

namespace velkor::message::test {
namespace {

// Adds a generated chat to the message fixture and sorts its message ids by sender, so that tests
// can edit and delete own messages and react to those of others.
class MessageOperationsTest : public MessageServiceTest {
 protected:
  void SetUp() override {
    MessageServiceTest::SetUp();
    chatId_ = generateChat(30);
    // A fatal failure in SetUp() keeps the test body from running, so the tests do not start
    // without a chat or without messages of both kinds.
    ASSERT_FALSE(chatId_.empty());
    const Json page = backendResult("zuvoext_chatMessages", Json::array({chatId_, "", 30}));
    // A message without a "from" field reads as an empty sender and lands in theirs_, as it does
    // not match the own key.
    for (const auto& m : page["messages"]) {
      (m.value("from", "") == myKey_ ? mine_ : theirs_).push_back(m.value("id", ""));
    }
    ASSERT_FALSE(mine_.empty());
    ASSERT_FALSE(theirs_.empty());
  }

  std::string chatId_;
  std::vector<std::string> mine_;
  std::vector<std::string> theirs_;
};

TEST_F(MessageOperationsTest, EachOperationOnTheStandInEndsInItsEvent) {
  // names collects the event names in the order they arrive, across the whole test, while the
  // typed recorders keep the arguments of one event each.
  auto& names = recordMessageEvents();
  auto& added = record(kEventMessageReactionAdded);
  messages_->addReaction(chatId_, theirs_[0], 2);
  ASSERT_EQ(added.size(), 1u);
  const auto reaction = as<ReactionArgs>(added[0]);
  EXPECT_EQ(reaction.chatId, chatId_);
  EXPECT_EQ(reaction.messageId, theirs_[0]);
  EXPECT_EQ(reaction.emojiId, 2);
  EXPECT_FALSE(reaction.reactionId.empty());
  // For a reaction added by the user, the event leaves the sender empty.
  EXPECT_EQ(reaction.reactionFrom, "");
  // Removing needs the id that the add event delivered; chat, message and emoji alone are not what
  // identifies the reaction to the backend.
  messages_->removeReaction(reaction.reactionId, chatId_, theirs_[0], 2);

  // The generated chat may already have pinned messages, so the checks are relative to this count:
  // one more after the pin, back to it after the unpin.
  const std::int64_t pins = messages_->getNumOfPinnedMessages(chatId_);
  messages_->pinUnpinMessage(chatId_, theirs_[1], true);
  EXPECT_EQ(messages_->getNumOfPinnedMessages(chatId_), pins + 1);
  // The stand-in answers an unpin with "pinned": false.
  messages_->pinUnpinMessage(chatId_, theirs_[1], false);
  EXPECT_EQ(messages_->getNumOfPinnedMessages(chatId_), pins);

  auto& edited = record(kEventMessageEdited);
  auto& chatUpdates = record(chat::kEventChatUpdate);
  messages_->editMessage(mine_[0], 1, "changed my mind");
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(as<MessageEditedArgs>(edited[0]).chatId, chatId_);
  EXPECT_EQ(as<MessageEditedArgs>(edited[0]).message.text, "changed my mind");
  EXPECT_GT(as<MessageEditedArgs>(edited[0]).message.editedAt, 0);
  // The edit is sent as one object, with the content type passed through as the caller gave it.
  EXPECT_EQ(rpcCalls("zuvoext_editMessage").back(),
            Json::array({{{"id", mine_[0]}, {"text", "changed my mind"}, {"content-type", 1}}}));

  auto& deleted = record(kEventMessageDeleted);
  messages_->deleteMessage(mine_[1]);
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(as<MessageDeletedArgs>(deleted[0]).chatId, chatId_);
  EXPECT_EQ(as<MessageDeletedArgs>(deleted[0]).messageId, mine_[1]);

  // An edit's and a delete's replies bring the chat, whose newest message
  // the chat list shows: announced as every chat change is.
  EXPECT_EQ(names, (std::vector<std::string>{"messageReactionAdded", "messageReactionRemoved",
                                             "messagePinned", "messageUnpinned", "messageEdited",
                                             "chatUpdate", "messageDeleted", "chatUpdate"}));
  // One update comes from the edit and one from the delete, each with just the chat concerned and
  // a newest message filled in.
  ASSERT_EQ(chatUpdates.size(), 2u);
  for (const auto& update : chatUpdates) {
    ASSERT_EQ(update->chats.size(), 1u);
    EXPECT_EQ(update->chats[0].id, chatId_);
    EXPECT_FALSE(update->chats[0].lastMessage.id.empty());
  }
  // After the delete, the chat must not show the deleted message as its newest. The chat service
  // has to hold the same newest message that was announced, or the list and the event would
  // disagree.
  EXPECT_NE(chatUpdates[1]->chats[0].lastMessage.id, mine_[1]);
  EXPECT_EQ(service_->getChatById(chatId_, false).lastMessage,
            chatUpdates[1]->chats[0].lastMessage);

  // The fetch returns a message and an error text, and here exactly one of them is filled.
  const auto [found, noError] = messages_->fetchMessageByMessageId(chatId_, theirs_[2]);
  EXPECT_EQ(found.id, theirs_[2]);
  EXPECT_EQ(noError, "");
  EXPECT_EQ(rpcCalls("zuvoext_messageByMessageID").back(), Json::array({theirs_[2]}));
  // mine_[1] was deleted above, so the backend no longer has it. The error names the id that was
  // asked for.
  const auto [missing, error] = messages_->fetchMessageByMessageId(chatId_, mine_[1]);
  EXPECT_EQ(missing.id, "");
  EXPECT_EQ(error, "message with id: " + mine_[1] + " doesn't exist");
}

TEST_F(MessageOperationsTest, ResendAndFetchHandTheFailureToTheCaller) {
  // An empty text means success, and a null result counts as one.
  answerNext("zuvoext_reSendChatMessage", nullptr);
  EXPECT_EQ(messages_->resendChatMessage(mine_[0]), "");
  failNext("zuvoext_reSendChatMessage", "no such message");
  const std::string failure = messages_->resendChatMessage(mine_[0]);
  // The failure text starts with the name of the exception and carries the backend's own message,
  // so the caller can show the cause.
  EXPECT_TRUE(failure.starts_with("RpcException: ")) << failure;
  EXPECT_NE(failure.find("no such message"), std::string::npos);
  failNext("zuvoext_messageByMessageID", "store closed");
  // A failed call gives an empty message and the cause in the second value, in the same form as a
  // message that does not exist.
  const auto [message, error] = messages_->fetchMessageByMessageId(chatId_, theirs_[0]);
  EXPECT_EQ(message.id, "");
  EXPECT_NE(error.find("store closed"), std::string::npos);
  EXPECT_GE(logs_.count(logging::LogLevel::Error, {"error: ", "procName=resendChatMessage",
                                                   "errName=RpcException", "no such message"}),
            1);
}

// Replies of every shape, one operation each.
TEST_F(MessageOperationsTest, RepliesDecideTheEventsAndCounts) {
  // One row is one backend method, the reply it gives and one operation that calls it. An empty
  // wantLog means that the log is not checked for that row.
  struct Case {
    const char* name;
    const char* method;
    Json reply;
    std::function<void()> act;
    std::vector<std::string> wantEvents;
    std::int64_t wantPinDelta;
    std::string wantLog;
  };
  // The lambdas in the table capture this by reference, so it has to be declared before the table
  // and outlive it.
  const std::string c = "op-chat";
  // For pins, the reply must agree with the request, and a missing "pinned" reads as false. So a
  // pin answered without it does nothing, while an unpin answered without it counts. An empty list
  // of notices changes nothing. For reactions, an object without an error is enough, even an empty
  // one; for deletes, the first entry must have both a chat id and a message id.
  const std::vector<Case> cases = {
      {.name = "reaction without emojiReactions",
       .method = "zuvoext_sendEmojiReaction",
       .reply = Json::object(),
       .act = [&] { messages_->addReaction(c, "m", 1); },
       .wantEvents = {"messageReactionAdded"},
       .wantPinDelta = 0,
       .wantLog = ""},
      {.name = "reaction with an error",
       .method = "zuvoext_sendEmojiReaction",
       .reply = {{"error", "slow down"}},
       .act = [&] { messages_->addReaction(c, "m", 1); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "slow down"},
      {.name = "reaction not an object",
       .method = "zuvoext_sendEmojiReaction",
       .reply = Json::array(),
       .act = [&] { messages_->addReaction(c, "m", 1); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "procName=addReaction"},
      {.name = "retraction with an error",
       .method = "zuvoext_sendEmojiReactionRetraction",
       .reply = {{"error", "gone"}},
       .act = [&] { messages_->removeReaction("r", c, "m", 1); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "gone"},
      {.name = "pin answered pinned",
       .method = "zuvoext_sendPinMessage",
       .reply = {{"pinMessages", Json::array({{{"from", "0xa"}, {"pinned", true}}})}},
       .act = [&] { messages_->pinUnpinMessage(c, "m", true); },
       .wantEvents = {"messagePinned"},
       .wantPinDelta = 1,
       .wantLog = ""},
      {.name = "pin answered unpinned",
       .method = "zuvoext_sendPinMessage",
       .reply = {{"pinMessages", Json::array({{{"pinned", false}}})}},
       .act = [&] { messages_->pinUnpinMessage(c, "m", true); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = ""},
      {.name = "pin answered without pinned",
       .method = "zuvoext_sendPinMessage",
       .reply = {{"pinMessages", Json::array({{{"from", "0xa"}}})}},
       .act = [&] { messages_->pinUnpinMessage(c, "m", true); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = ""},
      {.name = "unpin answered without pinned",
       .method = "zuvoext_sendPinMessage",
       .reply = {{"pinMessages", Json::array({{{"from", "0xa"}}})}},
       .act = [&] { messages_->pinUnpinMessage(c, "m", false); },
       .wantEvents = {"messageUnpinned"},
       .wantPinDelta = -1,
       .wantLog = ""},
      {.name = "unpin answered pinned false",
       .method = "zuvoext_sendPinMessage",
       .reply = {{"pinMessages", Json::array({{{"pinned", false}}})}},
       .act = [&] { messages_->pinUnpinMessage(c, "m", false); },
       .wantEvents = {"messageUnpinned"},
       .wantPinDelta = -1,
       .wantLog = ""},
      {.name = "unpin answered pinned true",
       .method = "zuvoext_sendPinMessage",
       .reply = {{"pinMessages", Json::array({{{"pinned", true}}})}},
       .act = [&] { messages_->pinUnpinMessage(c, "m", false); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = ""},
      {.name = "pin with no notices",
       .method = "zuvoext_sendPinMessage",
       .reply = {{"pinMessages", Json::array()}},
       .act = [&] { messages_->pinUnpinMessage(c, "m", true); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = ""},
      {.name = "delete of another id",
       .method = "zuvoext_deleteMessageAndSend",
       .reply = {{"removedMessages", Json::array({{{"chatId", "X"}, {"messageId", "Y"}}})}},
       .act = [&] { messages_->deleteMessage("m"); },
       .wantEvents = {"messageDeleted"},
       .wantPinDelta = 0,
       .wantLog = ""},
      {.name = "delete without a list",
       .method = "zuvoext_deleteMessageAndSend",
       .reply = Json::object(),
       .act = [&] { messages_->deleteMessage("m"); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "no messages deleted or it's not an array"},
      {.name = "delete of nothing",
       .method = "zuvoext_deleteMessageAndSend",
       .reply = {{"removedMessages", Json::array()}},
       .act = [&] { messages_->deleteMessage("m"); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "array has no message to delete"},
      {.name = "delete without message id",
       .method = "zuvoext_deleteMessageAndSend",
       .reply = {{"removedMessages", Json::array({{{"chatId", "X"}}})}},
       .act = [&] { messages_->deleteMessage("m"); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "there is no set chat id or message id in response"},
      {.name = "edit not edited",
       .method = "zuvoext_editMessage",
       .reply = {{"messages", Json::array({{{"id", "m"}, {"chatId", c}, {"editedAt", 0}}})}},
       .act = [&] { messages_->editMessage("m", 1, "x"); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "message is not edited"},
      {.name = "edit without messages",
       .method = "zuvoext_editMessage",
       .reply = {{"messages", Json::array()}},
       .act = [&] { messages_->editMessage("m", 1, "x"); },
       .wantEvents = {},
       .wantPinDelta = 0,
       .wantLog = "messages array is empty"},
  };
  auto& names = recordMessageEvents();
  auto& deleted = record(kEventMessageDeleted);
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    // Events and log lines are cleared for each row, but the pin count is not: it carries over
    // from one row to the next, so the order of the pin rows matters.
    names.clear();
    logs_.clear();
    const std::int64_t pins = messages_->getNumOfPinnedMessages(c);
    // The reply is set just before the operation, so that this operation is the one to receive it.
    answerNext(cs.method, cs.reply);
    cs.act();
    EXPECT_EQ(names, cs.wantEvents);
    // The count never drops below zero. Starting from 0, the first pin row gives 1 and the first
    // unpin row 0; the next unpin still sends its event, but 0 - 1 is held at 0.
    EXPECT_EQ(messages_->getNumOfPinnedMessages(c),
              std::max<std::int64_t>(0, pins + cs.wantPinDelta));
    if (!cs.wantLog.empty()) {
      // Exactly one error line per refused reply: a second one would mean that the same problem
      // was reported twice.
      EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"error: ", cs.wantLog}), 1);
    }
  }
  // This recorder was not cleared between rows, so one entry means that only "delete of another
  // id" led to a delete event. Its ids are X and Y from the reply, not the "m" that was passed in.
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(as<MessageDeletedArgs>(deleted[0]).chatId, "X");
  EXPECT_EQ(as<MessageDeletedArgs>(deleted[0]).messageId, "Y");
}

TEST_F(MessageOperationsTest, ABackendFailureEndsTheOperationWithALogLine) {
  auto& names = recordMessageEvents();
  // All four failures are set up in advance. Each operation below calls a different method and so
  // meets its own failure, whatever the order.
  for (const char* method : {"zuvoext_sendEmojiReaction", "zuvoext_sendPinMessage",
                             "zuvoext_deleteMessageAndSend", "zuvoext_editMessage"}) {
    failNext(method, "offline");
  }
  messages_->addReaction(chatId_, theirs_[0], 1);
  messages_->pinUnpinMessage(chatId_, theirs_[0], true);
  messages_->deleteMessage(mine_[0]);
  messages_->editMessage(mine_[0], 1, "x");
  // A failed call must send no event, since nothing changed. The exception stays inside the
  // operation and leaves one error line each, four in all.
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(logs_.count(logging::LogLevel::Error, {"error: ", "errName=RpcException", "offline"}),
            4);
}

}  // namespace
}  // namespace velkor::message::test
