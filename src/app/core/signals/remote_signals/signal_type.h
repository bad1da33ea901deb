#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event.h"
#include "codecs/enum_names.h"

namespace velkor::core {

// The wire type of the signals that carry the application's own log lines.
// The log output puts it under "type" of every line it forwards, so it is
// defined once, here.
inline constexpr std::string_view kLogLineSignalType = "logline";

// The kinds of backend signal, numbered in wire order. The numbers are relied
// upon (the node console subscribes by number), so never reorder.
enum class SignalType : std::uint8_t {
  MessagesNew = 0,
  MessageDelivered,
  Wallet,
  NodeReady,
  NodeCrashed,
  NodeStarted,
  NodeStopped,
  NodeLogin,
  EnvelopeSent,
  EnvelopeExpired,
  MailserverRequestCompleted,
  MailserverRequestExpired,
  DiscoveryStarted,
  DiscoveryStopped,
  DiscoverySummary,
  SubscriptionsData,
  SubscriptionsError,
  WhisperFilterAdded,
  CommunityFound,
  PeerStats,
  Stats,
  LogLine,
  HistoryRequestStarted,
  HistoryRequestCompleted,
  HistoryRequestFailed,
  HistoryRequestSuccess,
  MailserverAvailable,
  MailserverChanged,
  MailserverNotWorking,
  HistoryArchivesProtocolEnabled,
  HistoryArchivesProtocolDisabled,
  CreatingHistoryArchives,
  HistoryArchivesCreated,
  NoHistoryArchivesCreated,
  HistoryArchivesSeeding,
  HistoryArchivesUnseeded,
  HistoryArchiveDownloaded,
  DownloadingHistoryArchivesStarted,
  DownloadingHistoryArchivesFinished,
  ImportingHistoryArchiveMessages,
  UpdateAvailable,
  DiscordCategoriesAndChannelsExtracted,
  DuduveUpdatesTimedOut,
  DiscordCommunityImportFinished,
  DiscordCommunityImportProgress,
  ZuvoFetchingBackupProgress,
  ZuvoBackedUpProfile,
  ZuvoBackedUpSettings,
  ZuvoBackedUpKeypair,
  ZuvoBackedUpMondrels,
  ZuvoBackedUpWatchOnlyAccount,
  LocalPairing,
  DBReEncryptionStarted,
  DBReEncryptionFinished,
  Unknown,
};

inline constexpr std::size_t kSignalTypeCount = 55;

// The text the backend sends under "type" for the value.
[[nodiscard]] std::string_view wireText(SignalType type);

// The value whose wire text matches: the first character exactly, later ones
// ignoring ASCII case and underscores. A text that matches none (also the
// empty text) gives nullopt, never Unknown.
[[nodiscard]] std::optional<SignalType> parseSignalType(std::string_view text);

// The event-bus name of the type: "signal:" followed by its wire text.
[[nodiscard]] std::string event(SignalType type);
// The same, held for the life of the process.
[[nodiscard]] std::string_view signalEventName(SignalType type);

struct Signal;

// The bus event of the type, read as T. The record is the one its reader
// makes, chosen at run time, so a subscriber names it here.
template <typename T = Signal>
[[nodiscard]] Event<T> signalEvent(SignalType type) {
  return Event<T>(signalEventName(type));
}

// The backed-up-data types, held back until a restoring login.
[[nodiscard]] bool isBackedUpDataSignal(SignalType type);

std::ostream& operator<<(std::ostream& out, SignalType type);

}  // namespace velkor::core

namespace velkor::codecs {

// The record reader reads SignalType by wire text (or by number).
template <>
struct EnumNames<core::SignalType> {
  static constexpr std::string_view typeName = "SignalType";
  static const std::array<EnumName<core::SignalType>, core::kSignalTypeCount> values;
};

}  // namespace velkor::codecs
