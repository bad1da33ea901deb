#pragma once

#include <libvelkor_testing.h>

#include <functional>

#include "app/core/support/event_loop.h"

namespace velkor::test {

// This process reads its mailboxes, and hands on the signals and events that
// caused, until the condition holds or `timeoutMs` passes; answers whether
// it holds.
inline bool readsMailboxUntil(const std::function<bool()>& condition, int timeoutMs = 20000) {
  return waitFor(
      [&] {
        VelkorTestFlushRelay();
        VelkorTestFlushSignals();
        drainEvents();
        return condition();
      },
      timeoutMs);
}

}  // namespace velkor::test
