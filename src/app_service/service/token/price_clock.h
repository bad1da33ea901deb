#pragma once

#include <chrono>

namespace velkor::token {

// The monotonic clock of the price cache; tests move it forward to age the
// cached prices. GUI thread only.
struct PriceClock {
  using duration = std::chrono::steady_clock::duration;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<PriceClock>;
  static constexpr bool is_steady = true;

  static time_point now() {
    return time_point(std::chrono::steady_clock::now().time_since_epoch() + offset);
  }
  static void advance(duration by) { offset += by; }

 private:
  static inline duration offset{};
};

}  // namespace velkor::token
