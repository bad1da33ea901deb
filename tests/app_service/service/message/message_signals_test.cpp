/*
 * Feeds signal records to the message service over the event bus and checks which events come out,
 * in what order and with what contents. Most tests fill a MessageSignal, hand it to deliver and
 * read the lists that record or recordMessageEvents keep filling as events are emitted. Two pieces
 * of service state shape the results: the message cursors, which decide what counts as already
 * loaded, and the pinned counts. The last test goes in through the backend's JSON instead, so that
 * decoding is covered too.
 */
#include <libvelkor_testing.h>

#include "app/core/signals/community_signals.h"
#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/envelope_signals.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/message/message_service_fixture.h"

namespace velkor::message::test {
namespace {

using chat::ChatDto;
using chat::ChatType;

// The timestamp 77 and the counts 4 and 1 are fixed and differ from each other, so a test can tell
// that each one reached its own field of the event.
ChatDto chatOf(const std::string& id, ChatType type, bool active = true,
               const std::string& communityId = "") {
  ChatDto chat;
  chat.id = id;
  chat.name = id;
  chat.chatType = type;
  chat.active = active;
  chat.communityId = communityId;
  chat.timestamp = 77;
  chat.unviewedMessagesCount = 4;
  chat.unviewedMentionsCount = 1;
  return chat;
}

// A nonzero editedAt is what makes the service treat the message as an edit; with the default 0 it
// counts as a new message.
MessageDto messageOf(const std::string& id, const std::string& chatId, std::int64_t clock,
                     std::int64_t editedAt = 0) {
  MessageDto m;
  m.id = id;
  m.chatId = chatId;
  m.localChatId = chatId;
  m.clock = clock;
  m.editedAt = editedAt;
  m.text = "text of " + id;
  return m;
}

class MessageSignalsTest : public MessageServiceTest {
 protected:
  void deliver(std::shared_ptr<core::MessageSignal> signal) {
    publish(core::SignalType::MessagesNew, std::move(signal));
  }

  // Sets the chat's pinned count the way a loaded pinned page does.
  void setPinnedCount(const std::string& chatId, int count) {
    Json page = Json::array();
    // Empty objects are enough here, because the tests use the page for its length alone: three
    // entries would set the count to 3.
    for (int i = 0; i < count; ++i) page.push_back(Json::object());
    messages_->onAsyncLoadPinnedMessagesForChat(
        Json{{"chatId", chatId}, {"pinnedMessages", page}}.dump());
  }

  std::vector<std::string> ids(const std::vector<MessageDto>& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m.id);
    return out;
  }
};

// The signal mixes four chats with five messages so that one delivery covers sorting by chat,
// splitting edits from new messages, an unknown chat type and a message whose chat is not in the
// signal.
TEST_F(MessageSignalsTest, EachChatAnnouncesItsEditsThenItsNewMessages) {
  // The chat is stored as one-to-one first and arrives in the signal as a community chat, so the
  // section id checked below must come from the newer record.
  service_->updateOrAddChat(chatOf("known", ChatType::OneToOne));
  auto signal = std::make_shared<core::MessageSignal>();
  signal->chats = {chatOf("fresh", ChatType::PrivateGroupChat), chatOf("odd", ChatType::Unknown),
                   chatOf("known", ChatType::CommunityChat, true, "comm"),
                   chatOf("gone", ChatType::OneToOne, false)};
  signal->messages = {messageOf("m1", "fresh", 10), messageOf("m2", "fresh", 11, 500),
                      messageOf("m3", "known", 12), messageOf("m4", "elsewhere", 13),
                      messageOf("m5", "odd", 14)};
  // The lists are attached before the delivery, since they hold what is emitted from then on.
  auto& names = recordMessageEvents();
  auto& received = record(kEventNewMessageReceived);
  auto& edited = record(kEventMessageEdited);
  auto& updates = record(chat::kEventChatUpdate);
  deliver(signal);

  // The chat update comes first and once for the whole signal. Then fresh gives the edit m2 before
  // the new message m1, and known and gone give one event each. The chat odd gives none, and m4 is
  // left out because no chat in the signal has the id elsewhere.
  EXPECT_EQ(names, (std::vector<std::string>{"chatUpdate", "messageEdited", "newMessageReceived",
                                             "newMessageReceived", "newMessageReceived"}));
  ASSERT_EQ(updates.size(), 1u);
  // The update carries the signal's whole chat list, so odd and gone are counted although one is
  // skipped later and the other is not stored.
  EXPECT_EQ(as<chat::ChatUpdateArgs>(updates[0]).chats.size(), 4u);
  EXPECT_FALSE(service_->getChatById("fresh", false).id.empty());
  // An inactive chat the chat service dropped is not brought back.
  EXPECT_TRUE(service_->getChatById("gone", false).id.empty());
  // The chat of unknown type is logged once and passed over, which is why m5 shows up in no event.
  EXPECT_EQ(logs_.withMessage("error: new message with an unknown chat type received").size(), 1u);

  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(as<MessageEditedArgs>(edited[0]).chatId, "fresh");
  EXPECT_EQ(as<MessageEditedArgs>(edited[0]).message.id, "m2");

  ASSERT_EQ(received.size(), 3u);
  const auto& fresh = as<MessagesArgs>(received[0]);
  EXPECT_EQ(fresh.chatId, "fresh");
  // A chat outside a community is filed under the profile's own key; the community chat further
  // down uses its community id instead.
  EXPECT_EQ(fresh.sectionId, myKey_);
  EXPECT_EQ(fresh.chatType, ChatType::PrivateGroupChat);
  EXPECT_EQ(fresh.lastMessageTimestamp, 77);
  EXPECT_EQ(fresh.unviewedMessagesCount, 4);
  EXPECT_EQ(fresh.unviewedMentionsCount, 1);
  EXPECT_EQ(ids(fresh.messages), std::vector<std::string>{"m1"});
  const auto& known = as<MessagesArgs>(received[1]);
  EXPECT_EQ(known.sectionId, "comm");
  EXPECT_EQ(ids(known.messages), std::vector<std::string>{"m3"});
  // A chat whose messages all belong elsewhere still hears of itself.
  EXPECT_EQ(as<MessagesArgs>(received[2]).chatId, "gone");
  EXPECT_TRUE(as<MessagesArgs>(received[2]).messages.empty());
}

// The cursor of chat c stands at message m with clock 100. A message behind it belongs to history
// that paging will bring, so announcing it as new would put it in the wrong place.
TEST_F(MessageSignalsTest, MessagesBehindTheCursorAreDroppedAndReopenIt) {
  const auto cursor = messages_->initOrGetMessageCursor("c");
  cursor->setValue(initCursorValue("m", 100));
  // Setting the same value a second time is what marks the cursor as exhausted; the assertion
  // below makes sure of that starting point, without which the final check would prove nothing.
  cursor->setValue(initCursorValue("m", 100));  // exhausted
  ASSERT_FALSE(cursor->isFetchable());
  auto signal = std::make_shared<core::MessageSignal>();
  signal->chats = {chatOf("c", ChatType::OneToOne), chatOf("free", ChatType::OneToOne)};
  // Around the cursor at 100, clocks 99 and 50 are behind it and 101 is ahead. At clock 100
  // itself, m is the cursor's own message and is dropped, while n stays.
  signal->messages = {messageOf("m", "c", 100),          messageOf("a", "c", 99),
                      messageOf("old-edit", "c", 50, 9), messageOf("n", "c", 100),
                      messageOf("new", "c", 101),        messageOf("old", "free", 1)};
  service_->updateOrAddChat(signal->chats[0]);
  service_->updateOrAddChat(signal->chats[1]);
  auto& received = record(kEventNewMessageReceived);
  auto& edited = record(kEventMessageEdited);
  deliver(signal);

  // The edit has clock 50, so it is dropped by its clock like a new message would be; its edit
  // time 9 does not save it.
  EXPECT_TRUE(edited.empty());
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(ids(as<MessagesArgs>(received[0]).messages), (std::vector<std::string>{"n", "new"}));
  // A chat without a cursor keeps every message.
  EXPECT_EQ(ids(as<MessagesArgs>(received[1]).messages), std::vector<std::string>{"old"});
  // Dropping messages makes the exhausted cursor fetchable again, otherwise the dropped ones could
  // no longer be paged in.
  EXPECT_TRUE(cursor->isFetchable());

  // A cursor whose value is still empty lets everything through.
  messages_->resetMessageCursor("c");
  (void)messages_->initOrGetMessageCursor("c");
  deliver(signal);
  // Five of the six messages belong to c. With nothing filtered, old-edit goes out as the one edit
  // and m, a, n and new remain.
  EXPECT_EQ(as<MessagesArgs>(received[2]).messages.size(), 4u);
  EXPECT_EQ(edited.size(), 1u);
}

// Chats without messages, or messages without chats, must cause neither a chat update nor a
// new-message event. Pins, deletions and reactions in the same signal do not depend on that pair
// and still go out.
TEST_F(MessageSignalsTest, OnlyOneHalfOfMessagesAndChatsAnnouncesNothingButTheRest) {
  auto& names = recordMessageEvents();
  for (const bool withChats : {true, false}) {
    names.clear();
    auto signal = std::make_shared<core::MessageSignal>();
    if (withChats) {
      signal->chats = {chatOf("c", ChatType::OneToOne)};
    } else {
      signal->messages = {messageOf("m", "c", 1)};
    }
    signal->deletedMessages = {{"c", "gone"}};
    ReactionDto reaction;
    reaction.id = "r1";
    reaction.localChatId = "c";
    reaction.messageId = "m";
    reaction.emojiId = 3;
    reaction.from = "0xpeer";
    signal->emojiReactions = {reaction};
    PinnedMessageUpdateDto pin;
    pin.chatId = "c";
    pin.localChatId = "c";
    pin.messageId = "m";
    pin.pinnedBy = "0xpeer";
    pin.pinned = true;
    signal->pinnedMessages = {pin};
    deliver(signal);
    // The order is set by the service, not by the order in which the fields were filled above:
    // pins, then deletions, then reactions.
    EXPECT_EQ(names, (std::vector<std::string>{"messagePinned", "messageDeleted",
                                               "messageReactionFromOthers"}));
  }
}

// This test introduces the chats local and zero by nothing but a loaded pinned page, and that is
// enough for the service to recognise their ids in a notice.
TEST_F(MessageSignalsTest, PinNoticesMoveOtherPeoplesCountsNeverBelowZero) {
  setPinnedCount("local", 2);
  setPinnedCount("zero", 0);
  auto& pinned = record(kEventMessagePinned);
  auto& unpinned = record(kEventMessageUnpinned);
  // The field wantChat is the id the event must carry, while countedChat is the one whose pinned
  // count is read afterwards. They differ for the unknown chat, whose event has no id.
  struct Case {
    const char* name;
    std::string chatId;
    std::string localChatId;
    std::string by;
    bool pin;
    std::string wantChat;
    std::string countedChat;
    std::int64_t wantCount;
  };
  // The cases share one service and must run in this order, as each count builds on the last. For
  // local it goes from 2 to 3 by a peer's pin, back to 2 by the unpin, stays 2 when the profile
  // itself pins, and reaches 3 by the pin found through chatId.
  const std::vector<Case> cases = {
      {.name = "pin by a peer, local id",
       .chatId = "wire",
       .localChatId = "local",
       .by = "0xpeer",
       .pin = true,
       .wantChat = "local",
       .countedChat = "local",
       .wantCount = 3},
      {.name = "unpin by a peer",
       .chatId = "wire",
       .localChatId = "local",
       .by = "0xpeer",
       .pin = false,
       .wantChat = "local",
       .countedChat = "local",
       .wantCount = 2},
      {.name = "pin by me counts nothing",
       .chatId = "wire",
       .localChatId = "local",
       .by = myKey_,
       .pin = true,
       .wantChat = "local",
       .countedChat = "local",
       .wantCount = 2},
      {.name = "chat id when the local one is unknown",
       .chatId = "local",
       .localChatId = "nobody",
       .by = "0xpeer",
       .pin = true,
       .wantChat = "local",
       .countedChat = "local",
       .wantCount = 3},
      {.name = "unknown chat is emitted without id",
       .chatId = "who",
       .localChatId = "what",
       .by = "0xpeer",
       .pin = true,
       .wantChat = "",
       .countedChat = "who",
       .wantCount = 0},
      {.name = "unpin of a chat at zero stays at zero",
       .chatId = "zero",
       .localChatId = "zero",
       .by = "0xpeer",
       .pin = false,
       .wantChat = "zero",
       .countedChat = "zero",
       .wantCount = 0},
  };
  std::size_t pins = 0;
  std::size_t unpins = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PinnedMessageUpdateDto notice;
    notice.chatId = c.chatId;
    notice.localChatId = c.localChatId;
    notice.messageId = "m";
    notice.pinnedBy = c.by;
    notice.pinned = c.pin;
    auto signal = std::make_shared<core::MessageSignal>();
    signal->pinnedMessages = {notice};
    deliver(signal);
    auto& list = c.pin ? pinned : unpinned;
    // The conditional evaluates one branch, so only the counter of the expected kind moves. This
    // proves that each notice gives exactly one event of its kind, also when the count does not
    // change.
    ASSERT_EQ(list.size(), c.pin ? ++pins : ++unpins);
    const auto& args = as<MessagePinnedArgs>(list.back());
    EXPECT_EQ(args.chatId, c.wantChat);
    EXPECT_EQ(args.messageId, "m");
    EXPECT_EQ(args.actionInitiatedBy, c.by);
    EXPECT_EQ(messages_->getNumOfPinnedMessages(c.countedChat), c.wantCount);
  }
}

// Nothing is filtered or merged on this path: the same reaction listed twice gives two events, and
// one made with the profile's own key is announced like a peer's.
TEST_F(MessageSignalsTest, ReactionsAndDeletionsAreCopiedAsTheyCame) {
  auto signal = std::make_shared<core::MessageSignal>();
  ReactionDto reaction;
  reaction.id = "r9";
  reaction.chatId = "wire";
  reaction.localChatId = "local";
  reaction.messageId = "m";
  reaction.emojiId = 5;
  reaction.from = myKey_;
  signal->emojiReactions = {reaction, reaction};
  signal->deletedMessages = {{"c1", "m1"}, {"c2", "m2"}};
  auto& reactions = record(kEventMessageReactionFromOthers);
  auto& deleted = record(kEventMessageDeleted);
  deliver(signal);
  ASSERT_EQ(reactions.size(), 2u);
  const auto& r = as<ReactionArgs>(reactions[0]);
  // The event's chat id is the local one, not the id wire that the reaction carries as chatId.
  EXPECT_EQ(std::tie(r.chatId, r.messageId, r.emojiId, r.reactionId, r.reactionFrom),
            std::make_tuple(std::string("local"), std::string("m"), std::int64_t{5},
                            std::string("r9"), myKey_));
  ASSERT_EQ(deleted.size(), 2u);
  EXPECT_EQ(as<MessageDeletedArgs>(deleted[1]).chatId, "c2");
  EXPECT_EQ(as<MessageDeletedArgs>(deleted[1]).messageId, "m2");
}

// An envelope signal with several message ids becomes one event holding the whole list in its
// order, not one event per message.
TEST_F(MessageSignalsTest, DeliveryAndEnvelopeSignalsBecomeTheirOwnEvents) {
  auto& delivered = record(kEventMessageDelivered);
  auto& sent = record(kEventEnvelopeSent);
  auto& expired = record(kEventEnvelopeExpired);
  auto delivery = std::make_shared<core::MessageDeliveredSignal>();
  delivery->chatId = "c";
  delivery->messageId = "m";
  publish(core::SignalType::MessageDelivered, delivery);
  auto envelope = std::make_shared<core::EnvelopeSentSignal>();
  envelope->messageIds = {"a", "b"};
  publish(core::SignalType::EnvelopeSent, envelope);
  auto gone = std::make_shared<core::EnvelopeExpiredSignal>();
  gone->messageIds = {"c"};
  publish(core::SignalType::EnvelopeExpired, gone);

  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(as<MessageDeliveredArgs>(delivered[0]).chatId, "c");
  EXPECT_EQ(as<MessageDeliveredArgs>(delivered[0]).messageId, "m");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(as<EnvelopeSentArgs>(sent[0]).messagesIds, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(expired.size(), 1u);
  EXPECT_EQ(as<EnvelopeExpiredArgs>(expired[0]).messagesIds, std::vector<std::string>{"c"});
}

TEST_F(MessageSignalsTest, ADeletedServiceHearsNoMoreSignals) {
  auto& delivered = record(kEventMessageDelivered);
  // The fixture gives up its pointer while the bus and the recorder live on, so an event from a
  // handler left behind would still be seen. TearDown may reset the empty pointer again.
  messages_.reset();
  auto delivery = std::make_shared<core::MessageDeliveredSignal>();
  delivery->chatId = "c";
  delivery->messageId = "m";
  publish(core::SignalType::MessageDelivered, delivery);
  EXPECT_TRUE(delivered.empty());
}

// A chat belongs to the reloaded community when its id starts with the community id. For comm1
// that takes in comm1-a and also comm1b, which has no separator, but not comm2-x.
TEST_F(MessageSignalsTest, AReloadDropsTheCursorsOfTheCommunitysChats) {
  for (const char* id : {"comm1-a", "comm1b", "comm2-x"}) {
    (void)messages_->initOrGetMessageCursor(id);
    (void)messages_->initOrGetPinnedMessageCursor(id);
  }
  setPinnedCount("comm1-a", 2);
  auto& reloads = record(kEventReloadMessages);

  // A signal that names no community still announces a reload, yet it must leave the cursors alone
  // instead of matching every chat.
  auto empty = std::make_shared<core::HistoryArchivesSignal>();
  publish(core::SignalType::DownloadingHistoryArchivesFinished, empty);
  ASSERT_EQ(reloads.size(), 1u);
  EXPECT_EQ(as<ReloadMessagesArgs>(reloads[0]).communityId, "");
  EXPECT_TRUE(messages_->isChatCursorInitialized("comm1-a"));

  auto finished = std::make_shared<core::DiscordCommunityImportFinishedSignal>();
  finished->communityId = "comm1";
  publish(core::SignalType::DiscordCommunityImportFinished, finished);
  ASSERT_EQ(reloads.size(), 2u);
  EXPECT_EQ(as<ReloadMessagesArgs>(reloads[1]).communityId, "comm1");
  EXPECT_FALSE(messages_->isChatCursorInitialized("comm1-a"));
  EXPECT_FALSE(messages_->isChatCursorInitialized("comm1b"));
  EXPECT_TRUE(messages_->isChatCursorInitialized("comm2-x"));
  // The reload forgets the paging position only; the pinned count of 2 set above survives it.
  EXPECT_EQ(messages_->getNumOfPinnedMessages("comm1-a"), 2);
  // The pinned cursor went too: a new one starts from the newest.
  messages_->initOrGetPinnedMessageCursor("comm2-x")->setValue("kept");
  // The pending mark and the value kept serve as tags: after the next reload the mark must be
  // gone, because comm1-a gets a new cursor, while comm2-x must still show its old value.
  messages_->initOrGetPinnedMessageCursor("comm1-a")->setPending();
  auto archives = std::make_shared<core::HistoryArchivesSignal>();
  archives->communityId = "comm1";
  publish(core::SignalType::DownloadingHistoryArchivesFinished, archives);
  EXPECT_FALSE(messages_->initOrGetPinnedMessageCursor("comm1-a")->isPending());
  EXPECT_EQ(messages_->initOrGetPinnedMessageCursor("comm2-x")->getValue(), "kept");
}

// The road of the program: the stand-in's signals decoded by a real signals
// manager reach the service.
TEST_F(MessageSignalsTest, BackendSignalsReachTheServiceDecoded) {
  auto& received = record(kEventNewMessageReceived);
  auto& reloads = record(kEventReloadMessages);
  // Keys left out of the records must not stop the decoding. The message names its chat through
  // localChatId alone, and that matches the chat's id.
  const Json event = {
      {"chats", Json::array({{{"id", "wire-chat"}, {"chatType", 1}, {"active", true}}})},
      {"messages", Json::array({{{"id", "w1"}, {"localChatId", "wire-chat"}, {"clock", 3}}})}};
  ASSERT_TRUE(deliverMessagesNew(event));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(as<MessagesArgs>(received[0]).messages.size(), 1u);

  for (const char* type : {"community.downloadingHistoryArchivesFinished",
                           "community.discordCommunityImportFinished"}) {
    const std::string text =
        Json{{"type", type}, {"event", {{"communityId", "cx"}, {"from", 1}}}}.dump();
    VelkorTestEmitSignal(text.c_str());
    VelkorTestFlushSignals();
  }
  // The test polls until both signals have led to a reload instead of checking the count once.
  // Both carry the id cx, so the check below holds whichever came second.
  ASSERT_TRUE(waitFor([&] { return reloads.size() == 2; }));
  EXPECT_EQ(as<ReloadMessagesArgs>(reloads[1]).communityId, "cx");
}

}  // namespace
}  // namespace velkor::message::test
