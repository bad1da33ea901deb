#include "codecs/signal_envelope.h"

#include <gtest/gtest.h>

#include "codecs/serialization_error.h"

namespace velkor::codecs {
namespace {

TEST(SignalEnvelopeReader, ReadsTypeAndEventKeepingOrderAndSkippingOtherKeys) {
  const auto envelope =
      readSignalEnvelope(R"({"extra":[1],"type":"wallet","event":{"z":1,"a":{"b":2}}})");
  EXPECT_EQ(envelope.type, "wallet");
  ASSERT_TRUE(envelope.event.has_value());
  EXPECT_EQ(envelope.event->dump(), R"({"z":1,"a":{"b":2}})");
  EXPECT_FALSE(readSignalEnvelope(R"({"type":"node.ready"})").event.has_value());
}

TEST(SignalEnvelopeReader, DropsWhatIsNoSignal) {
  const char* bad[] = {
      "", "not json", "[]", "null", R"({"event":{}})", R"({"type":1})", R"({"type":"x",)"};
  for (const char* text : bad) {
    EXPECT_THROW((void)readSignalEnvelope(text), SerializationError) << text;
  }
}

}  // namespace
}  // namespace velkor::codecs
