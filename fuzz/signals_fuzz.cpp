// Feeds arbitrary text to the signal intake: parsing, decoding into records,
// the node-trouble log lines and publication on the event bus, with the
// backed-up-data gate both closed and open.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/signals/remote_signals/signal.h"
#include "app/core/signals/remote_signals/signal_intake.h"
#include "logging/logger.h"

namespace {

struct Harness {
  Harness() : closed(bus), open(bus) {
    velkor::logging::setStandardOutputEnabled(false);
    velkor::logging::setLogLevel(velkor::logging::LogLevel::None);
    open.doHandlingForDataComingFromZuvoBackup();
    for (std::size_t i = 0; i < velkor::core::kSignalTypeCount; ++i) {
      const auto type = static_cast<velkor::core::SignalType>(i);
      // A pointer body runs for any payload, with null for one that is no signal.
      bus.on(velkor::core::signalEvent(type), [type](const velkor::core::Signal* signal) {
        if (signal == nullptr || signal->signalType != type) __builtin_trap();
      });
    }
  }
  velkor::core::EventEmitter bus;
  velkor::core::SignalIntake closed;
  velkor::core::SignalIntake open;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness harness;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  harness.closed.processSignal(text);
  harness.open.processSignal(text);
  return 0;
}
