#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <functional>
#include <memory>
#include <vector>

#include "logging/logger.h"

namespace velkor::bench {

namespace detail {
// How to destroy what keptWhileAppRuns made, in the order it was made.
inline std::vector<std::function<void()>>& keptObjects() {
  static std::vector<std::function<void()>> destroys;
  return destroys;
}
// Destroys them, the last made first.
inline void destroyKeptObjects() {
  auto& destroys = keptObjects();
  while (!destroys.empty()) {
    auto last = std::move(destroys.back());
    destroys.pop_back();
    last();
  }
}
}  // namespace detail

// A T the bench's benchmarks share, made on first use and destroyed before
// the application goes (a static one would outlive it: a window or an engine
// destroyed after the application crashes the program at its exit, and the
// folders it made stay behind).
template <class T>
T& keptWhileAppRuns() {
  static std::unique_ptr<T> kept;
  if (!kept) {
    kept = std::make_unique<T>();
    detail::keptObjects().push_back([] { kept.reset(); });
  }
  return *kept;
}

// How Qt Quick scenes of the bench draw.
enum class QuickScenes { Default, Software };

// The main routine of a bench over the app's models and screens: the
// benchmarks the command line names, under an off-screen GUI application,
// the program's log kept off the standard output; what they kept
// (keptWhileAppRuns) is destroyed before the application.
inline int runOffscreenBenchmarks(int argc, char** argv,
                                  QuickScenes scenes = QuickScenes::Default) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (scenes == QuickScenes::Software) qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  logging::setStandardOutputEnabled(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  detail::destroyKeptObjects();
  return 0;
}

}  // namespace velkor::bench
