/*
 * Maps each signal type to a function that builds its record. The constructor fills the table with
 * the core readers, and setReader adds or replaces entries later, so a type left without one fails
 * when it is decoded. decode takes the "type" text, finds the reader, runs it on the whole signal
 * and stamps the resulting record with the type.
 */
#include "app/core/signals/remote_signals/signal_decoder.h"

#include <string>

#include "app/core/signals/remote_signals/duduve_and_log_signals.h"
#include "app/core/signals/remote_signals/envelope_signals.h"
#include "app/core/signals/remote_signals/network_signals.h"

namespace velkor::core {

namespace {

// The types whose record is the plain base: nothing is read from the signal.
SignalPtr plainSignal(const SignalJson&) { return std::make_shared<Signal>(); }

}  // namespace

SignalDecoder::SignalDecoder() {
  using T = SignalType;
  // These types share one reader that ignores its input, so they decode even when "event" is
  // missing or malformed.
  for (const T type :
       {T::NodeReady, T::NodeCrashed, T::NodeStarted, T::NodeStopped, T::DiscoveryStarted,
        T::DiscoveryStopped, T::SubscriptionsData, T::SubscriptionsError, T::MailserverNotWorking,
        T::DBReEncryptionStarted, T::DBReEncryptionFinished, T::Unknown}) {
    setReader(type, &plainSignal);
  }
  // This reader can return a null pointer without throwing, which decode checks for.
  setReader(T::NodeLogin, signalReader<&NodeSignal::fromEvent>);

  setReader(T::EnvelopeSent, signalReader<&EnvelopeSentSignal::fromEvent>);
  setReader(T::EnvelopeExpired, signalReader<&EnvelopeExpiredSignal::fromEvent>);
  setReader(T::MailserverRequestCompleted,
            signalReader<&MailserverRequestCompletedSignal::fromEvent>);
  setReader(T::MailserverRequestExpired, signalReader<&MailserverRequestExpiredSignal::fromEvent>);
  setReader(T::HistoryRequestStarted, signalReader<&HistoryRequestStartedSignal::fromEvent>);
  setReader(T::HistoryRequestCompleted, signalReader<&HistoryRequestCompletedSignal::fromEvent>);
  setReader(T::HistoryRequestFailed, signalReader<&HistoryRequestFailedSignal::fromEvent>);
  setReader(T::HistoryRequestSuccess, signalReader<&HistoryRequestSuccessSignal::fromEvent>);
  setReader(T::MailserverAvailable, signalReader<&MailserverAvailableSignal::fromEvent>);
  setReader(T::MailserverChanged, signalReader<&MailserverChangedSignal::fromEvent>);

  setReader(T::Wallet, signalReader<&WalletSignal::fromEvent>);
  setReader(T::DiscoverySummary, signalReader<&DiscoverySummarySignal::fromEvent>);
  setReader(T::WhisperFilterAdded, signalReader<&WhisperFilterSignal::fromEvent>);
  setReader(T::PeerStats, signalReader<&PeerStatsSignal::fromEvent>);
  setReader(T::Stats, signalReader<&StatsSignal::fromEvent>);
  setReader(T::UpdateAvailable, signalReader<&UpdateAvailableSignal::fromEvent>);

  setReader(T::LogLine, signalReader<&LogLineSignal::fromEvent>);
  setReader(T::DuduveUpdatesTimedOut, signalReader<&DuduveUpdatesSignal::fromEvent>);
}

// The last reader set for a type wins, and nullptr clears the entry. A value outside the table
// throws std::out_of_range.
void SignalDecoder::setReader(SignalType type, SignalReader reader) {
  readers_.at(static_cast<std::size_t>(type)) = reader;
}

bool SignalDecoder::hasReader(SignalType type) const {
  return readers_.at(static_cast<std::size_t>(type)) != nullptr;
}

SignalPtr SignalDecoder::decode(const SignalJson& signal) const {
  std::string typeText;
  // A missing type, a non-text type and a signal that is not an object all leave typeText empty,
  // so the error message then ends after the colon.
  if (const SignalJson* type = signaljson::optional(signal, "type")) {
    typeText = signaljson::text(type);
  }
  const std::optional<SignalType> type = parseSignalType(typeText);
  if (!type) {
    throw SignalDecodeError("Unknown signal received: " + typeText);
  }
  // The index is not range-checked here, so parseSignalType must return only values below
  // kSignalTypeCount.
  const SignalReader reader = readers_[static_cast<std::size_t>(*type)];
  if (reader == nullptr) {
    throw SignalDecodeError("No reader for signal type: " + std::string(wireText(*type)));
  }
  SignalPtr record = reader(signal);
  // Checked before the record is dereferenced below.
  if (!record) {
    throw SignalDecodeError("No record for signal type: " + std::string(wireText(*type)));
  }
  // Must follow the reader, since it overrides whatever the reader left. plainSignal returns a
  // record still holding the default MessagesNew, so without this line a NodeReady signal would be
  // published under the wrong event name.
  record->signalType = *type;
  return record;
}

}  // namespace velkor::core
