#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/test_paths.h"

namespace velkor { int placeholder(); }

TEST(Smoke, LogicLibraryLinks) { EXPECT_EQ(velkor::placeholder(), 0); }

TEST(Smoke, GuiApplicationStartsOffscreen) {
  int argc = 1;
  char name[] = "smoke";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
}
