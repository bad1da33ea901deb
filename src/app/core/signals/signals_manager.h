#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/signals/remote_signals/signal_intake.h"
#include "app/core/signals/signal_pacer.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::core {

// The one door through which backend signals (and the application's own log
// lines) enter: other threads queue a call of the slot "receiveSignal" with
// the signal text (qml::signal_handler on this object's vptr()); the slot
// runs on the GUI thread, one signal at a time in posting order, decodes the
// text and publishes the record on the bus under "signal:" + wire type.
// A burst is handed on in turns of the event loop (SignalPacer), so the
// window keeps answering while thousands are read. Backed-up-data signals
// are held back until a restoring login. Created and owned by the core
// foundation; set as the QML context property "signals".
class SignalsManager : public qml::Bridged<SignalsManager> {
 public:
  explicit SignalsManager(EventEmitter& events, SignalPacer::Now now = &SignalPacer::Clock::now);

  [[nodiscard]] static const qml::BridgedType<SignalsManager>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "signals-manager"; }

  // The slot.
  void receiveSignal(const std::string& signal) { pacer_.push(signal); }
  // At once, whatever waits.
  void processSignal(std::string_view text) { intake_.processSignal(text); }
  [[nodiscard]] std::size_t waitingSignals() const { return pacer_.waiting(); }

  // Called by the core foundation when a login restored an account from a
  // backup; never undone.
  void doHandlingForDataComingFromZuvoBackup() { intake_.doHandlingForDataComingFromZuvoBackup(); }
  [[nodiscard]] bool ignoreBackedUpData() const { return intake_.ignoreBackedUpData(); }

  [[nodiscard]] SignalDecoder& decoder() { return intake_.decoder(); }

  void dispose() noexcept;

 private:
  SignalIntake intake_;
  SignalPacer pacer_;
};

}  // namespace velkor::core
