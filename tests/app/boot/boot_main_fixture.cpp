#include <gtest/gtest.h>

#include <QGuiApplication>

#include "logging/logger.h"

// The app controller builds the QML engine and loads the screens, so the
// tests run with one offscreen GUI application; a run that takes pictures of
// the screens (VELKOR_TEST_PICTURES) shows them on its display instead.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("VELKOR_TEST_PICTURES")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");  // no OpenGL offscreen; the tests run the event loop
  QGuiApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
