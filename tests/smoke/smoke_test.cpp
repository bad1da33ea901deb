/*
 * Checks that a hex conversion and a data path give the expected strings, and that a Qt
 * application starts on the offscreen platform, which the run's environment must select.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "app/global/utils_conversions.h"
#include "constants/data_paths.h"

TEST(Smoke, LogicLibraryLinks) {
  EXPECT_EQ(velkor::global::utils::hex2Dec("0xff"), "255");
  EXPECT_EQ(velkor::constants::dataPathsFor("/srv/velkor").logDir, "/srv/velkor/logs/");
}

TEST(Smoke, GuiApplicationStartsOffscreen) {
  int argc = 1;
  char name[] = "smoke";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}
