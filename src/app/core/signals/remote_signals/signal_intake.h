#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/signals/remote_signals/signal_decoder.h"

namespace velkor::core {

// Longest signal text written into a log line; longer texts are cut (signals
// can be large, and a log line is no place for a whole one).
inline constexpr std::size_t kMaxLoggedSignalText = 1024;

// The intake of backend signals behind the signals manager, free of Qt so it
// can be driven directly (tests, fuzzing): parses a signal text, decodes it,
// logs node trouble, holds back backed-up data until a restoring login and
// publishes the record on the bus under "signal:" + its wire type. Runs on
// the GUI thread, one signal at a time. Subscriber exceptions leave
// `processSignal`.
class SignalIntake {
 public:
  explicit SignalIntake(EventEmitter& events);

  void processSignal(std::string_view text);

  // Lets the backed-up-data signals through from now on (never undone).
  void doHandlingForDataComingFromZuvoBackup() { ignoreBackedUpData_ = false; }
  [[nodiscard]] bool ignoreBackedUpData() const { return ignoreBackedUpData_; }

  [[nodiscard]] SignalDecoder& decoder() { return decoder_; }
  [[nodiscard]] EventEmitter& events() const { return events_; }

 private:
  EventEmitter& events_;
  bool ignoreBackedUpData_ = true;
  SignalDecoder decoder_;
};

// The text cut to at most `limit` bytes (on a UTF-8 character boundary), with
// a note of the full length when it was cut.
[[nodiscard]] std::string cutForLog(std::string_view text,
                                    std::size_t limit = kMaxLoggedSignalText);

}  // namespace velkor::core
