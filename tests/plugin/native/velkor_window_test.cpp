#include "native/velkor_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Windows need no OpenGL on the offscreen platform.
struct SoftwareBackend {
  SoftwareBackend() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};
const SoftwareBackend softwareBackend;

void settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(5);
  }
}

TEST(VelkorWindowTest, FlagFollowsFullScreenOnlyAndNormalStateClearsIt) {
  VelkorWindow window;
  window.resize(200, 100);
  window.show();
  settle();
  QSignalSpy changes(&window, &VelkorWindow::isFullScreenChanged);
  EXPECT_FALSE(window.isFullScreen());

  window.setWindowState(Qt::WindowMaximized);
  settle();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_EQ(changes.count(), 0);

  // The offscreen platform reports each state twice; each report is handled.
  window.toggleFullScreen();
  settle();
  EXPECT_TRUE(window.isFullScreen());
  const int afterFullScreen = changes.count();
  EXPECT_GE(afterFullScreen, 1);

  window.toggleFullScreen();
  settle();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_GT(changes.count(), afterFullScreen);
}

TEST(VelkorWindowTest, UpdatePositionCentresWithTruncatingHalvesAndThenStays) {
  VelkorWindow window;
  window.resize(201, 101);
  window.setPosition(0, 0);
  window.show();
  settle();
  const QRect area = window.screen()->geometry();
  const int x = (area.left() + area.right()) / 2 - 201 / 2;
  const int y = (area.top() + area.bottom()) / 2 - 101 / 2;

  window.updatePosition();
  settle();
  EXPECT_EQ(window.position(), QPoint(x, y));

  QSignalSpy moves(&window, &QWindow::xChanged);
  QSignalSpy movesY(&window, &QWindow::yChanged);
  window.updatePosition();
  settle();
  EXPECT_EQ(moves.count() + movesY.count(), 0);
}

}  // namespace
