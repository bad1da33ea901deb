#include "app/core/signals/remote_signals/signal_intake.h"

#include <exception>

#include "app/core/signals/remote_signals/signal_tree.h"
#include "logging/cut_for_log.h"
#include "logging/logger.h"

namespace velkor::core {

namespace {

const logging::Logger kLog{"signals-manager"};

}  // namespace

std::string cutForLog(std::string_view text, std::size_t limit) {
  return logging::cutForLog(text, limit);
}

SignalIntake::SignalIntake(EventEmitter& events) : events_(events) {}

void SignalIntake::processSignal(std::string_view text) {
  SignalJson parsed;
  // Only its size: a signal can carry a hashed password or keys (a received
  // profile), and a broken one is no less secret. Too deep a nesting counts
  // as broken.
  try {
    parsed = parseSignalTree(text);
  } catch (const std::exception&) {
    kLog.error("Invalid signal received", {{"size", text.size()}});
    return;
  }

  SignalPtr record;
  try {
    record = decoder_.decode(parsed);
  } catch (const std::exception& e) {
    kLog.warn("Error decoding signal", {{"err", e.what()}});
    return;
  }

  const SignalType type = record->signalType;
  if (type == SignalType::NodeLogin) {
    const auto* login = dynamic_cast<const NodeSignal*>(record.get());
    if (login != nullptr && !login->event.error.empty()) {
      kLog.error("node.login", {{"error", login->event.error}});
    }
  }
  if (type == SignalType::NodeCrashed) {
    kLog.error("node.crashed", {{"error", cutForLog(text)}});
  }
  if (ignoreBackedUpData_ && isBackedUpDataSignal(type)) {
    return;
  }
  // The one emit by a name found at run time: each subscriber's event reads
  // the record its type's reader made.
  events_.emit(signalEvent(type), std::move(record));
}

}  // namespace velkor::core
