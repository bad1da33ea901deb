// The native-type and kit tests need a GUI application (clipboard, windows,
// text documents); they run on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "kit/kit_registration.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  velkorq::kit::registerQmlTypes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
