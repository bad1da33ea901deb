#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/signals/remote_signals/signal.h"
#include "codecs/chat/community_images.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/discord_category_dto.h"
#include "codecs/community/discord_channel_dto.h"
#include "codecs/community/discord_import_error.h"
#include "codecs/community/discord_import_task_progress.h"

// Records of the community signals: a community found on the network, the
// history-archive steps and the stages of a Discord import. Each reader
// takes the whole signal ({"type", "event"}) and fails when "event" is
// missing; every other member it reads is optional unless said otherwise.
namespace velkor::core {

// "community.found": the event is the community object itself.
struct CommunitySignal : Signal {
  community::CommunityDto community;

  [[nodiscard]] static std::shared_ptr<CommunitySignal> fromEvent(const SignalJson& signal);
};

// One record for the eleven history-archive types.
struct HistoryArchivesSignal : Signal {
  std::string communityId;
  std::int64_t begin = 0;  // "from"
  std::int64_t to = 0;

  // The shared reader of "communityId", "from" and "to"; leaves the type unset.
  [[nodiscard]] static std::shared_ptr<HistoryArchivesSignal> createFromEvent(
      const SignalJson& signal);
  // The readers of the types that carry a range.
  static std::shared_ptr<HistoryArchivesSignal> historyArchivesProtocolEnabledFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> historyArchivesProtocolDisabledFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> creatingHistoryArchivesFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> historyArchivesCreatedFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> noHistoryArchivesCreatedFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> historyArchivesSeedingFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> historyArchivesUnseededFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> historyArchiveDownloadedFromEvent(
      const SignalJson& signal);
  // These three read the community id only; the range stays 0.
  static std::shared_ptr<HistoryArchivesSignal> downloadingHistoryArchivesStartedFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> downloadingHistoryArchivesFinishedFromEvent(
      const SignalJson& signal);
  static std::shared_ptr<HistoryArchivesSignal> importingHistoryArchiveMessagesFromEvent(
      const SignalJson& signal);
};

// "community.discordCommunityImportFinished"
struct DiscordCommunityImportFinishedSignal : Signal {
  std::string communityId;

  [[nodiscard]] static std::shared_ptr<DiscordCommunityImportFinishedSignal> fromEvent(
      const SignalJson& signal);
};

// "community.discordCategoriesAndChannelsExtracted". "discordCategories",
// "discordChannels" and "errors" are required; each error entry needs "code"
// and "message".
struct DiscordCategoriesAndChannelsExtractedSignal : Signal {
  std::vector<community::DiscordCategoryDto> categories;
  std::vector<community::DiscordChannelDto> channels;
  std::int64_t oldestMessageTimestamp = 0;
  std::unordered_map<std::string, community::DiscordImportError> errors;
  std::int64_t errorsCount = 0;
  // The server of the export: its name, and a file:// URL of its icon where
  // the export holds a copy ("" otherwise).
  std::string guildName;
  std::string guildIcon;
  // The community this profile made of that server last, while it is here.
  std::string guildCommunityId;
  std::string guildCommunityName;

  [[nodiscard]] static std::shared_ptr<DiscordCategoriesAndChannelsExtractedSignal> fromEvent(
      const SignalJson& signal);
};

// "community.discordCommunityImportProgress". "importProgress" is required;
// when it is an object, so are its "communityImages" and "tasks".
struct DiscordCommunityImportProgressSignal : Signal {
  std::string communityId;
  chat::CommunityImages communityImages;
  std::string communityName;
  std::vector<community::DiscordImportTaskProgress> tasks;
  double progress = 0.0;
  std::int64_t errorsCount = 0;
  std::int64_t warningsCount = 0;
  bool stopped = false;
  std::int64_t totalChunksCount = 0;
  std::int64_t currentChunk = 0;

  [[nodiscard]] static std::shared_ptr<DiscordCommunityImportProgressSignal> fromEvent(
      const SignalJson& signal);
};

}  // namespace velkor::core
