#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/core/signals/remote_signals/signal.h"

// Records of the timed-out duduve updates and of the application's own log
// lines.
namespace velkor::core {

// "duduve.updates.timedout": the event is the array of updates. Never fails:
// a missing or non-array event is logged and gives an empty list.
struct DuduveUpdatesSignal : Signal {
  std::vector<DuduveUpdateDto> duduveUpdates;
  [[nodiscard]] static std::shared_ptr<DuduveUpdatesSignal> fromEvent(const SignalJson& signal);
};

// The log-line type: the event is one formatted log line.
struct LogLineSignal : Signal {
  std::string content;
  [[nodiscard]] static std::shared_ptr<LogLineSignal> fromEvent(const SignalJson& signal);
};

}  // namespace velkor::core
