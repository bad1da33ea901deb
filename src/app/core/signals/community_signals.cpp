/*
 * Turns raw community signals into typed records that already carry their SignalType. A fromEvent
 * builds the record, takes the "event" member through sj::event, which fails when it is missing,
 * and copies single values out of it. The eleven history-archive readers are stamped out by two
 * macros over the file-local withRange and idOnly, so they differ only in type and in whether a
 * range is read. The two larger Discord readers first check that the event is an object, then walk
 * its nested parts. A failure part way leaves no record, since the record is returned only at the
 * end.
 */
#include "app/core/signals/community_signals.h"

#include <string_view>

namespace velkor::core {

namespace sj = signaljson;

namespace {

// Reads through createFromEvent, then stamps the type. The stamp is needed because createFromEvent
// leaves signalType unset; a record returned without it could not be told from the other archive
// records.
std::shared_ptr<HistoryArchivesSignal> withRange(const SignalJson& signal, SignalType type) {
  auto record = HistoryArchivesSignal::createFromEvent(signal);
  record->signalType = type;
  return record;
}

// Serves types whose event is read for the community alone. It goes through makeSignal, so the
// type is set from the start, unlike in withRange.
std::shared_ptr<HistoryArchivesSignal> idOnly(const SignalJson& signal, SignalType type) {
  auto record = makeSignal<HistoryArchivesSignal>(type);
  record->communityId = sj::text(sj::optional(sj::event(signal), "communityId"));
  return record;
}

}  // namespace

// The event itself is handed to the community reader, with no wrapping key in between.
std::shared_ptr<CommunitySignal> CommunitySignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<CommunitySignal>(SignalType::CommunityFound);
  record->community = community::toCommunityDto(sj::event(signal));
  return record;
}

std::shared_ptr<HistoryArchivesSignal> HistoryArchivesSignal::createFromEvent(
    const SignalJson& signal) {
  // Plain make_shared rather than makeSignal, because the type is not known here; withRange fills
  // it in.
  auto record = std::make_shared<HistoryArchivesSignal>();
  const SignalJson& event = sj::event(signal);
  record->communityId = sj::text(sj::optional(event, "communityId"));
  // The key "from" lands in begin. An event with "from" 100 and "to" 200 gives begin 100 and to
  // 200.
  record->begin = sj::integer(sj::optional(event, "from"));
  record->to = sj::integer(sj::optional(event, "to"));
  return record;
}

// Defines one public reader: the first argument is the method declared in the header, the second
// the SignalType enumerator without its prefix. A new archive type needs that declaration and one
// line in the list below.
#define VELKOR_RANGE_READER(name, type)                                                          \
  std::shared_ptr<HistoryArchivesSignal> HistoryArchivesSignal::name(const SignalJson& signal) { \
    return withRange(signal, SignalType::type);                                                  \
  }
// Same shape as the range macro but built on idOnly. Choosing this one for a type means that
// "from" and "to" are ignored even when the event holds them.
#define VELKOR_ID_READER(name, type)                                                             \
  std::shared_ptr<HistoryArchivesSignal> HistoryArchivesSignal::name(const SignalJson& signal) { \
    return idOnly(signal, SignalType::type);                                                     \
  }

// For example, this line expands to a method that returns withRange(signal,
// SignalType::HistoryArchivesProtocolEnabled).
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

std::shared_ptr<DiscordCategoriesAndChannelsExtractedSignal>
DiscordCategoriesAndChannelsExtractedSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<DiscordCategoriesAndChannelsExtractedSignal>(
      SignalType::DiscordCategoriesAndChannelsExtracted);
  const SignalJson& event = sj::event(signal);
  // Called only for its check: an event that is not an object fails here, before the parsers below
  // look for keys in it.
  sj::objectToWalk(event, "event");
  // Both parsers get the whole event, not a sub-list, because each looks up its own key in it.
  record->categories = community::parseDiscordCategories(event);
  record->channels = community::parseDiscordChannels(event);
  record->oldestMessageTimestamp = sj::integer(sj::optional(event, "oldestMessageTimestamp"));
  // The key must be there, but its value may be of another kind, such as null; then the map stays
  // empty and errorsCount stays 0.
  const SignalJson& errors = sj::required(event, "errors");
  if (errors.is_object()) {
    for (auto it = errors.begin(); it != errors.end(); ++it) {
      community::DiscordImportError error;
      // sj::required yields a reference while sj::integer takes a pointer here, hence the address.
      // An entry without "code" fails the whole decoding, not just that entry.
      error.code = sj::integer(&sj::required(*it, "code"));
      error.message = sj::text(sj::required(*it, "message"));
      record->errors[it.key()] = std::move(error);
      // JSON object keys are unique once parsed, so the count equals the size of the map: two
      // entries give errorsCount 2.
      ++record->errorsCount;
    }
  }
  // The guild is optional at each level: without it, or with another kind of value, the four guild
  // fields stay empty and the rest of the record is still good.
  if (const SignalJson* guild = sj::optional(event, "guild"); guild && guild->is_object()) {
    record->guildName = sj::text(sj::optional(*guild, "name"));
    record->guildIcon = sj::text(sj::optional(*guild, "localUrl"));
    // The last one that reads: each entry names its id and name.
    if (const SignalJson* made = sj::optional(*guild, "communities"); made && made->is_array()) {
      for (const SignalJson& community : *made) {
        if (!community.is_object()) continue;
        const std::string id = sj::text(sj::optional(community, "id"));
        // An entry without an id is passed over, so it cannot overwrite one found earlier. Ids
        // "a", "" and "b" in that order end with "b".
        if (id.empty()) continue;
        record->guildCommunityId = id;
        // Written together with the id, so that the name belongs to the same entry even when that
        // entry has none.
        record->guildCommunityName = sj::text(sj::optional(community, "name"));
      }
    }
  }
  return record;
}

std::shared_ptr<DiscordCommunityImportProgressSignal>
DiscordCommunityImportProgressSignal::fromEvent(const SignalJson& signal) {
  constexpr std::string_view kSignal = "community.discordCommunityImportProgress";
  auto record =
      makeSignal<DiscordCommunityImportProgressSignal>(SignalType::DiscordCommunityImportProgress);
  const SignalJson& event = sj::event(signal);
  sj::objectToWalk(event, "event");
  const SignalJson& progress = sj::required(event, "importProgress");
  // A null or other non-object progress gives a record with its type and default values. The
  // required keys below are therefore demanded only of a real object.
  if (!progress.is_object()) return record;
  record->communityId = sj::text(sj::optional(progress, "communityId"));
  record->communityName = sj::text(sj::optional(progress, "communityName"));
  record->progress = sj::number(sj::optional(progress, "progress"));
  record->errorsCount = sj::integer(sj::optional(progress, "errorsCount"));
  record->warningsCount = sj::integer(sj::optional(progress, "warningsCount"));
  record->stopped = sj::boolean(sj::optional(progress, "stopped"));
  record->totalChunksCount = sj::integer(sj::optional(progress, "totalChunksCount"));
  record->currentChunk = sj::integer(sj::optional(progress, "currentChunk"));
  const SignalJson& images = sj::required(progress, "communityImages");
  // The key is required, its kind is not: a null "communityImages" passes and leaves the images at
  // their defaults. "tasks" below follows the same rule.
  if (images.is_object()) record->communityImages = chat::toImages(images);
  const SignalJson& tasks = sj::required(progress, "tasks");
  if (tasks.is_array()) {
    sj::forEachElement(tasks, kSignal, "tasks", [&](const SignalJson& task) {
      record->tasks.push_back(community::toDiscordImportTaskProgress(task));
    });
  }
  return record;
}

}  // namespace velkor::core
