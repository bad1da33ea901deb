/*
 * Checks two readers for signals sent as JSON text. readNodeSignal turns the text into a typed
 * login signal and is strict: unknown keys, names and ordinals are refused, each with its own
 * error kind. It finds the names through an EnumNames specialization, provided here for a small
 * test enum. readSignalEnvelope takes out the type as plain text and the event as a tree, and
 * skips other keys.
 */
#include "codecs/node_signal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "codecs/signal_envelope.h"

namespace velkor::codecs::test_signal {

// A stand-in for the core runtime's signal types: the first eight wire
// strings in their numbering, enough to read "node.login" by name and ordinal.
enum class SignalType : std::uint8_t {
  // Numbering starts at 0 here and reaches 7 at NodeLogin. The ordinal tests pass 7 and 8 as
  // literal numbers, so a value inserted before the end would break them.
  MessagesNew,
  MessageDelivered,
  Wallet,
  NodeReady,
  NodeCrashed,
  NodeStarted,
  NodeStopped,
  NodeLogin,
};

}  // namespace velkor::codecs::test_signal

namespace velkor::codecs {

// A specialization must stand in a namespace that encloses the primary template, and before its
// first use, so it comes ahead of the unnamed namespace that holds the tests.
template <>
struct EnumNames<test_signal::SignalType> {
  using S = test_signal::SignalType;
  // Appears in error messages: the refusal cases expect "Expected valid 'SignalType' value".
  static constexpr std::string_view typeName = "SignalType";
  static constexpr std::array<EnumName<S>, 8> values{{{"messages.new", S::MessagesNew},
                                                      {"message.delivered", S::MessageDelivered},
                                                      {"wallet", S::Wallet},
                                                      {"node.ready", S::NodeReady},
                                                      {"node.crashed", S::NodeCrashed},
                                                      {"node.started", S::NodeStarted},
                                                      {"node.stopped", S::NodeStopped},
                                                      {"node.login", S::NodeLogin}}};
};

namespace {

using test_signal::SignalType;

TEST(NodeSignalReader, ReadsLoginByNameAndByOrdinal) {
  const auto byName = readNodeSignal<SignalType>(R"({"type":"node.login","event":{"error":""}})");
  ASSERT_TRUE(byName.has_value());
  EXPECT_EQ(byName->signalType, SignalType::NodeLogin);
  EXPECT_EQ(byName->event.error, "");
  const auto byOrdinal = readNodeSignal<SignalType>(
      R"({"type":7,"signalTypeStr":"node.login","event":{"error":"bad password"}})");
  ASSERT_TRUE(byOrdinal.has_value());
  EXPECT_EQ(byOrdinal->signalType, SignalType::NodeLogin);
  EXPECT_EQ(byOrdinal->signalTypeStr, "node.login");
  EXPECT_EQ(byOrdinal->event.error, "bad password");
  // Upper case is accepted after the first letter. "Node.login", whose first letter differs, is
  // refused in the cases further down.
  EXPECT_EQ(readNodeSignal<SignalType>(R"({"type":"node.LOGIN"})")->signalType,
            SignalType::NodeLogin);
}

TEST(NodeSignalReader, NullTextGivesNoSignalAndMissingKeysKeepDefaults) {
  // A null text gives an empty optional, whereas an empty object gives a signal with default
  // members, so callers have to check the optional first.
  EXPECT_FALSE(readNodeSignal<SignalType>("null").has_value());
  const auto empty = readNodeSignal<SignalType>("{}");
  ASSERT_TRUE(empty.has_value());
  // The type falls back to the enumerator with value 0, so a missing "type" looks the same as a
  // real "messages.new".
  EXPECT_EQ(empty->signalType, SignalType::MessagesNew);
}

TEST(NodeSignalReader, RefusesWhatTheLoginSignalCannotHold) {
  struct Case {
    const char* text;
    SerializationError::Kind kind;
    const char* message;
  };
  // Three kinds of refusal: a key the record lacks is an unexpected field, a name or ordinal
  // without a match is an unexpected value, and a wrong JSON kind is an unexpected token. The
  // number 8 is one past the last ordinal, and the trailing blank in "node.login " is not trimmed.
  // The cases with an empty text expect message() to be empty.
  const Case cases[] = {
      {R"({"type":"node.login","event":{"error":"","extra":1}})",
       SerializationError::Kind::UnexpectedField, ""},
      {R"({"type":"node.login","data":{}})", SerializationError::Kind::UnexpectedField, ""},
      {R"({"type":"Node.login"})", SerializationError::Kind::UnexpectedValue,
       "Expected valid 'SignalType' value"},
      {R"({"type":"node.login "})", SerializationError::Kind::UnexpectedValue,
       "Expected valid 'SignalType' value"},
      {R"({"type":8})", SerializationError::Kind::UnexpectedValue,
       "Expected valid 'SignalType' value"},
      {R"({"type":-1})", SerializationError::Kind::UnexpectedToken, ""},
      {R"({"type":true})", SerializationError::Kind::UnexpectedToken, ""},
      {R"({"event":null})", SerializationError::Kind::UnexpectedToken, ""},
      {R"({"event":{"error":null}})", SerializationError::Kind::UnexpectedToken, ""},
  };
  for (const auto& c : cases) {
    try {
      (void)readNodeSignal<SignalType>(c.text);
      ADD_FAILURE() << "read succeeded: " << c.text;
    } catch (const SerializationError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.text << " -> " << error.what();
      EXPECT_EQ(error.message(), c.message) << c.text;
    }
  }
}

TEST(SignalEnvelopeReader, ReadsTypeAndEventKeepingOrderAndSkippingOtherKeys) {
  const auto envelope =
      readSignalEnvelope(R"({"extra":[1],"type":"wallet","event":{"z":1,"a":{"b":2}}})");
  EXPECT_EQ(envelope.type, "wallet");
  ASSERT_TRUE(envelope.event.has_value());
  // The key "z" stays before "a", so the event can be passed on in the order in which it arrived.
  EXPECT_EQ(envelope.event->dump(), R"({"z":1,"a":{"b":2}})");
  EXPECT_FALSE(readSignalEnvelope(R"({"type":"node.ready"})").event.has_value());
}

TEST(SignalEnvelopeReader, DropsWhatIsNoSignal) {
  // Here a missing "type" is an error, unlike in readNodeSignal. Empty, broken, cut-off and
  // wrongly shaped texts raise the same exception type, so one handler covers them.
  const char* bad[] = {
      "", "not json", "[]", "null", R"({"event":{}})", R"({"type":1})", R"({"type":"x",)"};
  for (const char* text : bad) {
    EXPECT_THROW((void)readSignalEnvelope(text), SerializationError) << text;
  }
}

}  // namespace
}  // namespace velkor::codecs
