#pragma once

#include "app/core/support/event_loop.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::test {

// Has every task started on `pool` so far end and delivers its answer, and
// what those answers start in turn, `rounds` deep: before checking that
// something did not happen, or clearing what a start did.
inline void finishTasks(core::ThreadPool& pool, int rounds = 3) {
  for (int round = 0; round < rounds; ++round) {
    pool.waitUntilIdle();
    drainEvents();
  }
}

}  // namespace velkor::test
