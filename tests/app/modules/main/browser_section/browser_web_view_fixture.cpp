#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "logging/logger.h"

// The web view needs a display with OpenGL: without one the run starts
// again under a virtual X server. As root, Chromium runs without its
// sandbox, as the program itself does.
int main(int argc, char** argv) {
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    listing = listing || std::string_view(argv[i]) == "--gtest_list_tests";
  if (!listing && std::getenv("DISPLAY") == nullptr &&
      std::getenv("VELKOR_UNDER_XVFB") == nullptr) {
    setenv("VELKOR_UNDER_XVFB", "1", 1);
    std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
    GTEST_LOG_(WARNING) << "no display and no xvfb-run: the web view tests are skipped";
  }
  if (std::getenv("DISPLAY") != nullptr) qputenv("QT_QPA_PLATFORM", "xcb");
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // As the program does: only the shared GL context before the application;
  // the web engine comes with its QML module.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QGuiApplication app(argc, argv);
  velkor::logging::setStandardOutputEnabled(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
