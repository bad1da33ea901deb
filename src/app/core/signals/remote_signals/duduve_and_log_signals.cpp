/*
 * Decodes timed-out duduve updates and log lines, with opposite answers to a bad event. The
 * updates reader catches its own failures and returns an empty list, while the log-line reader
 * lets a missing event fail.
 */
#include "app/core/signals/remote_signals/duduve_and_log_signals.h"

#include "logging/logger.h"

namespace velkor::core {

namespace sj = signaljson;

std::shared_ptr<DuduveUpdatesSignal> DuduveUpdatesSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<DuduveUpdatesSignal>(SignalType::DuduveUpdatesTimedOut);
  // Covers both the lookup of the event and the walk, so a missing event and a non-array one end
  // in the same handler.
  try {
    const SignalJson& updates = sj::arrayToWalk(sj::event(signal), "event");
    record->duduveUpdates.reserve(updates.size());
    for (const auto& update : updates) {
      record->duduveUpdates.push_back(toDuduveUpdateDto(update));
    }
  } catch (const std::exception& e) {
    static const logging::Logger log{"signals-manager"};
    log.error("error from event: ", {{"errDescription", e.what()}});
    // Drops updates appended before the failure, so the list is either complete or empty.
    record->duduveUpdates.clear();
  }
  return record;
}

std::shared_ptr<LogLineSignal> LogLineSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<LogLineSignal>(SignalType::LogLine);
  const SignalJson& event = sj::event(signal);
  // A null event is accepted and leaves content empty.
  if (!event.is_null()) {
    record->content = sj::text(event);
  }
  return record;
}

}  // namespace velkor::core
