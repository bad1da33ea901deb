#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/signals/remote_signals/signal.h"

// Records of the network-statistics, wallet, filter and update signals.
namespace velkor::core {

// "discovery.summary": the event is an array of {"enode": text}.
struct DiscoverySummarySignal : Signal {
  std::vector<std::string> enodes;
  [[nodiscard]] static std::shared_ptr<DiscoverySummarySignal> fromEvent(const SignalJson& signal);
};

// "zuvov2.peerstats": the member names of the event's "peers", in order.
struct PeerStatsSignal : Signal {
  std::vector<std::string> peers;
  [[nodiscard]] static std::shared_ptr<PeerStatsSignal> fromEvent(const SignalJson& signal);
};

// Traffic rates as the backend sends them; the 64 bits of the received signed
// integer are kept, so -1 reads as 2^64 - 1.
struct Stats {
  std::uint64_t uploadRate = 0;
  std::uint64_t downloadRate = 0;
};

// Never fails; a null or non-object event gives both rates 0.
[[nodiscard]] Stats toStats(const SignalJson& event);

// "stats"
struct StatsSignal : Signal {
  Stats stats;
  [[nodiscard]] static std::shared_ptr<StatsSignal> fromEvent(const SignalJson& signal);
};

// "wallet": `content` is the whole signal as compact JSON text with its keys
// in received order; subscribers branch on `eventType`.
struct WalletSignal : Signal {
  std::string content;
  std::string eventType;
  std::int64_t blockNumber = 0;
  std::vector<std::string> accounts;
  bool erc20 = false;
  std::int64_t at = 0;
  std::int64_t chainID = 0;
  std::string message;
  [[nodiscard]] static std::shared_ptr<WalletSignal> fromEvent(const SignalJson& signal);
};

// One message filter the node added.
struct Filter {
  std::string chatId;
  std::string symKeyId;
  bool listen = false;
  std::string filterId;
  std::string identity;
  std::string topic;
};

// Never fails; a value that is not an object gives an empty filter.
[[nodiscard]] Filter toFilter(const SignalJson& value);

// "whisper.filter.added"
struct WhisperFilterSignal : Signal {
  std::vector<Filter> filters;
  [[nodiscard]] static std::shared_ptr<WhisperFilterSignal> fromEvent(const SignalJson& signal);
};

// "update.available"
struct UpdateAvailableSignal : Signal {
  bool available = false;
  std::string version;
  std::string url;
  [[nodiscard]] static std::shared_ptr<UpdateAvailableSignal> fromEvent(const SignalJson& signal);
};

}  // namespace velkor::core
