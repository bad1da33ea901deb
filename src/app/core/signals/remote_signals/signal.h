#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/core/eventemitter/args.h"
#include "app/core/signals/remote_signals/signal_json.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "codecs/record_reader.h"

namespace velkor::core {

// Base of every decoded backend signal; published on the event bus as the
// payload of "signal:" + its wire type. The signals manager sets `signalType`
// on every record it publishes. Records are filled once and then shared
// read-only by the manager and every subscriber.
struct Signal : Args {
  SignalType signalType = SignalType::MessagesNew;
  std::string signalTypeStr;
};

using SignalPtr = std::shared_ptr<Signal>;

// A fresh record of the given type, every own field empty.
template <typename Record>
[[nodiscard]] std::shared_ptr<Record> makeSignal(SignalType type) {
  auto record = std::make_shared<Record>();
  record->signalType = type;
  return record;
}

// The error part of a node-login signal: empty when the login succeeded.
struct SignalError {
  std::string error;
};

// "node.login": the backend's answer to a login.
struct NodeSignal : Signal {
  SignalError event;

  // Strict reading: the signal may hold only "type", "signalTypeStr" and
  // "event", and "event" only "error"; any other key, or a value of another
  // kind, fails the decoding.
  [[nodiscard]] static std::shared_ptr<NodeSignal> fromEvent(const SignalJson& signal);
};

}  // namespace velkor::core

namespace velkor::codecs {

template <>
struct RecordFields<core::SignalError> {
  static constexpr std::string_view typeName = "SignalError";
  static const std::array<FieldEntry<core::SignalError>, 1> fields;
};

template <>
struct RecordFields<core::NodeSignal> {
  static constexpr std::string_view typeName = "NodeSignal";
  static const std::array<FieldEntry<core::NodeSignal>, 3> fields;
};

}  // namespace velkor::codecs
