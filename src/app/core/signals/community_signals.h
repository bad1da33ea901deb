#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/core/signals/remote_signals/signal.h"

// Records of the community history-archive steps and of the end of a Discord
// import. Each reader takes the whole signal ({"type", "event"}) and fails
// when "event" is missing; every member it reads is optional.
namespace velkor::core {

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

}  // namespace velkor::core
