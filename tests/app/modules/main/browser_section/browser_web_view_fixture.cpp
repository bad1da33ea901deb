#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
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
  // Each run keeps the web engine's cookies and caches in a folder of its
  // own: runs side by side would otherwise share one cookie store and lock it.
  std::string storage = (std::filesystem::temp_directory_path() / "velkor-web-XXXXXX").string();
  const bool ownStorage = ::mkdtemp(storage.data()) != nullptr;
  if (ownStorage) {
    setenv("XDG_DATA_HOME", (storage + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (storage + "/cache").c_str(), 1);
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  int result = 0;
  {
    QGuiApplication app(argc, argv);
    velkor::logging::setStandardOutputEnabled(false);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (ownStorage) {
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
  }
  return result;
}
