/*
 * Decodes the node login signal through the record codec instead of the signaljson lookups. The
 * two field tables tell the codec which keys exist and where each value goes, and
 * NodeSignal::fromEvent writes the parsed signal back to text and decodes it against them. Because
 * unknown keys are refused, a key absent from the tables makes the login signal fail.
 */
#include "app/core/signals/remote_signals/signal.h"

#include "codecs/json_text_writer.h"
#include "codecs/serialization_error.h"

namespace velkor::codecs {

const std::array<FieldEntry<core::SignalError>, 1> RecordFields<core::SignalError>::fields{{
    {"error",
     [](JsonReader& reader, core::SignalError& record) { readValue(reader, record.error); }},
}};

// The entry count is part of the type declared in signal.h, so adding a key means changing both
// places.
const std::array<FieldEntry<core::NodeSignal>, 3> RecordFields<core::NodeSignal>::fields{{
    {"type",
     [](JsonReader& reader, core::NodeSignal& record) {
       record.signalType = readEnum<core::SignalType>(reader);
     }},
    {"signalTypeStr",
     [](JsonReader& reader, core::NodeSignal& record) { readValue(reader, record.signalTypeStr); }},
    {"event",
     [](JsonReader& reader, core::NodeSignal& record) { readValue(reader, record.event); }},
}};

}  // namespace velkor::codecs

namespace velkor::core {

std::shared_ptr<NodeSignal> NodeSignal::fromEvent(const SignalJson& signal) {
  // Read by the record codec from the compact text, with unknown keys refused;
  // the text null is no record.
  const std::string text = codecs::writeJsonText(signal);
  try {
    return codecs::decode<std::shared_ptr<NodeSignal>>(
        text, codecs::ReaderOptions{.allowUnknownFields = false});
  } catch (const codecs::SerializationError& e) {
    throw SignalDecodeError(e.what());
  }
}

}  // namespace velkor::core
