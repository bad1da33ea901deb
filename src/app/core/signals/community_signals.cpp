#include "app/core/signals/community_signals.h"

namespace velkor::core {

namespace sj = signaljson;

namespace {

std::shared_ptr<HistoryArchivesSignal> withRange(const SignalJson& signal, SignalType type) {
  auto record = HistoryArchivesSignal::createFromEvent(signal);
  record->signalType = type;
  return record;
}

std::shared_ptr<HistoryArchivesSignal> idOnly(const SignalJson& signal, SignalType type) {
  auto record = makeSignal<HistoryArchivesSignal>(type);
  record->communityId = sj::text(sj::optional(sj::event(signal), "communityId"));
  return record;
}

}  // namespace

std::shared_ptr<HistoryArchivesSignal> HistoryArchivesSignal::createFromEvent(
    const SignalJson& signal) {
  auto record = std::make_shared<HistoryArchivesSignal>();
  const SignalJson& event = sj::event(signal);
  record->communityId = sj::text(sj::optional(event, "communityId"));
  record->begin = sj::integer(sj::optional(event, "from"));
  record->to = sj::integer(sj::optional(event, "to"));
  return record;
}

#define VELKOR_RANGE_READER(name, type)                                         \
  std::shared_ptr<HistoryArchivesSignal> HistoryArchivesSignal::name(           \
      const SignalJson& signal) {                                               \
    return withRange(signal, SignalType::type);                                 \
  }
#define VELKOR_ID_READER(name, type)                                            \
  std::shared_ptr<HistoryArchivesSignal> HistoryArchivesSignal::name(           \
      const SignalJson& signal) {                                               \
    return idOnly(signal, SignalType::type);                                    \
  }

VELKOR_RANGE_READER(historyArchivesProtocolEnabledFromEvent, HistoryArchivesProtocolEnabled)
VELKOR_RANGE_READER(historyArchivesProtocolDisabledFromEvent, HistoryArchivesProtocolDisabled)
VELKOR_RANGE_READER(creatingHistoryArchivesFromEvent, CreatingHistoryArchives)
VELKOR_RANGE_READER(historyArchivesCreatedFromEvent, HistoryArchivesCreated)
VELKOR_RANGE_READER(noHistoryArchivesCreatedFromEvent, NoHistoryArchivesCreated)
VELKOR_RANGE_READER(historyArchivesSeedingFromEvent, HistoryArchivesSeeding)
VELKOR_RANGE_READER(historyArchivesUnseededFromEvent, HistoryArchivesUnseeded)
VELKOR_RANGE_READER(historyArchiveDownloadedFromEvent, HistoryArchiveDownloaded)
VELKOR_ID_READER(downloadingHistoryArchivesStartedFromEvent, DownloadingHistoryArchivesStarted)
VELKOR_ID_READER(downloadingHistoryArchivesFinishedFromEvent, DownloadingHistoryArchivesFinished)
VELKOR_ID_READER(importingHistoryArchiveMessagesFromEvent, ImportingHistoryArchiveMessages)

#undef VELKOR_RANGE_READER
#undef VELKOR_ID_READER

std::shared_ptr<DiscordCommunityImportFinishedSignal>
DiscordCommunityImportFinishedSignal::fromEvent(const SignalJson& signal) {
  auto record =
      makeSignal<DiscordCommunityImportFinishedSignal>(SignalType::DiscordCommunityImportFinished);
  record->communityId = sj::text(sj::optional(sj::event(signal), "communityId"));
  return record;
}

}  // namespace velkor::core
