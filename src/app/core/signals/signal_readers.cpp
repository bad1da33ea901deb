/*
 * Connects signal types to the functions that build their records. Each line passes the address of
 * a static fromEvent function as a template argument, so the pairing is fixed at compile time and
 * the decoder picks among the readers by SignalType at run time.
 */
#include "app/core/signals/signal_readers.h"

#include "app/core/signals/backup_signals.h"
#include "app/core/signals/community_signals.h"
#include "app/core/signals/local_pairing_signal.h"
#include "app/core/signals/message_signal.h"

namespace velkor::core {

// Each type is named once here, so the order of the lines carries no meaning. The record a reader
// makes must be the T that subscribers name in signalEvent<T>; changing a record type here means
// changing its subscribers as well.
void addServiceSignalReaders(SignalDecoder& decoder) {
  decoder.setReader(SignalType::MessagesNew, signalReader<&MessageSignal::fromEvent>);
  decoder.setReader(SignalType::MessageDelivered, signalReader<&MessageDeliveredSignal::fromEvent>);
  // This and the next five registrations cover exactly the range tested by isBackedUpDataSignal; a
  // type added to that range needs its reader here too.
  decoder.setReader(SignalType::ZuvoFetchingBackupProgress,
                    signalReader<&ZuvoFetchingBackupProgressSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpProfile,
                    signalReader<&ZuvoBackedUpProfileSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpSettings,
                    signalReader<&ZuvoBackedUpSettingsSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpKeypair,
                    signalReader<&ZuvoBackedUpKeypairSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpMondrels,
                    signalReader<&ZuvoBackedUpMondrelsSignal::fromEvent>);
  decoder.setReader(SignalType::ZuvoBackedUpWatchOnlyAccount,
                    signalReader<&ZuvoBackedUpWatchOnlyAccountSignal::fromEvent>);
  decoder.setReader(SignalType::LocalPairing, signalReader<&LocalPairingSignal::fromEvent>);
  using H = HistoryArchivesSignal;
  // Eleven types, numbers 29 to 39, share one record but have a reader function each. The pairing
  // rests on this list alone: swapping two functions would still compile, and a
  // "community.historyArchivesSeeding" signal, for example, would then be read by the function
  // meant for another type.
  decoder.setReader(SignalType::HistoryArchivesProtocolEnabled,
                    signalReader<&H::historyArchivesProtocolEnabledFromEvent>);
  decoder.setReader(SignalType::HistoryArchivesProtocolDisabled,
                    signalReader<&H::historyArchivesProtocolDisabledFromEvent>);
  decoder.setReader(SignalType::CreatingHistoryArchives,
                    signalReader<&H::creatingHistoryArchivesFromEvent>);
  decoder.setReader(SignalType::HistoryArchivesCreated,
                    signalReader<&H::historyArchivesCreatedFromEvent>);
  decoder.setReader(SignalType::NoHistoryArchivesCreated,
                    signalReader<&H::noHistoryArchivesCreatedFromEvent>);
  decoder.setReader(SignalType::HistoryArchivesSeeding,
                    signalReader<&H::historyArchivesSeedingFromEvent>);
  decoder.setReader(SignalType::HistoryArchivesUnseeded,
                    signalReader<&H::historyArchivesUnseededFromEvent>);
  decoder.setReader(SignalType::HistoryArchiveDownloaded,
                    signalReader<&H::historyArchiveDownloadedFromEvent>);
  decoder.setReader(SignalType::DownloadingHistoryArchivesStarted,
                    signalReader<&H::downloadingHistoryArchivesStartedFromEvent>);
  decoder.setReader(SignalType::DownloadingHistoryArchivesFinished,
                    signalReader<&H::downloadingHistoryArchivesFinishedFromEvent>);
  decoder.setReader(SignalType::ImportingHistoryArchiveMessages,
                    signalReader<&H::importingHistoryArchiveMessagesFromEvent>);
  // Unlike the archive signals above, the Discord import signals have a separate record type each,
  // so a subscriber to one cannot reuse the record type of another.
  decoder.setReader(SignalType::DiscordCommunityImportFinished,
                    signalReader<&DiscordCommunityImportFinishedSignal::fromEvent>);
  decoder.setReader(SignalType::CommunityFound, signalReader<&CommunitySignal::fromEvent>);
  decoder.setReader(SignalType::DiscordCategoriesAndChannelsExtracted,
                    signalReader<&DiscordCategoriesAndChannelsExtractedSignal::fromEvent>);
  decoder.setReader(SignalType::DiscordCommunityImportProgress,
                    signalReader<&DiscordCommunityImportProgressSignal::fromEvent>);
}

}  // namespace velkor::core
