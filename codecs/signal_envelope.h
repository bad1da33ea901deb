#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velkor::codecs {

// The outer form every backend signal shares: {"type": text, "event": any}.
// The signals manager reads it first, then picks the record reader by type.
struct SignalEnvelope {
  std::string type;
  std::optional<nlohmann::ordered_json> event;  // absent when the signal has no "event"
};

// Reads a signal text. Other top-level keys are skipped; "event" keeps the key
// order of the text. Text that is not JSON, not an object, lacks "type" or has
// a "type" that is not text throws a SerializationError (the signal is then
// dropped by the caller).
[[nodiscard]] SignalEnvelope readSignalEnvelope(std::string_view text);

}  // namespace velkor::codecs
