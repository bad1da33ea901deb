// Entry of the desktop tests. The tests need one GUI application for their
// event loops, the media player and the QML engine. Started with
// "--single-instance-child NAME EVENT" the program is instead a second
// process of the single-instance tests: it builds the guard and prints
// "first" or "not first".
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "desktop/single_instance.h"

namespace {

int runSingleInstanceChild(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 4) {
    std::fputs("usage: --single-instance-child NAME EVENT\n", stderr);
    return 2;
  }
  SingleInstance guard(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
  std::puts(guard.isFirstInstance() ? "first" : "not first");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--single-instance-child") == 0) {
    return runSingleInstanceChild(argc, argv);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Windows are shown; the offscreen platform has no OpenGL to draw them with.
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
    qputenv("QT_QUICK_BACKEND", "software");
  }
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
