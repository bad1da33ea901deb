// The bridge tests share one offscreen GUI application: bridged objects need
// an event loop for queued deliveries and a QML engine needs a GUI app.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "logging/logger.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
