/*
 * Decodes one step of a device-to-device transfer into a LocalPairingSignal. The event's type is
 * read first because it decides how "data" is interpreted: as account data, as an installation, or
 * not at all. Between the two, a DEBUG line records the step, built from a masked copy so that the
 * received password stays out of the log.
 */
#include "app/core/signals/local_pairing_signal.h"

#include "app/core/signals/remote_signals/signal_intake.h"
#include "app/core/tasks/threadpool/secret_masking.h"
#include "logging/logger.h"

namespace velkor::core {

namespace sj = signaljson;

namespace {

// The whole signal for the DEBUG line, without the received password (or any
// other secret) and cut to a log line's length.
std::string loggableSignal(const SignalJson& signal) {
  // Works on a copy because the caller still needs the password in the original to fill
  // accountData.
  SignalJson copy = signal;
  // The checks run from the outside in, since operator[] on a mutable JSON object would insert a
  // missing key and throw on a value of another kind.
  if (copy.contains("event") && copy["event"].is_object() && copy["event"].contains("data") &&
      copy["event"]["data"].is_object()) {
    copy["event"]["data"].erase("password");
  }
  maskSecrets(copy);
  // The replace handler substitutes invalid UTF-8 instead of throwing, so a badly encoded signal
  // cannot fail the decoding through its log line.
  return cutForLog(copy.dump(-1, ' ', false, SignalJson::error_handler_t::replace));
}

}  // namespace

std::shared_ptr<LocalPairingSignal> LocalPairingSignal::fromEvent(const SignalJson& signal) {
  using devices::LocalPairingEventType;
  auto record = makeSignal<LocalPairingSignal>(SignalType::LocalPairing);
  const SignalJson& event = sj::objectToWalk(sj::event(signal), "event");
  if (const SignalJson* type = sj::optional(event, "type")) {
    record->eventType = devices::parseLocalPairingEventType(sj::text(type));
  }
  if (const SignalJson* action = sj::optional(event, "action")) {
    record->action = devices::parseLocalPairingAction(sj::integer(action));
  }
  record->error = sj::text(sj::optional(event, "error"));

  static const logging::Logger log{"signals-manager"};
  // Copying, masking and dumping the signal is costly, so it is done only when the line will be
  // written.
  if (logging::isEnabled(logging::LogLevel::Debug)) {
    log.debug("local pairing event", {{"type", devices::nameOf(record->eventType)},
                                      {"action", devices::nameOf(record->action)},
                                      {"error", record->error},
                                      {"event", loggableSignal(signal)}});
  }

  if (const SignalJson* data = sj::optional(event, "data")) {
    // Relies on eventType having been set above. Other types, EventUnknown included, leave both
    // pointers null even when "data" is present.
    if (record->eventType == LocalPairingEventType::EventReceivedAccount) {
      record->accountData = std::make_shared<const devices::LocalPairingAccountData>(
          devices::toLocalPairingAccountData(*data));
    } else if (record->eventType == LocalPairingEventType::EventReceivedInstallation) {
      record->installation =
          std::make_shared<const devices::InstallationDto>(devices::toInstallationDto(*data));
    }
  }
  return record;
}

}  // namespace velkor::core
