#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "logging/logger.h"

namespace velkor::bench {

// How Qt Quick scenes of the bench draw.
enum class QuickScenes { Default, Software };

// The main routine of a bench over the app's models and screens: the
// benchmarks the command line names, under an off-screen GUI application,
// the program's log kept off the standard output.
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
  return 0;
}

}  // namespace velkor::bench
