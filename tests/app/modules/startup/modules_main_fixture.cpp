#include <gtest/gtest.h>

#include <QGuiApplication>

#include "logging/logger.h"
#include "support/test_paths.h"

// The startup module publishes its view to a QML engine and the app
// controller loads the screens, so the tests run with one offscreen GUI
// application.
int main(int argc, char** argv) {
  velkor::test::keepCardLibraryOffUserData();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");  // no OpenGL offscreen
  QGuiApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
