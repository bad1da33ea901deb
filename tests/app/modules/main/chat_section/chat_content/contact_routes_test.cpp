/*
 * Checks how contact events reach subscriptions that register handlers and watched keys
 * separately: a handler runs when its event names a key its subscription watches. Noting records
 * the calls as text, and the tests compare them after emitting for watched, unwatched, forgotten
 * and empty keys. Subscriptions on one bus share a routes object with one bus handler per event.
 * It leaves the bus with the last subscription, so the bus is declared first and outlives them.
 */
#include "app/modules/main/chat_section/chat_content/contact_routes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#undef emit

namespace velkor::chat_section {
namespace {

using contacts::ContactArgs;
using contacts::TrustArgs;

void emitContact(core::EventEmitter& bus, const core::Event<ContactArgs>& event,
                 const std::string& key) {
  auto args = std::make_shared<ContactArgs>();
  args->contactId = key;
  bus.emit(event, args);
}

void emitTrust(core::EventEmitter& bus, const core::Event<TrustArgs>& event,
               const std::string& key) {
  // TrustArgs names its contact in publicKey where ContactArgs uses contactId; handlers receive
  // the bare key in both cases.
  auto args = std::make_shared<TrustArgs>();
  args->publicKey = key;
  bus.emit(event, args);
}

// A subscription that notes each call as "event:key".
struct Noting {
  explicit Noting(core::EventEmitter& bus) : subscription(bus) {}
  void hear(const core::Event<ContactArgs>& event) {
    // The handler is given the key but not the event, so the event's name is copied into the
    // closure. Capturing this ties the Noting to its address, hence the unique_ptrs in the test
    // with many chats.
    subscription.on(event, [this, name = std::string(event.name())](const std::string& key) {
      calls.push_back(name + ":" + key);
    });
  }
  void hear(const core::Event<TrustArgs>& event) {
    subscription.on(event, [this, name = std::string(event.name())](const std::string& key) {
      calls.push_back(name + ":" + key);
    });
  }
  ContactSubscription subscription;
  std::vector<std::string> calls;
};

TEST(ContactRoutesTest, AnEventReachesOnlyTheSubscriptionsThatWatchItsKey) {
  core::EventEmitter bus;
  Noting alicesChat(bus);
  Noting bobsChat(bus);
  for (Noting* chat : {&alicesChat, &bobsChat}) {
    chat->hear(contacts::kEventContactUpdated);
    chat->hear(contacts::kEventContactTrusted);
  }
  alicesChat.subscription.watch("alice");
  // Of these three keys just carol is new: the empty one is dropped and alice is watched already,
  // which leaves the two counted below.
  alicesChat.subscription.watch(std::vector<std::string>{"carol", "", "alice"});
  bobsChat.subscription.watch("bob");
  bobsChat.subscription.watch("carol");
  EXPECT_EQ(alicesChat.subscription.watchedCount(), 2u);  // the empty key names nobody

  struct Case {
    const char* what;
    // Captures the bus by reference and runs later, in the loop, after the notes of the previous
    // case are cleared.
    std::function<void()> emit;
    std::vector<std::string> alice, bob;
  };
  const std::vector<Case> cases = {
      {"a stranger's update",
       [&] { emitContact(bus, contacts::kEventContactUpdated, "stranger"); },
       {},
       {}},
      {"an empty key", [&] { emitContact(bus, contacts::kEventContactUpdated, ""); }, {}, {}},
      {"alice's update",
       [&] { emitContact(bus, contacts::kEventContactUpdated, "alice"); },
       {"contactUpdated:alice"},
       {}},
      {"bob's trust, by its public key",
       [&] { emitTrust(bus, contacts::kEventContactTrusted, "bob"); },
       {},
       {"contactTrusted:bob"}},
      {"carol, shown by both",
       [&] { emitContact(bus, contacts::kEventContactUpdated, "carol"); },
       {"contactUpdated:carol"},
       {"contactUpdated:carol"}},
      {"an event neither hears",
       [&] { emitContact(bus, contacts::kEventContactBlocked, "alice"); },
       {},
       {}},
  };
  for (const Case& c : cases) {
    alicesChat.calls.clear();
    bobsChat.calls.clear();
    c.emit();
    EXPECT_EQ(alicesChat.calls, c.alice) << c.what;
    EXPECT_EQ(bobsChat.calls, c.bob) << c.what;
  }
}

TEST(ContactRoutesTest, TheBusCarriesOneHandlerPerEventWhateverTheNumberOfChats) {
  core::EventEmitter bus;
  {
    std::vector<std::unique_ptr<Noting>> chats;
    for (int i = 0; i < 50; ++i) {
      chats.push_back(std::make_unique<Noting>(bus));
      chats.back()->hear(contacts::kEventContactUpdated);
      chats.back()->hear(contacts::kEventContactUpdated);  // twice: both run
      chats.back()->subscription.watch("key " + std::to_string(i));
    }
    // Fifty chats with two handlers each make a hundred handlers, yet the bus sees one.
    EXPECT_EQ(bus.handlerCount(contacts::kEventContactUpdated), 1u);
    EXPECT_EQ(chats[0]->subscription.handlerCount(), 2u);
    emitContact(bus, contacts::kEventContactUpdated, "key 7");
    // One event, two notes, because the same event was registered twice; chats[8] watches "key 8"
    // and stays silent.
    EXPECT_EQ(chats[7]->calls.size(), 2u);
    EXPECT_TRUE(chats[8]->calls.empty());
    // All chats of a bus share its routes; another bus has its own.
    core::EventEmitter other;
    // Has neither a handler nor a key, and still gets the routes of its own bus.
    ContactSubscription elsewhere(other);
    EXPECT_EQ(&chats[0]->subscription.routes(), &chats[49]->subscription.routes());
    EXPECT_NE(&elsewhere.routes(), &chats[0]->subscription.routes());
  }
  // The routes leave the bus with the last chat.
  EXPECT_EQ(bus.handlerCount(contacts::kEventContactUpdated), 0u);
  Noting later(bus);
  later.hear(contacts::kEventContactUpdated);
  later.subscription.watch("key 7");
  emitContact(bus, contacts::kEventContactUpdated, "key 7");
  EXPECT_EQ(later.calls, std::vector<std::string>{"contactUpdated:key 7"});
}

TEST(ContactRoutesTest, ForgettingAKeyOrDisconnectingStopsItsEvents) {
  core::EventEmitter bus;
  Noting chat(bus);
  chat.hear(contacts::kEventContactNicknameChanged);
  chat.subscription.watch("alice");
  chat.subscription.watch("bob");
  chat.subscription.forget("alice");
  // Forgetting a key that was never watched must leave the others alone: bob's event still arrives
  // below.
  chat.subscription.forget("nobody");
  emitContact(bus, contacts::kEventContactNicknameChanged, "alice");
  emitContact(bus, contacts::kEventContactNicknameChanged, "bob");
  EXPECT_EQ(chat.calls, std::vector<std::string>{"contactNicknameChanged:bob"});
  EXPECT_EQ(chat.subscription.routes().watcherCount("alice"), 0u);

  chat.subscription.forgetAll();
  emitContact(bus, contacts::kEventContactNicknameChanged, "bob");
  EXPECT_EQ(chat.calls.size(), 1u);

  // Watches bob again so that disconnect has a key to drop as well as a handler. The count of
  // calls stays at the one noted before forgetAll.
  chat.subscription.watch("bob");
  chat.subscription.disconnect();
  EXPECT_EQ(chat.subscription.handlerCount(), 0u);
  EXPECT_FALSE(chat.subscription.watches("bob"));
  emitContact(bus, contacts::kEventContactNicknameChanged, "bob");
  EXPECT_EQ(chat.calls.size(), 1u);
}

// A handler may close chats, its own among them, as a blocked contact's
// chat goes: who is gone hears nothing more, the rest still hear.
TEST(ContactRoutesTest, AChatClosedByAnEarlierHandlerIsNotCalled) {
  core::EventEmitter bus;
  auto first = std::make_optional<ContactSubscription>(bus);
  auto second = std::make_optional<ContactSubscription>(bus);
  auto third = std::make_optional<ContactSubscription>(bus);
  std::vector<std::string> calls;
  first->on(contacts::kEventContactBlocked, [&](const std::string&) {
    calls.push_back("first");
    // Closes second while the event is under way and before its turn, so its handler must be
    // skipped.
    second.reset();
  });
  first->on(contacts::kEventContactBlocked, [&](const std::string&) { calls.push_back("again"); });
  second->on(contacts::kEventContactBlocked,
             [&](const std::string&) { calls.push_back("second"); });
  third->on(contacts::kEventContactBlocked, [&](const std::string&) {
    calls.push_back("third");
    // The running handler destroys its own subscription and then uses its captures once more to
    // reach first, so the closure has to survive until it returns.
    third.reset();
    first.reset();
  });
  // Handlers alone receive nothing: all three must watch the key before the emit. The loop goes
  // through pointers because the subscriptions are to be used in place, not copied.
  for (auto* chat : {&first, &second, &third}) (*chat)->watch("mallory");
  emitContact(bus, contacts::kEventContactBlocked, "mallory");
  // "again" comes after second is closed, which shows that closing another chat does not cut short
  // the handlers of the one that did it.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "again", "third"}));
  // The last one gone took the routes off the bus, mid-delivery.
  EXPECT_EQ(bus.handlerCount(contacts::kEventContactBlocked), 0u);
}

}  // namespace
}  // namespace velkor::chat_section
