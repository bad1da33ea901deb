// The bridge tests share one offscreen GUI application: bridged objects need
// an event loop for queued deliveries and a QML engine needs a GUI app.
// Tests that check how the application itself is made run in a child process
// (gtest's exit tests) that starts without one and makes its own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstring>
#include <memory>

#include "logging/logger.h"

namespace {

bool isExitTestChild(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Exit tests re-run this program for one test; it must not find an
  // application there already.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::unique_ptr<QGuiApplication> app;
  if (!isExitTestChild(argc, argv)) app = std::make_unique<QGuiApplication>(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
