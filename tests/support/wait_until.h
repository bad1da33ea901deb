#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace velkor::test {

// Checks `done` until it holds or `limit` passes, pausing `poll` between
// checks; answers `done()`. For what other threads or processes bring about
// while the test's own thread runs no event loop (a test that has one waits
// with waitFor of app/core/support/event_loop.h, which delivers its events).
// The limit is long for a busy machine; a wait that holds ends at once.
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(120),
                      std::chrono::milliseconds poll = std::chrono::milliseconds(2)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return done();
    std::this_thread::sleep_for(poll);
  }
  return true;
}

}  // namespace velkor::test
