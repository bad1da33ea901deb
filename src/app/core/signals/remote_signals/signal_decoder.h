#pragma once

#include <array>
#include <memory>

#include "app/core/signals/remote_signals/signal.h"

namespace velkor::core {

// Builds the record of one signal from the whole parsed signal, or throws.
using SignalReader = SignalPtr (*)(const SignalJson& signal);

// Adapts a record's `fromEvent` to a SignalReader:
//   decoder.setReader(SignalType::MessagesNew, signalReader<&MessageSignal::fromEvent>);
template <auto FromEvent>
SignalPtr signalReader(const SignalJson& signal) {
  return FromEvent(signal);
}

// The table from signal type to record reader. It starts with the readers of
// the records that need nothing outside the core (node, envelope, mail-server,
// history-request, network, wallet, filter, update, duduve and log-line
// records, and the plain types); the records that read other subsystems'
// DTOs are added with `setReader` when the signals manager is built.
class SignalDecoder {
 public:
  SignalDecoder();

  void setReader(SignalType type, SignalReader reader);
  [[nodiscard]] bool hasReader(SignalType type) const;

  // The record of the signal with `signalType` set. Throws SignalDecodeError
  // ("Unknown signal received: " + type text for a missing, non-text or
  // unknown type) or the reader's own error.
  [[nodiscard]] SignalPtr decode(const SignalJson& signal) const;

 private:
  std::array<SignalReader, kSignalTypeCount> readers_{};
};

}  // namespace velkor::core
