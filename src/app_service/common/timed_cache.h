#pragma once

#include <chrono>
#include <string>
#include <unordered_map>
#include <utility>

namespace velkor::common {

// A small map from a text key to a value stamped with the moment it was
// stored, with a freshness test. Owned by one service and used on one thread.
// Freshness is measured on a monotonic clock, so changes of the wall clock
// neither expire nor revive entries.
template <typename T, typename Clock = std::chrono::steady_clock>
class TimedCache {
 public:
  using TimePoint = typename Clock::time_point;
  using Duration = typename Clock::duration;

  TimedCache() { entries_.reserve(32); }

  // Stores the value with the current time, replacing any entry.
  void set(const std::string& key, T value) {
    entries_.insert_or_assign(key, Entry{std::move(value), Clock::now()});
  }

  // The moment the entry was stored; the clock's zero when there is none.
  [[nodiscard]] TimePoint getTimestamp(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? TimePoint{} : it->second.timestamp;
  }

  // True while no more than `duration` has passed since the entry was stored.
  [[nodiscard]] bool isCached(const std::string& key,
                              Duration duration = std::chrono::minutes(5)) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
      return false;
    }
    return Clock::now() <= it->second.timestamp + duration;
  }

  // The stored value, or the value type's zero when there is none.
  [[nodiscard]] T get(const std::string& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? T{} : it->second.value;
  }

 private:
  struct Entry {
    T value;
    TimePoint timestamp;
  };
  std::unordered_map<std::string, Entry> entries_;
};

template <typename T, typename Clock = std::chrono::steady_clock>
[[nodiscard]] TimedCache<T, Clock> newTimedCache() {
  return TimedCache<T, Clock>();
}

}  // namespace velkor::common
