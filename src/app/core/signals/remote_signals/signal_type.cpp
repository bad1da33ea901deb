/*
 * Ties each SignalType number to its wire text through one table indexed by the enum value. That
 * table serves both directions: wireText indexes it directly, while parseSignalType goes through
 * the EnumNames values that makeNames derives from it. The bus names are built on top of wireText,
 * so publisher and subscriber agree as long as both start from the same SignalType.
 */
#include "app/core/signals/remote_signals/signal_type.h"

#include <string>

namespace velkor::core {

namespace {

using codecs::EnumName;

// Entry i belongs to the enum member numbered i, so a new member needs its text at the same
// position and a higher kSignalTypeCount. Too many entries fail to compile, but too few leave
// empty texts at the end, and a swapped pair goes unnoticed.
constexpr std::array<std::string_view, kSignalTypeCount> kWireTexts = {
    "messages.new",
    "message.delivered",
    "wallet",
    "node.ready",
    "node.crashed",
    "node.started",
    "node.stopped",
    "node.login",
    "envelope.sent",
    "envelope.expired",
    "mailserver.request.completed",
    "mailserver.request.expired",
    "discovery.started",
    "discovery.stopped",
    "discovery.summary",
    "subscriptions.data",
    "subscriptions.error",
    "whisper.filter.added",
    "community.found",
    "zuvov2.peerstats",
    "stats",
    kLogLineSignalType,
    "history.request.started",
    "history.request.completed",
    "history.request.failed",
    "history.request.success",
    "mailserver.available",
    "mailserver.changed",
    "mailserver.not.working",
    "community.historyArchivesProtocolEnabled",
    "community.historyArchivesProtocolDisabled",
    "community.creatingHistoryArchives",
    "community.historyArchivesCreated",
    "community.noHistoryArchivesCreated",
    "community.historyArchivesSeeding",
    "community.historyArchivesUnseeded",
    "community.historyArchiveDownloaded",
    "community.downloadingHistoryArchivesStarted",
    "community.downloadingHistoryArchivesFinished",
    "community.importingHistoryArchiveMessages",
    "update.available",
    "community.discordCategoriesAndChannelsExtracted",
    "duduve.updates.timedout",
    "community.discordCommunityImportFinished",
    "community.discordCommunityImportProgress",
    "zuvo.fetching.backup.progress",
    "zuvo.backedup.profile",
    "zuvo.backedup.settings",
    "zuvo.backedup.keypair",
    "zuvo.backedup.mondrels",
    "zuvo.backedup.watch-only-account",
    "localPairing",
    "db.reEncryption.started",
    "db.reEncryption.finished",
    "Unknown",
};

constexpr auto makeNames() {
  std::array<EnumName<SignalType>, kSignalTypeCount> names{};
  for (std::size_t i = 0; i < kSignalTypeCount; ++i) {
    names[i] = EnumName<SignalType>{kWireTexts[i], static_cast<SignalType>(i)};
  }
  return names;
}

}  // namespace

std::string_view wireText(SignalType type) {
  const auto index = static_cast<std::size_t>(type);
  // A number past the table gives an empty text, so event() then returns just "signal:".
  return index < kSignalTypeCount ? kWireTexts[index] : std::string_view{};
}

std::optional<SignalType> parseSignalType(std::string_view text) {
  return codecs::tryParseEnum<SignalType>(text);
}

std::string event(SignalType type) {
  std::string name = "signal:";
  name += wireText(type);
  return name;
}

std::string_view signalEventName(SignalType type) {
  // Built once, on the first call; the returned views point into these strings, which are never
  // changed afterwards. The type indexes the array directly and must be below kSignalTypeCount.
  static const auto names = [] {
    std::array<std::string, kSignalTypeCount> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = event(static_cast<SignalType>(i));
    return all;
  }();
  return names[static_cast<std::size_t>(type)];
}

bool isBackedUpDataSignal(SignalType type) {
  // Relies on the six members being adjacent, numbers 45 to 50; LocalPairing, 51, is already
  // outside. A member inserted between them would count as backed-up data too.
  return type >= SignalType::ZuvoFetchingBackupProgress &&
         type <= SignalType::ZuvoBackedUpWatchOnlyAccount;
}

std::ostream& operator<<(std::ostream& out, SignalType type) { return out << wireText(type); }

}  // namespace velkor::core

namespace velkor::codecs {

const std::array<EnumName<core::SignalType>, core::kSignalTypeCount>
    EnumNames<core::SignalType>::values = core::makeNames();

}  // namespace velkor::codecs
