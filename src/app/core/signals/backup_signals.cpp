/*
 * Turns backup signals from JSON into typed records, one reader per signal. Each reader makes a
 * record tagged with its signal type, takes the "event" object through eventObject, and fills the
 * record from one optional member, or two for the progress signal. The codecs convert the restored
 * data itself.
 */
#include "app/core/signals/backup_signals.h"

namespace velkor::core {

namespace sj = signaljson;

namespace {

// The signal's "event", which these records need as an object.
const SignalJson& eventObject(const SignalJson& signal) {
  // The name passed along is the label of the value being checked.
  return sj::objectToWalk(sj::event(signal), "event");
}

}  // namespace

std::shared_ptr<ZuvoFetchingBackupProgressSignal> ZuvoFetchingBackupProgressSignal::fromEvent(
    const SignalJson& signal) {
  auto record =
      makeSignal<ZuvoFetchingBackupProgressSignal>(SignalType::ZuvoFetchingBackupProgress);
  const SignalJson& event = eventObject(signal);
  // A signed 64-bit integer kept with its bits (-1 is 2^64 - 1); a larger one
  // is no such integer and reads as 0.
  record->clock = static_cast<std::uint64_t>(sj::integer(sj::optional(event, "clock")));
  const SignalJson* progress = sj::optional(event, "fetchingBackedUpDataProgress");
  // Progress that is absent or not an object is skipped and leaves the map empty, whereas a bad
  // "event" fails the whole reader.
  if (progress != nullptr && progress->is_object()) {
    for (const auto& [name, value] : progress->items()) {
      // The member's name becomes the key: {"contacts": {"dataNumber": 2, "totalNumber": 5}} is
      // stored as contacts with 2 of 5.
      record->fetchingBackupProgress[name] = {sj::integer(sj::optional(value, "dataNumber")),
                                              sj::integer(sj::optional(value, "totalNumber"))};
    }
  }
  return record;
}

std::shared_ptr<ZuvoBackedUpProfileSignal> ZuvoBackedUpProfileSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<ZuvoBackedUpProfileSignal>(SignalType::ZuvoBackedUpProfile);
  // The event is checked before the member is looked up, so a missing event fails even though a
  // missing profile does not.
  if (const SignalJson* profile = sj::optional(eventObject(signal), "backedUpProfile")) {
    record->backedUpProfile = accounts::toZuvoBackedUpProfileDto(*profile);
  }
  return record;
}

std::shared_ptr<ZuvoBackedUpSettingsSignal> ZuvoBackedUpSettingsSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<ZuvoBackedUpSettingsSignal>(SignalType::ZuvoBackedUpSettings);
  // Without this member the record keeps default-constructed settings.
  if (const SignalJson* settings = sj::optional(eventObject(signal), "backedUpSettings")) {
    record->backedUpSettings = settings::toSettingsDto(*settings);
  }
  return record;
}

std::shared_ptr<ZuvoBackedUpKeypairSignal> ZuvoBackedUpKeypairSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<ZuvoBackedUpKeypairSignal>(SignalType::ZuvoBackedUpKeypair);
  if (const SignalJson* keypair = sj::optional(eventObject(signal), "backedUpKeypair")) {
    record->keypair = wallet_account::toKeypairDto(*keypair);
  }
  return record;
}

std::shared_ptr<ZuvoBackedUpMondrelsSignal> ZuvoBackedUpMondrelsSignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<ZuvoBackedUpMondrelsSignal>(SignalType::ZuvoBackedUpMondrels);
  if (const SignalJson* mondrels = sj::optional(eventObject(signal), "backedUpMondrels")) {
    // An absent list leaves the vector empty; a present one is converted element by element,
    // keeping its order.
    for (const auto& mondrel : sj::arrayToWalk(*mondrels, "backedUpMondrels")) {
      record->mondrels.push_back(wallet_account::toMondrelDto(mondrel));
    }
  }
  return record;
}

std::shared_ptr<ZuvoBackedUpWatchOnlyAccountSignal> ZuvoBackedUpWatchOnlyAccountSignal::fromEvent(
    const SignalJson& signal) {
  auto record =
      makeSignal<ZuvoBackedUpWatchOnlyAccountSignal>(SignalType::ZuvoBackedUpWatchOnlyAccount);
  // Only presence is tested here; judging the content is left to the codec.
  if (const SignalJson* account = sj::optional(eventObject(signal), "backedUpWatchOnlyAccount")) {
    record->account = wallet_account::toWalletAccountDto(*account);
  }
  return record;
}

}  // namespace velkor::core
