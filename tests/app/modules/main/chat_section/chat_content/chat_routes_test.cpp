/*
 * Drives chat subscriptions through a live event bus and compares the calls they note, in order,
 * with an expected list. Noting puts four handlers on one subscription, and the tests emit records
 * for known, unknown and empty chat ids to see who is called. Subscriptions on the same bus share
 * one routes object, which leaves the bus when the last of them is gone, so the bus is declared
 * ahead of them and outlives them.
 */
#include "app/modules/main/chat_section/chat_content/chat_routes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_service/service/chat/chat_events.h"
#include "app_service/service/message/message_events.h"

#undef emit

namespace velkor::chat_section {
namespace {

void emitMessage(core::EventEmitter& bus, const std::string& chatId) {
  auto args = std::make_shared<message::MessagesArgs>();
  args->chatId = chatId;
  bus.emit(message::kEventNewMessageReceived, args);
}

chat::ChatDto chatOf(const std::string& id) {
  chat::ChatDto dto;
  dto.id = id;
  return dto;
}

// A chat's subscription that notes each call as "event:chat", the chat read
// from the record the way its controller reads it.
struct Noting {
  // The handlers capture this, so a Noting has to keep its address while it is subscribed; the
  // test with a growing vector therefore holds them by unique_ptr.
  Noting(core::EventEmitter& bus, const std::string& chatId) : subscription(bus, chatId) {
    subscription.on(message::kEventNewMessageReceived,
                    [this](const message::MessagesArgs& a) { calls.push_back("new:" + a.chatId); });
    // One record can carry several chats, so the handler filters by its own id. The name is added
    // when set: "update:alice renamed" against plain "update:alice".
    subscription.on(chat::kEventChatUpdate, [this](const chat::ChatUpdateArgs& a) {
      for (const auto& c : a.chats)
        if (c.id == subscription.chatId())
          calls.push_back("update:" + c.id + (c.name.empty() ? "" : " " + c.name));
    });
    subscription.on(
        chat::kEventMessageSendingSuccess,
        [this](const chat::MessageSendingSuccessArgs& a) { calls.push_back("sent:" + a.chat.id); });
    subscription.on(chat::kEventChatRenamed,
                    [this](const chat::ChatRenameArgs& a) { calls.push_back("renamed:" + a.id); });
  }
  ChatSubscription subscription;
  std::vector<std::string> calls;
};

// Each record names its chat in its own member: every form reaches that
// chat's subscriptions and no other.
TEST(ChatRoutesTest, AnEventReachesOnlyTheChatItNames) {
  core::EventEmitter bus;
  Noting alice(bus, "alice");
  Noting bob(bus, "bob");
  // A second subscription to a chat that already has one: both must note the same calls, so c.bob
  // is checked twice per case.
  Noting bobAgain(bus, "bob");

  struct Case {
    const char* what;
    // The member can be named emit because the #undef above removes Qt's empty macro of that name,
    // should a header have defined it.
    std::function<void()> emit;
    std::vector<std::string> alice, bob;
  };
  const std::vector<Case> cases = {
      {"a stranger's message", [&] { emitMessage(bus, "stranger"); }, {}, {}},
      {"an empty chat id", [&] { emitMessage(bus, ""); }, {}, {}},
      {"alice's message, by chatId", [&] { emitMessage(bus, "alice"); }, {"new:alice"}, {}},
      {"an update of both chats and a stranger's, by chats[].id",
       [&] {
         chat::ChatUpdateArgs a;
         a.chats = {chatOf("stranger"), chatOf("bob"), chatOf("alice")};
         bus.emit(chat::kEventChatUpdate, std::move(a));
       },
       {"update:alice"},
       {"update:bob"}},
      {"an update that lists alice twice around bob: each of her handlers runs once and "
       "reads both of her entries, in list order",
       [&] {
         chat::ChatUpdateArgs a;
         // A handler run once per entry would note four calls for alice, two runs reading two
         // entries each. The name on the last entry tells the two apart and shows their order.
         a.chats = {chatOf("alice"), chatOf("bob"), chatOf("alice")};
         a.chats[2].name = "renamed";
         bus.emit(chat::kEventChatUpdate, std::move(a));
       },
       {"update:alice", "update:alice renamed"},
       {"update:bob"}},
      {"bob's sent message, by chat.id",
       [&] {
         chat::MessageSendingSuccessArgs a;
         a.chat = chatOf("bob");
         bus.emit(chat::kEventMessageSendingSuccess, std::move(a));
       },
       {},
       {"sent:bob"}},
      {"alice's rename, by id",
       [&] {
         chat::ChatRenameArgs a;
         a.id = "alice";
         bus.emit(chat::kEventChatRenamed, std::move(a));
       },
       {"renamed:alice"},
       {}},
  };
  for (const Case& c : cases) {
    // The same three subscriptions serve all cases, so the notes of the case before have to go.
    for (Noting* n : {&alice, &bob, &bobAgain}) n->calls.clear();
    c.emit();
    EXPECT_EQ(alice.calls, c.alice) << c.what;
    EXPECT_EQ(bob.calls, c.bob) << c.what;
    EXPECT_EQ(bobAgain.calls, c.bob) << c.what;
  }
}

// Two thousand strangers' chats open: the bus holds one handler per event,
// and a message costs its own chat only.
TEST(ChatRoutesTest, TheBusCarriesOneHandlerPerEventWhateverTheNumberOfChats) {
  core::EventEmitter bus;
  {
    std::vector<std::unique_ptr<Noting>> chats;
    for (int i = 0; i < 2000; ++i)
      chats.push_back(std::make_unique<Noting>(bus, "stranger " + std::to_string(i)));
    EXPECT_EQ(bus.handlerCount(message::kEventNewMessageReceived), 1u);
    EXPECT_EQ(chats[0]->subscription.handlerCount(), 4u);
    emitMessage(bus, "stranger 7");
    EXPECT_EQ(chats[7]->calls, std::vector<std::string>{"new:stranger 7"});
    EXPECT_TRUE(chats[8]->calls.empty());
    // Counts subscriptions, not handlers: this chat has four handlers and is still one listener.
    EXPECT_EQ(chats[0]->subscription.routes().listenerCount("stranger 7"), 1u);
    // All chats of a bus share its routes; another bus has its own.
    core::EventEmitter other;
    // Same chat id as chats[7] but a different bus, so the differing routes below can come from
    // the bus alone.
    ChatSubscription elsewhere(other, "stranger 7");
    EXPECT_EQ(&chats[0]->subscription.routes(), &chats[1999]->subscription.routes());
    EXPECT_NE(&elsewhere.routes(), &chats[0]->subscription.routes());
  }
  // The routes leave the bus with the last chat; a later chat hears anew.
  EXPECT_EQ(bus.handlerCount(message::kEventNewMessageReceived), 0u);
  Noting later(bus, "stranger 7");
  emitMessage(bus, "stranger 7");
  EXPECT_EQ(later.calls, std::vector<std::string>{"new:stranger 7"});
}

TEST(ChatRoutesTest, ADisconnectedOrClosedChatHearsNothingMore) {
  core::EventEmitter bus;
  Noting chat(bus, "alice");
  chat.subscription.disconnect();
  EXPECT_EQ(chat.subscription.handlerCount(), 0u);
  emitMessage(bus, "alice");
  EXPECT_TRUE(chat.calls.empty());
  { Noting closed(bus, "alice"); }
  // The block above destroyed closed, so the one listener left is chat: disconnect took its
  // handlers but kept it listed under its id.
  EXPECT_EQ(chat.subscription.routes().listenerCount("alice"), 1u);
}

// A handler may close chats, its own among them: who is gone hears nothing
// more, the rest still hear.
TEST(ChatRoutesTest, AChatClosedByAnEarlierHandlerIsNotCalled) {
  core::EventEmitter bus;
  // Held in optionals so that a handler can destroy a subscription at a chosen moment with
  // reset().
  auto first = std::make_optional<ChatSubscription>(bus, "group");
  auto second = std::make_optional<ChatSubscription>(bus, "group");
  auto third = std::make_optional<ChatSubscription>(bus, "group");
  std::vector<std::string> calls;
  first->on(message::kEventNewMessageReceived, [&](const message::MessagesArgs&) {
    calls.push_back("first");
    // Runs before second has had its turn, so "second" must never be noted, while first's other
    // handler still follows.
    second.reset();
  });
  first->on(message::kEventNewMessageReceived,
            [&](const message::MessagesArgs&) { calls.push_back("again"); });
  second->on(message::kEventNewMessageReceived,
             [&](const message::MessagesArgs&) { calls.push_back("second"); });
  third->on(message::kEventNewMessageReceived, [&](const message::MessagesArgs&) {
    calls.push_back("third");
    // Destroys the subscription whose handler is running. The next line still reaches first
    // through this lambda's captures, so delivery has to keep the running handler alive until it
    // returns.
    third.reset();
    first.reset();
  });
  emitMessage(bus, "group");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "again", "third"}));
  // The last one gone took the routes off the bus, mid-delivery.
  EXPECT_EQ(bus.handlerCount(message::kEventNewMessageReceived), 0u);
}

}  // namespace
}  // namespace velkor::chat_section
