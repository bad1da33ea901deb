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

// Delivers what the platform posted for the window's last change, a few
// rounds deep, for the checks that something did not change.
void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(VelkorWindowTest, FlagFollowsFullScreenOnlyAndNormalStateClearsIt) {
  VelkorWindow window;
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy changes(&window, &VelkorWindow::isFullScreenChanged);
  EXPECT_FALSE(window.isFullScreen());

  window.setWindowState(Qt::WindowMaximized);
  settle();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_EQ(changes.count(), 0);

  // The offscreen platform reports each state twice; each report is handled.
  window.toggleFullScreen();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); }));
  settle();
  const int afterFullScreen = changes.count();
  EXPECT_GE(afterFullScreen, 1);

  window.toggleFullScreen();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isFullScreen(); }));
  settle();
  EXPECT_GT(changes.count(), afterFullScreen);
}

TEST(VelkorWindowTest, UpdatePositionCentresWithTruncatingHalvesAndThenStays) {
  VelkorWindow window;
  window.resize(201, 101);
  window.setPosition(0, 0);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect area = window.screen()->geometry();
  const int x = (area.left() + area.right()) / 2 - 201 / 2;
  const int y = (area.top() + area.bottom()) / 2 - 101 / 2;

  window.updatePosition();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.position() == QPoint(x, y); }));
  settle();

  QSignalSpy moves(&window, &QWindow::xChanged);
  QSignalSpy movesY(&window, &QWindow::yChanged);
  window.updatePosition();
  settle();
  EXPECT_EQ(moves.count() + movesY.count(), 0);
}

}  // namespace
