#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "app/core/support/event_loop.h"

namespace velkor::test {

// A picture of the X display (Xvfb) the run shows its windows on, as `file`
// in the folder VELKOR_TEST_PICTURES names, once every shown window has
// drawn a frame after the call; nothing when the run names no folder.
inline void pictureOfDisplay(const std::string& file) {
  const char* folder = std::getenv("VELKOR_TEST_PICTURES");
  if (folder == nullptr) return;
  drainEvents();
  // The screens' windows are Qt Quick windows, reached by name: not every
  // test program links Qt Quick.
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (!window->isVisible() || window->metaObject()->indexOfSignal("frameSwapped()") < 0) continue;
    QSignalSpy drawn(window, SIGNAL(frameSwapped()));
    QMetaObject::invokeMethod(window, "update");
    EXPECT_TRUE(waitFor([&] { return drawn.count() > 0; })) << "no frame for " << file;
  }
  const std::string command = "import -window root '" + std::string(folder) + "/" + file + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace velkor::test
