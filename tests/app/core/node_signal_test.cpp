#include <gtest/gtest.h>

#include <string>

#include "app/core/signals/remote_signals/signal.h"

namespace velkor::core {
namespace {

// The node-login record read with the app's own signal types: by wire name
// or ordinal, strictly, with the enumeration named in a refused name; the
// text null is no record and no failure.
TEST(NodeSignalRecordTest, TypeByNameOrOrdinalAndOnlyTheLoginMembers) {
  const auto byName = NodeSignal::fromEvent(
      SignalJson::parse(R"({"type":"node.login","event":{"error":"bad password"}})"));
  EXPECT_EQ(byName->signalType, SignalType::NodeLogin);
  EXPECT_EQ(byName->event.error, "bad password");
  const auto byOrdinal =
      NodeSignal::fromEvent(SignalJson::parse(R"({"type":7,"signalTypeStr":"s","event":{}})"));
  EXPECT_EQ(byOrdinal->signalType, SignalType::NodeLogin);
  EXPECT_EQ(byOrdinal->signalTypeStr, "s");
  EXPECT_EQ(byOrdinal->event.error, "");

  EXPECT_EQ(NodeSignal::fromEvent(SignalJson::parse("null")), nullptr);

  struct Refused {
    const char* text;
    const char* reason;  // part of the decoding failure's text
  };
  const Refused refused[] = {
      {R"({"type":"node.logins"})", "Expected valid 'SignalType' value"},
      {R"({"type":"node.login","event":{"error":"","code":1}})", "SignalError has no field"},
      {R"({"type":"node.login","data":{}})", "NodeSignal has no field"},
      {R"({"type":"node.login","event":null})", "expected object start bracket"},
  };
  for (const auto& c : refused) {
    try {
      (void)NodeSignal::fromEvent(SignalJson::parse(c.text));
      ADD_FAILURE() << "read: " << c.text;
    } catch (const SignalDecodeError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
          << c.text << " -> " << error.what();
    }
  }
}

}  // namespace
}  // namespace velkor::core
