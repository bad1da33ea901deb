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
  bus.emit("nobody");
  const HandlerId id = bus.onWithUUID("gone", record("a"));
  bus.disconnect(id);
  bus.emit("gone");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(bus.handlerCount("gone"), 0U);
}

TEST_F(EventEmitterTest, HandlersRunInRegistrationOrderWhateverTheWayTheyWereAdded) {
  bus.on("e", record("on"));
  const HandlerId id = bus.onWithUUID("e", record("withUUID"));
  bus.onUsingUUID(id, "e", record("usingUUID-same-id"));
  bus.once("e", record("once"));
  bus.on("e", record("last"));
  bus.emit("e");
  EXPECT_EQ(calls,
            (std::vector<std::string>{"on", "withUUID", "usingUUID-same-id", "once", "last"}));
}

TEST_F(EventEmitterTest, PayloadReachesHandlerAndMayBeKeptAfterEmit) {
  std::shared_ptr<const TextArgs> kept;
  bus.on("e", [&](const ArgsPtr& args) { kept = args_cast<TextArgs>(args); });
  bus.emit("e", std::make_shared<TextArgs>("hello"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->text, "hello");
  bus.emit("e");  // a plain Args is not a TextArgs
  EXPECT_EQ(kept, nullptr);
}

TEST_F(EventEmitterTest, OneIdRegisteredTwiceIsCalledTwiceAndDisconnectRemovesBoth) {
  const HandlerId id = HandlerId::generate();
  bus.onUsingUUID(id, "e", record("a"));
  bus.onUsingUUID(id, "e", record("b"));
  bus.emit("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  bus.disconnect(id);
  calls.clear();
  bus.emit("e");
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventEmitterTest, RemovingAnotherIdKeepsDuplicateEntriesInOrder) {
  const HandlerId twice = HandlerId::generate();
  bus.onUsingUUID(twice, "e", record("a1"));
  const HandlerId other = bus.onWithUUID("e", record("other"));
  bus.once("e", record("once"));
  bus.onUsingUUID(twice, "e", record("a2"));
  bus.disconnect(other);
  bus.emit("e");  // the once wrapper removes itself here
  bus.emit("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "once", "a2", "a1", "a2"}));
}

TEST_F(EventEmitterTest, DisconnectRemovesAnIdUnderEveryNameAndLeavesOthersInOrder) {
  const HandlerId id = HandlerId::generate();
  for (const char* name : {"x", "y", "z"}) {
    bus.on(name, record(std::string(name) + "-before"));
    bus.onUsingUUID(id, name, record(std::string(name) + "-id"));
    bus.on(name, record(std::string(name) + "-after"));
  }
  bus.disconnect(id);
  for (const char* name : {"x", "y", "z"}) bus.emit(name);
  EXPECT_EQ(calls, (std::vector<std::string>{"x-before", "x-after", "y-before", "y-after",
                                             "z-before", "z-after"}));
  bus.disconnect(HandlerId::generate());  // registered nowhere: no change
  EXPECT_EQ(bus.handlerCount("x"), 2U);
}

TEST_F(EventEmitterTest, HandlerAddedDuringEmitRunsOnlyFromTheNextEmit) {
  bus.on("e", [&](const ArgsPtr&) {
    calls.push_back("adder");
    bus.on("e", record("added"));
  });
  bus.emit("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
  calls.clear();
  bus.emit("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "added"}));
}

TEST_F(EventEmitterTest, HandlerRemovedDuringEmitIsNotCalledAgain) {
  HandlerId victim{};
  bus.on("e", [&](const ArgsPtr&) {
    calls.push_back("remover");
    bus.disconnect(victim);
  });
  victim = bus.onWithUUID("e", record("victim"));
  bus.emit("e");
  bus.emit("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "remover"}));
}

// An earlier handler of the same event destroys a later handler's owner (a
// section replaced on a membership change): the dead owner is never called.
TEST_F(EventEmitterTest, OwnerDestroyedDuringEmitIsNotCalled) {
  struct Owner {
    explicit Owner(EventEmitter& bus, std::vector<std::string>& calls) : events(bus) {
      events.on("joined", [this, &calls](const ArgsPtr&) { calls.push_back(name); });
    }
    UniqueUUIDEventEmitter events;
    std::string name = "owner";
  };
  std::unique_ptr<Owner> owner;
  bus.on("joined", [&](const ArgsPtr&) {
    calls.push_back("replacer");
    owner.reset();
  });
  owner = std::make_unique<Owner>(bus, calls);
  bus.emit("joined");
  EXPECT_EQ(calls, (std::vector<std::string>{"replacer"}));
}

TEST_F(EventEmitterTest, NestedEmitCompletesBeforeTheOuterGoesOn) {
  bus.on("outer", [&](const ArgsPtr&) {
    calls.push_back("outer-1");
    bus.emit("inner");
  });
  bus.on("outer", record("outer-2"));
  bus.on("inner", record("inner"));
  bus.emit("outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"outer-1", "inner", "outer-2"}));
}

TEST_F(EventEmitterTest, OnceRunsOnFirstEmitOfItsNameOnlyEvenWhenReEntered) {
  bus.once("e", [&](const ArgsPtr&) {
    calls.push_back("once");
    bus.emit("e");  // the inner snapshot still holds the once entry
  });
  bus.emit("other");
  EXPECT_TRUE(calls.empty());
  bus.emit("e");
  bus.emit("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
  EXPECT_EQ(bus.handlerCount("e"), 0U);
}

TEST_F(EventEmitterTest, NamesDifferingInCaseAreDifferentEvents) {
  bus.on("Event", record("upper"));
  bus.on("event", record("lower"));
  bus.emit("event");
  EXPECT_EQ(calls, (std::vector<std::string>{"lower"}));
}

TEST_F(EventEmitterTest, HandlerExceptionLeavesEmitAndSkipsLaterHandlers) {
  bus.on("e", record("first"));
  bus.on("e", [](const ArgsPtr&) { throw std::runtime_error("boom"); });
  bus.on("e", record("never"));
  EXPECT_THROW(bus.emit("e"), std::runtime_error);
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
  bus.on("a", record("other-a"));
  controller.on("a", record("mine-a"));
  controller.on("b", record("mine-b"));
  bus.on("b", record("other-b"));
  controller.emit("a");
  controller.disconnect();
  bus.emit("a");
  bus.emit("b");
  EXPECT_EQ(calls, (std::vector<std::string>{"other-a", "mine-a", "other-a", "other-b"}));
  EXPECT_EQ(&controller.eventsEmitter(), &bus);

  // Still usable after disconnect, under the same id.
  controller.on("a", record("mine-again"));
  calls.clear();
  bus.emit("a");
  EXPECT_EQ(calls, (std::vector<std::string>{"other-a", "mine-again"}));
}

TEST_F(EventEmitterTest, UniqueEmitterDestructionDropsItsHandlers) {
  {
    UniqueUUIDEventEmitter controller(bus);
    controller.on("a", record("mine"));
  }
  bus.emit("a");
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
  bus.on<TextArgs>("e", text("on"));
  const HandlerId id = bus.onWithUUID<TextArgs>("e", text("withUUID"));
  bus.onUsingUUID<TextArgs>(id, "e", text("usingUUID"));
  bus.once<TextArgs>("e", text("once"));
  UniqueUUIDEventEmitter controller(bus);
  controller.on<TextArgs>("e", text("unique"));

  bus.emit("e", std::make_shared<TextArgs>("a"));
  bus.emit("e", std::make_shared<LabelledTextArgs>());  // a derived record is still a TextArgs
  bus.disconnect(id);
  controller.disconnect();
  bus.emit("e", std::make_shared<TextArgs>("b"));
  EXPECT_EQ(calls, (std::vector<std::string>{"on:a", "withUUID:a", "usingUUID:a", "once:a",
                                             "unique:a", "on:labelled", "withUUID:labelled",
                                             "usingUUID:labelled", "unique:labelled", "on:b"}));
}

// A body that takes the shared record keeps the emitted object itself.
TEST_F(EventEmitterTest, TypedHandlerMayKeepTheSharedRecord) {
  std::shared_ptr<const TextArgs> kept;
  bus.on<TextArgs>("e", [&](std::shared_ptr<const TextArgs> record) { kept = std::move(record); });
  const auto sent = std::make_shared<LabelledTextArgs>();
  bus.emit("e", sent);
  EXPECT_EQ(kept, sent);
  test::LogCapture logs;
  bus.emit("e");
  EXPECT_EQ(kept, sent);
  EXPECT_EQ(logs.withMessage("Event payload of an unexpected type").size(), 1U);
}

// A body that takes a pointer still runs for another record, with null, so a
// handler that must answer can; the record is logged all the same.
TEST_F(EventEmitterTest, TypedPointerBodyRunsWithNullForAnotherRecord) {
  test::LogCapture logs;
  bus.on<TextArgs>("e", [this](const TextArgs* args) {
    calls.push_back(args != nullptr ? args->text : "null");
  });
  bus.emit("e", std::make_shared<TextArgs>("a"));
  bus.emit("e", std::make_shared<NumberArgs>());
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "null"}));
  EXPECT_EQ(logs.withMessage("Event payload of an unexpected type").size(), 1U);
}

// A record the handler was not written for (another record, a plain Args,
// none at all) is logged with the event's name and skipped; the emit goes on.
TEST_F(EventEmitterTest, TypedHandlerLogsAPayloadOfAnotherTypeAndSkipsIt) {
  test::LogCapture logs;
  bus.on<TextArgs>("textEvent", [this](const TextArgs& args) { calls.push_back(args.text); });
  bus.on("textEvent", record("untyped"));

  struct Case {
    ArgsPtr payload;
    std::string received;
  };
  const std::vector<Case> cases{
      {std::make_shared<NumberArgs>(), "NumberArgs"},
      {std::make_shared<Args>(), "velkor::core::Args"},
      {nullptr, "none"},
  };
  for (const auto& [payload, received] : cases) {
    SCOPED_TRACE(received);
    calls.clear();
    logs.clear();
    bus.emit("textEvent", payload);
    EXPECT_EQ(calls, (std::vector<std::string>{"untyped"}));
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
  bus.once<TextArgs>("e", [this](const TextArgs& args) { calls.push_back(args.text); });
  bus.emit("e");
  bus.emit("e", std::make_shared<TextArgs>("late"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(logs.withMessage("Event payload of an unexpected type").size(), 1U);
}

}  // namespace
}  // namespace velkor::core
