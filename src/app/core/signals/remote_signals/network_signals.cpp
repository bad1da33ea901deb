/*
 * Turns parsed network, wallet, filter and update signals into typed records. Each fromEvent makes
 * an empty record, fetches "event" by required lookup and copies members out through the
 * signaljson helpers. The choice of helper decides what bad input does: a failed required lookup
 * or walk check throws and loses the whole signal, while an optional lookup or typed read falls
 * back to an empty value. A null event is accepted throughout and leaves the event's fields empty.
 */
#include "app/core/signals/remote_signals/network_signals.h"

#include "codecs/json_text_writer.h"

namespace velkor::core {

namespace sj = signaljson;

std::shared_ptr<DiscoverySummarySignal> DiscoverySummarySignal::fromEvent(
    const SignalJson& signal) {
  auto record = makeSignal<DiscoverySummarySignal>(SignalType::DiscoverySummary);
  const SignalJson& event = sj::event(signal);
  if (!event.is_null()) {
    // An event that is not an array fails the signal, but a bad element costs only itself. For
    // [{"enode":"a"},{},{"enode":5}] the second is logged and skipped, while the third has the key
    // with a non-text value and adds an empty string.
    sj::forEachElement(sj::arrayToWalk(event, "event"), "discovery.summary", "enodes",
                       [&](const SignalJson& node) {
                         record->enodes.push_back(sj::text(sj::required(node, "enode")));
                       });
  }
  return record;
}

std::shared_ptr<PeerStatsSignal> PeerStatsSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<PeerStatsSignal>(SignalType::PeerStats);
  const SignalJson& event = sj::event(signal);
  if (!event.is_null()) {
    // A null "peers" fails here too, since only an object passes. The check matters because
    // items() on an array would yield its indices, such as "0", as peer names.
    const SignalJson& peers = sj::objectToWalk(sj::required(event, "peers"), "peers");
    record->peers.reserve(peers.size());
    for (const auto& member : peers.items()) {
      record->peers.push_back(member.key());
    }
  }
  return record;
}

Stats toStats(const SignalJson& event) {
  Stats stats;
  // Only JSON integers count: a rate sent as 12.5 reads as 0.
  stats.uploadRate = sj::unsignedBits(sj::optional(event, "uploadRate"));
  stats.downloadRate = sj::unsignedBits(sj::optional(event, "downloadRate"));
  return stats;
}

std::shared_ptr<StatsSignal> StatsSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<StatsSignal>(SignalType::Stats);
  // No null check is needed, because the optional lookups in toStats find nothing in a null event;
  // a missing event still throws.
  record->stats = toStats(sj::event(signal));
  return record;
}

std::shared_ptr<WalletSignal> WalletSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<WalletSignal>(SignalType::Wallet);
  // Written before the event is looked into, so a signal with a null event still carries its full
  // text.
  record->content = codecs::writeJsonText(signal);
  const SignalJson& event = sj::event(signal);
  if (event.is_null()) {
    return record;
  }
  // The key must be present, but its kind is not enforced: a numeric "type" gives an empty
  // eventType.
  record->eventType = sj::text(sj::required(event, "type"));
  record->blockNumber = sj::integer(sj::optional(event, "blockNumber"));
  record->erc20 = sj::boolean(sj::optional(event, "erc20"));
  const SignalJson& accounts = sj::required(event, "accounts");
  // Null means no accounts. A missing key has already thrown above, and any other kind that is not
  // an array throws in arrayToWalk.
  if (!accounts.is_null()) {
    for (const auto& account : sj::arrayToWalk(accounts, "accounts")) {
      // A non-text account becomes an empty string, so the list keeps the length and positions of
      // the received one.
      record->accounts.push_back(sj::text(account));
    }
  }
  record->at = sj::integer(sj::optional(event, "at"));
  record->chainID = sj::integer(sj::optional(event, "chainID"));
  record->message = sj::text(sj::optional(event, "message"));
  return record;
}

Filter toFilter(const SignalJson& value) {
  Filter filter;
  filter.chatId = sj::text(sj::optional(value, "chatId"));
  filter.symKeyId = sj::text(sj::optional(value, "symKeyId"));
  filter.listen = sj::boolean(sj::optional(value, "listen"));
  filter.filterId = sj::text(sj::optional(value, "filterId"));
  filter.identity = sj::text(sj::optional(value, "identity"));
  filter.topic = sj::text(sj::optional(value, "topic"));
  return filter;
}

std::shared_ptr<WhisperFilterSignal> WhisperFilterSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<WhisperFilterSignal>(SignalType::WhisperFilterAdded);
  // "filters" may be missing or null, which gives an empty list, but if it is another kind than an
  // array the signal fails.
  const SignalJson* filters = sj::optional(sj::event(signal), "filters");
  if (filters != nullptr && !filters->is_null()) {
    for (const auto& filter : sj::arrayToWalk(*filters, "filters")) {
      record->filters.push_back(toFilter(filter));
    }
  }
  return record;
}

std::shared_ptr<UpdateAvailableSignal> UpdateAvailableSignal::fromEvent(const SignalJson& signal) {
  auto record = makeSignal<UpdateAvailableSignal>(SignalType::UpdateAvailable);
  const SignalJson& event = sj::event(signal);
  if (!event.is_null()) {
    // required returns a reference and boolean takes a pointer, hence the address. A missing key
    // throws, while a value such as "yes" reads as false.
    record->available = sj::boolean(&sj::required(event, "available"));
    record->version = sj::text(sj::required(event, "version"));
    record->url = sj::text(sj::required(event, "url"));
  }
  return record;
}

}  // namespace velkor::core
