#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/enum_names.h"
#include "codecs/record_reader.h"

namespace velkor::codecs {

// The "event" member of the backend's "node.login" signal: empty on success,
// else the backend's error text.
struct SignalError {
  std::string error;

  friend bool operator==(const SignalError&, const SignalError&) = default;
};

template <>
struct RecordFields<SignalError> {
  static constexpr std::string_view typeName = "SignalError";
  static constexpr std::array<FieldEntry<SignalError>, 1> fields{{
      {"error", &readMember<&SignalError::error>},
  }};
};

// The fields of the "node.login" signal as the signals manager reads them.
// The signal-type enumeration belongs to the core runtime, which gives it
// EnumNames (wire strings in ordinal order) and copies these fields into its
// own signal record.
template <NamedEnum SignalTypeT>
struct NodeSignalRecord {
  SignalTypeT signalType{};
  std::string signalTypeStr;
  SignalError event;

  friend bool operator==(const NodeSignalRecord&, const NodeSignalRecord&) = default;
};

template <NamedEnum SignalTypeT>
struct RecordFields<NodeSignalRecord<SignalTypeT>> {
  using Record = NodeSignalRecord<SignalTypeT>;
  static constexpr std::string_view typeName = "NodeSignal";
  static constexpr std::array<FieldEntry<Record>, 3> fields{{
      {"type", &readMember<&Record::signalType>},
      {"signalTypeStr", &readMember<&Record::signalTypeStr>},
      {"event", &readMember<&Record::event>},
  }};
};

// Reads a whole "node.login" signal strictly: only "type" (a wire name by the
// style-insensitive rule, or an ordinal), "signalTypeStr" (text) and "event"
// (exactly {"error": text}); any other key fails with UnexpectedField, an
// unknown type name with "Expected valid '<typeName>' value". The text null
// gives no signal. Throws SerializationError.
template <NamedEnum SignalTypeT>
[[nodiscard]] std::optional<NodeSignalRecord<SignalTypeT>> readNodeSignal(std::string_view text) {
  return decode<std::optional<NodeSignalRecord<SignalTypeT>>>(text);
}

}  // namespace velkor::codecs
