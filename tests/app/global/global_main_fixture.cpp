#include <gtest/gtest.h>

#include <QGuiApplication>

#include "logging/logger.h"

// The global objects are bridged Qt objects read from QML, so the tests run
// with one offscreen GUI application.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
