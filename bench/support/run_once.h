#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace velkor::bench {

// Set (to anything) by scripts/run-benchmark-once, which runs a bench's
// smallest case once to show that it runs and ends cleanly: its figures
// then mean nothing.
inline bool runningOnce() {
  static const bool once = std::getenv("VELKOR_BENCH_ONCE") != nullptr;
  return once;
}

// A benchmark's fixed iteration count, one when running once.
inline benchmark::IterationCount iterations(benchmark::IterationCount count) {
  return runningOnce() ? 1 : count;
}

}  // namespace velkor::bench
