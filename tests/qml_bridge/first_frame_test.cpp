// Work held back until the app's first screen is up runs after the first
// frame of the engine's window, and runs at all when there is no window.
#include "first_frame.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "qml_bridge/qb_first_frame.h"
#include "qml_fixture.h"

namespace velkor::test {
namespace {

TEST(FirstFrame, TaskRunsOnceAfterTheWindowsFirstFrame) {
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);  // no OpenGL offscreen
  QQmlApplicationEngine engine;
  engine.loadData(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window { width: 64; height: 64; visible: true; Rectangle { anchors.fill: parent; color: "red" } }
)");
  ASSERT_EQ(engine.rootObjects().size(), 1);
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
  ASSERT_NE(window, nullptr);
  int frames = 0;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
  int runs = 0;
  int framesAtRun = -1;
  QB::afterFirstFrame(engine, [&] {
    ++runs;
    framesAtRun = frames;
  });
  EXPECT_EQ(runs, 0);  // never under the load itself
  ASSERT_TRUE(waitUntil([&] { return runs > 0; }));
  EXPECT_GE(framesAtRun, 1);
  window->update();
  ASSERT_TRUE(waitUntil([&] { return frames > framesAtRun; }));
  drainEvents();
  EXPECT_EQ(runs, 1);
}

TEST(FirstFrame, WithoutAWindowTheTaskRunsOnTheNextTurnOfTheLoop) {
  QQmlApplicationEngine engine;
  engine.loadData("import QtQml 2.15\nQtObject {}\n");
  int runs = 0;
  QB::afterFirstFrame(engine, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(waitUntil([&] { return runs > 0; }));
  drainEvents();
  EXPECT_EQ(runs, 1);
}

// Through the flat function: the task runs once and its context is released
// once, after it ran; a null engine runs the task at once.
TEST(FirstFrame, FlatTaskRunsOnceAndItsContextIsReleasedOnce) {
  struct Counts {
    int runs = 0;
    int releases = 0;
    int runsAtRelease = -1;
  };
  const auto task = [](void* context) { ++static_cast<Counts*>(context)->runs; };
  const auto release = [](void* context) {
    auto* counts = static_cast<Counts*>(context);
    ++counts->releases;
    counts->runsAtRelease = counts->runs;
  };

  QQmlApplicationEngine engine;
  engine.loadData("import QtQml 2.15\nQtObject {}\n");
  Counts queued;
  qb_qqmlapplicationengine_after_first_frame(reinterpret_cast<QbQmlApplicationEngine*>(&engine),
                                             task, release, &queued);
  EXPECT_EQ(queued.runs, 0);
  ASSERT_TRUE(waitUntil([&] { return queued.releases > 0; }));
  drainEvents();
  EXPECT_EQ(queued.runs, 1);
  EXPECT_EQ(queued.releases, 1);
  EXPECT_EQ(queued.runsAtRelease, 1);

  Counts immediate;
  qb_qqmlapplicationengine_after_first_frame(nullptr, task, release, &immediate);
  EXPECT_EQ(immediate.runs, 1);
  EXPECT_EQ(immediate.releases, 1);
}

}  // namespace
}  // namespace velkor::test
