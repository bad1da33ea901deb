#include "app/core/eventemitter/event_emitter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

struct TextArgs : Args {
  explicit TextArgs(std::string text) : text(std::move(text)) {}
  std::string text;
};

struct NumberArgs : Args {
  int number = 7;
};

struct LabelledTextArgs : TextArgs {
  LabelledTextArgs() : TextArgs("labelled") {}
};

// Events with no payload, for the tests of order and ownership.
constexpr Event<NoPayload> kE{"e"};
constexpr Event<NoPayload> kA{"a"};
constexpr Event<NoPayload> kB{"b"};
constexpr Event<NoPayload> kGone{"gone"};
constexpr Event<NoPayload> kNobody{"nobody"};
constexpr Event<NoPayload> kOuter{"outer"};
constexpr Event<NoPayload> kInner{"inner"};
constexpr Event<NoPayload> kJoined{"joined"};
constexpr Event<NoPayload> kOther{"other"};
constexpr Event<NoPayload> kUpperEvent{"Event"};
constexpr Event<NoPayload> kLowerEvent{"event"};
// The same names read as a record, and as any record: what an emitter that
// names its events at run time may put under them.
constexpr Event<TextArgs> kTextE{"e"};
constexpr Event<Args> kAnyE{"e"};
constexpr Event<TextArgs> kTextEvent{"textEvent"};
constexpr Event<Args> kAnyTextEvent{"textEvent"};
constexpr Event<NumberArgs> kNumberEvent{"numberEvent"};

// Records which handler ran, in order.
class EventEmitterTest : public ::testing::Test {
 protected:
  Handler record(std::string name) {
    return [this, name = std::move(name)](const ArgsPtr&) { calls.push_back(name); };
  }

  EventEmitter bus;
  std::vector<std::string> calls;
};

TEST_F(EventEmitterTest, EmitWithoutSubscribersDoesNothing) {
  bus.emit(kNobody);
  const HandlerId id = bus.onWithUUID(kGone, record("a"));
  bus.disconnect(id);
  bus.emit(kGone);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(bus.handlerCount("gone"), 0U);
}

TEST_F(EventEmitterTest, HandlersRunInRegistrationOrderWhateverTheWayTheyWereAdded) {
  bus.on(kE, record("on"));
  const HandlerId id = bus.onWithUUID(kE, record("withUUID"));
  bus.onUsingUUID(id, kE, record("usingUUID-same-id"));
  bus.once(kE, record("once"));
  bus.on(kE, record("last"));
  bus.emit(kE);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"on", "withUUID", "usingUUID-same-id", "once", "last"}));
}

TEST_F(EventEmitterTest, PayloadReachesHandlerAndMayBeKeptAfterEmit) {
  std::shared_ptr<const TextArgs> kept;
  bus.on(kTextE, [&](std::shared_ptr<const TextArgs> args) { kept = args; });
  bus.emit(kTextE, std::make_shared<TextArgs>("hello"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->text, "hello");
}

TEST_F(EventEmitterTest, OneIdRegisteredTwiceIsCalledTwiceAndDisconnectRemovesBoth) {
  const HandlerId id = HandlerId::generate();
  bus.onUsingUUID(id, kE, record("a"));
  bus.onUsingUUID(id, kE, record("b"));
  bus.emit(kE);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  bus.disconnect(id);
  calls.clear();
  bus.emit(kE);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventEmitterTest, RemovingAnotherIdKeepsDuplicateEntriesInOrder) {
  const HandlerId twice = HandlerId::generate();
  bus.onUsingUUID(twice, kE, record("a1"));
  const HandlerId other = bus.onWithUUID(kE, record("other"));
  bus.once(kE, record("once"));
  bus.onUsingUUID(twice, kE, record("a2"));
  bus.disconnect(other);
  bus.emit(kE);  // the once wrapper removes itself here
  bus.emit(kE);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "once", "a2", "a1", "a2"}));
}

TEST_F(EventEmitterTest, DisconnectRemovesAnIdUnderEveryNameAndLeavesOthersInOrder) {
  const HandlerId id = HandlerId::generate();
  const std::vector<Event<NoPayload>> events{Event<NoPayload>("x"), Event<NoPayload>("y"),
                                             Event<NoPayload>("z")};
  for (const auto& event : events) {
    const std::string name(event.name());
    bus.on(event, record(name + "-before"));
    bus.onUsingUUID(id, event, record(name + "-id"));
    bus.on(event, record(name + "-after"));
  }
  bus.disconnect(id);
  for (const auto& event : events) bus.emit(event);
  EXPECT_EQ(calls, (std::vector<std::string>{"x-before", "x-after", "y-before", "y-after",
                                             "z-before", "z-after"}));
  bus.disconnect(HandlerId::generate());  // registered nowhere: no change
  EXPECT_EQ(bus.handlerCount("x"), 2U);
}

TEST_F(EventEmitterTest, HandlerAddedDuringEmitRunsOnlyFromTheNextEmit) {
  bus.on(kE, [&] {
    calls.push_back("adder");
    bus.on(kE, record("added"));
  });
  bus.emit(kE);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
  calls.clear();
  bus.emit(kE);
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(EventEmitterTest, HandlerRemovedDuringEmitIsNotCalledAgain) {
  HandlerId victim{};
  bus.on(kE, [&] {
    calls.push_back("remover");
    bus.disconnect(victim);
  });
  victim = bus.onWithUUID(kE, record("victim"));
  bus.emit(kE);
  bus.emit(kE);
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "remover"}));
}

// Removals at several points of one emit, one of them from a nested emit of
// another event: each handler gone by its turn is skipped, the rest run.
TEST_F(EventEmitterTest, HandlersRemovedAtSeveralPointsOfAnEmitAreSkippedFromThen) {
  HandlerId second{};
  HandlerId fourth{};
  bus.on(kInner, [&] { bus.disconnect(fourth); });
  bus.on(kE, [&] {
    calls.push_back("first");
    bus.disconnect(second);
  });
  second = bus.onWithUUID(kE, record("second"));
  bus.on(kE, [&] {
    calls.push_back("third");
    bus.emit(kInner);
  });
  fourth = bus.onWithUUID(kE, record("fourth"));
  bus.on(kE, record("fifth"));
  bus.emit(kE);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "fifth"}));
}

// An earlier handler of the same event destroys a later handler's owner (a
// section replaced on a membership change): the dead owner is never called.
TEST_F(EventEmitterTest, OwnerDestroyedDuringEmitIsNotCalled) {
  struct Owner {
    explicit Owner(EventEmitter& bus, std::vector<std::string>& calls) : events(bus) {
      events.on(kJoined, [this, &calls] { calls.push_back(name); });
    }
    UniqueUUIDEventEmitter events;
    std::string name = "owner";
  };
  std::unique_ptr<Owner> owner;
  bus.on(kJoined, [&] {
    calls.push_back("replacer");
    owner.reset();
  });
  owner = std::make_unique<Owner>(bus, calls);
  bus.emit(kJoined);
  EXPECT_EQ(calls, (std::vector<std::string>{"replacer"}));
}

TEST_F(EventEmitterTest, NestedEmitCompletesBeforeTheOuterGoesOn) {
  bus.on(kOuter, [&] {
    calls.push_back("outer-1");
    bus.emit(kInner);
  });
  bus.on(kOuter, record("outer-2"));
  bus.on(kInner, record("inner"));
  bus.emit(kOuter);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

TEST_F(EventEmitterTest, OnceRunsOnFirstEmitOfItsNameOnlyEvenWhenReEntered) {
  bus.once(kE, [&] {
    calls.push_back("once");
    bus.emit(kE);  // the inner snapshot still holds the once entry
  });
  bus.emit(kOther);
  EXPECT_TRUE(calls.empty());
  bus.emit(kE);
  bus.emit(kE);
  EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
  EXPECT_EQ(bus.handlerCount("e"), 0U);
}

TEST_F(EventEmitterTest, NamesDifferingInCaseAreDifferentEvents) {
  bus.on(kUpperEvent, record("upper"));
  bus.on(kLowerEvent, record("lower"));
  bus.emit(kLowerEvent);
  EXPECT_EQ(calls, (std::vector<std::string>{"lower"}));
}

TEST_F(EventEmitterTest, HandlerExceptionLeavesEmitAndSkipsLaterHandlers) {
  bus.on(kE, record("first"));
  bus.on(kE, [] { throw std::runtime_error("boom"); });
  bus.on(kE, record("never"));
  EXPECT_THROW(bus.emit(kE), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(HandlerIdTest, GeneratedIdsAreVersion4AndDistinct) {
  const HandlerId a = HandlerId::generate();
  const HandlerId b = HandlerId::generate();
  EXPECT_NE(a, b);
  const std::string text = a.toString();
  ASSERT_EQ(text.size(), 36U);
  EXPECT_EQ(text[14], '4');
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos);
}

TEST_F(EventEmitterTest, UniqueEmitterDisconnectDropsOnlyItsOwnHandlers) {
  UniqueUUIDEventEmitter controller(bus);
  bus.on(kA, record("other-a"));
  controller.on(kA, record("mine-a"));
  controller.on(kB, record("mine-b"));
  bus.on(kB, record("other-b"));
  controller.emit(kA);
  controller.disconnect();
  bus.emit(kA);
  bus.emit(kB);
  EXPECT_EQ(calls, (std::vector<std::string>{"other-a", "mine-a", "other-a", "other-b"}));
  EXPECT_EQ(&controller.eventsEmitter(), &bus);

  // Still usable after disconnect, under the same id.
  controller.on(kA, record("mine-again"));
  calls.clear();
  bus.emit(kA);
  EXPECT_EQ(calls, (std::vector<std::string>{"other-a", "mine-again"}));
}

TEST_F(EventEmitterTest, UniqueEmitterDestructionDropsItsHandlers) {
  {
    UniqueUUIDEventEmitter controller(bus);
    controller.on(kA, record("mine"));
  }
  bus.emit(kA);
  EXPECT_TRUE(calls.empty());
}

// Every way of subscribing has a typed form; each casts once and hands over
// the record.
TEST_F(EventEmitterTest, TypedHandlersGetTheRecordWhicheverWayTheyWereAdded) {
  const auto text = [this](std::string who) {
    return [this, who = std::move(who)](const TextArgs& args) {
      calls.push_back(who + ":" + args.text);
    };
  };
  bus.on(kTextE, text("on"));
  const HandlerId id = bus.onWithUUID(kTextE, text("withUUID"));
  bus.onUsingUUID(id, kTextE, text("usingUUID"));
  bus.once(kTextE, text("once"));
  UniqueUUIDEventEmitter controller(bus);
  controller.on(kTextE, text("unique"));

  bus.emit(kTextE, std::make_shared<TextArgs>("a"));
  bus.emit(kTextE, std::make_shared<LabelledTextArgs>());  // a derived record is still a TextArgs
  bus.disconnect(id);
  controller.disconnect();
  bus.emit(kTextE, std::make_shared<TextArgs>("b"));
  EXPECT_EQ(calls, (std::vector<std::string>{"on:a", "withUUID:a", "usingUUID:a", "once:a",
                                             "unique:a", "on:labelled", "withUUID:labelled",
                                             "usingUUID:labelled", "unique:labelled", "on:b"}));
}

// A body that takes the shared record keeps the emitted object itself.
TEST_F(EventEmitterTest, TypedHandlerMayKeepTheSharedRecord) {
  std::shared_ptr<const TextArgs> kept;
  bus.on(kTextE, [&](std::shared_ptr<const TextArgs> record) { kept = std::move(record); });
  const auto sent = std::make_shared<LabelledTextArgs>();
  bus.emit(kTextE, sent);
  EXPECT_EQ(kept, sent);
  test::LogCapture logs;
  bus.emit(kE);  // no TextArgs
  EXPECT_EQ(kept, sent);
  EXPECT_EQ(logs.withMessage("Event payload of an unexpected type").size(), 1U);
}

// A body that takes a pointer still runs for another record, with null, so a
// handler that must answer can; the record is logged all the same.
TEST_F(EventEmitterTest, TypedPointerBodyRunsWithNullForAnotherRecord) {
  test::LogCapture logs;
  bus.on(kTextE,
         [this](const TextArgs* args) { calls.push_back(args != nullptr ? args->text : "null"); });
  bus.emit(kTextE, std::make_shared<TextArgs>("a"));
  bus.emit(kAnyE, std::make_shared<NumberArgs>());
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "null"}));
  EXPECT_EQ(logs.withMessage("Event payload of an unexpected type").size(), 1U);
}

// A record the handler was not written for (another record, a plain Args,
// none at all) is logged with the event's name and skipped; the emit goes on.
TEST_F(EventEmitterTest, TypedHandlerLogsAPayloadOfAnotherTypeAndSkipsIt) {
  test::LogCapture logs;
  bus.on(kTextEvent, [this](const TextArgs& args) { calls.push_back(args.text); });
  bus.on(kAnyTextEvent, [this] { calls.push_back("any"); });

  struct Case {
    ArgsPtr payload;
    std::string received;
  };
  const std::vector<Case> cases{
      {std::make_shared<NumberArgs>(), "NumberArgs"},
      {std::make_shared<Args>(), "velkor::core::Args"},
      {ArgsPtr(), "none"},
  };
  for (const auto& [payload, received] : cases) {
    SCOPED_TRACE(received);
    calls.clear();
    logs.clear();
    bus.emit(kAnyTextEvent, payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"any"}));
    const auto lines = logs.withMessage("Event payload of an unexpected type");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].level, logging::LogLevel::Warn);
    EXPECT_EQ(lines[0].topic(), "event-bus");
    EXPECT_EQ(lines[0].property("event"), "textEvent");
    EXPECT_NE(lines[0].property("expected").value_or("").find("TextArgs"), std::string::npos);
    EXPECT_NE(lines[0].property("received").value_or("").find(received), std::string::npos);
  }
}

// A once handler that got the wrong record has still had its one emit.
TEST_F(EventEmitterTest, TypedOnceIsUsedUpByAPayloadOfAnotherType) {
  test::LogCapture logs;
  bus.once(kTextE, [this](const TextArgs& args) { calls.push_back(args.text); });
  bus.emit(kE);
  bus.emit(kTextE, std::make_shared<TextArgs>("late"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(logs.withMessage("Event payload of an unexpected type").size(), 1U);
}

template <typename Bus, typename E, typename... P>
concept CanEmit = requires(Bus& bus, const E& event, P&&... payload) {
  bus.emit(event, std::forward<P>(payload)...);
};
template <typename Bus, typename E, typename F>
concept CanSubscribe = requires(Bus& bus, const E& event, F body) {
  bus.on(event, body);
};

using TextBody = void (*)(const TextArgs&);
using NumberBody = void (*)(const NumberArgs&);

// An event takes its own record and those derived from it, nothing else.
static_assert(CanEmit<EventEmitter, Event<TextArgs>, TextArgs>);
static_assert(CanEmit<EventEmitter, Event<TextArgs>, LabelledTextArgs>);
static_assert(CanEmit<EventEmitter, Event<TextArgs>, std::shared_ptr<const LabelledTextArgs>>);
static_assert(!CanEmit<EventEmitter, Event<TextArgs>, NumberArgs>);
static_assert(!CanEmit<EventEmitter, Event<TextArgs>, std::shared_ptr<const NumberArgs>>);
static_assert(!CanEmit<UniqueUUIDEventEmitter, Event<TextArgs>, NumberArgs>);
static_assert(!CanEmit<UniqueUUIDEventEmitter, Event<TextArgs>, std::shared_ptr<NumberArgs>>);
static_assert(CanEmit<EventEmitter, Event<NoPayload>>);
static_assert(!CanEmit<EventEmitter, Event<NoPayload>, TextArgs>);
// A handler reads the event's record, or nothing.
static_assert(CanSubscribe<EventEmitter, Event<TextArgs>, TextBody>);
static_assert(!CanSubscribe<EventEmitter, Event<TextArgs>, NumberBody>);
static_assert(!CanSubscribe<UniqueUUIDEventEmitter, Event<TextArgs>, NumberBody>);
static_assert(CanSubscribe<EventEmitter, Event<TextArgs>, void (*)()>);

// A controller emits on the shared bus, checked as the bus checks; a bare
// event reaches handlers that read nothing, and a record may be emitted by
// value.
TEST_F(EventEmitterTest, ControllerEmitsAndBareEventsReachTheirHandlers) {
  UniqueUUIDEventEmitter controller(bus);
  bus.on(kTextEvent, [this](const TextArgs& args) { calls.push_back(args.text); });
  bus.on(kNumberEvent,
         [this](const NumberArgs& args) { calls.push_back(std::to_string(args.number)); });
  controller.on(kE, [this] { calls.push_back("bare"); });

  controller.emit(kTextEvent, std::make_shared<LabelledTextArgs>());
  bus.emit(kTextEvent, TextArgs("by value"));
  controller.emit(kNumberEvent, NumberArgs{});
  controller.emit(kE);
  bus.emit(kTextE, TextArgs("not bare"));  // the bare handler runs for any payload
  EXPECT_EQ(calls, (std::vector<std::string>{"labelled", "by value", "7", "bare", "bare"}));
  EXPECT_EQ(bus.handlerCount(kTextEvent), 1U);
}

}  // namespace
}  // namespace velkor::core
