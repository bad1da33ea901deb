// Entry of the service tests: task answers, keychain answers and library
// signals arrive as queued slot calls, so the tests run with one application
// object and its event loop.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/test_paths.h"

int main(int argc, char** argv) {
  velkor::test::keepCardLibraryOffUserData();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
