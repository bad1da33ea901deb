// On the software renderer every frame is painted whole: an item moved by a
// fraction of a pixel leaves no row of where it was.
#include "whole_frames.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <memory>
#include <string>

#include "process_helpers.h"
#include "qml_bridge/logic.h"
#include "qml_fixture.h"

namespace velkor::test {
namespace {

namespace qml = velkor::qml;

constexpr QRgb kBand = qRgb(0x20, 0x40, 0xff);

// What the window shows now, as its screen has it (not drawn anew).
QImage shown(QQuickWindow& window) {
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The rows of column `x` that hold the band's colour, as "first-last" runs.
std::string bandRows(const QImage& image, int x) {
  std::string runs;
  for (int y = 0; y < image.height(); ++y) {
    if (image.pixel(x, y) != kBand) continue;
    const int first = y;
    while (y + 1 < image.height() && image.pixel(x, y + 1) == kBand) ++y;
    runs += (runs.empty() ? "" : " ") + std::to_string(first) + "-" + std::to_string(y);
  }
  return runs;
}

// A window with a band moved down, overlapping where it was, and back up;
// answers what went wrong, empty when each frame showed only its own rows.
std::string walkTheBand() {
  QQmlApplicationEngine engine;
  engine.loadData(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 120; height: 90; visible: true; color: "white"
    Rectangle { objectName: "band"; x: 10; width: 100; height: 21.6; color: "#2040ff" }
}
)");
  if (engine.rootObjects().size() != 1) return "no window";
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
  auto* band = window == nullptr ? nullptr : window->findChild<QQuickItem*>(QStringLiteral("band"));
  if (band == nullptr) return "no band";
  if (window->effectiveDevicePixelRatio() != 1.0) return "not at a ratio of 1";
  int frames = 0;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
  if (!waitUntil([&] { return frames > 0; })) return "no first frame";
  drainEvents();
  std::string wrong;
  const auto look = [&](const std::string& expected, const std::string& when) {
    const std::string rows = bandRows(shown(*window), 50);
    if (rows != expected) wrong += when + ": rows " + rows + " instead of " + expected + "; ";
  };
  look("0-21", "at first");
  const struct {
    double y;
    const char* rows;
  } moves[] = {{20.67, "21-42"}, {41.3, "41-62"}, {40.2, "40-61"}, {5.2, "5-26"}};
  for (const auto& move : moves) {
    const int before = frames;
    band->setY(move.y);
    if (!waitUntil([&] { return frames > before; })) return "no frame at " + std::to_string(move.y);
    drainEvents();
    look(move.rows, "at " + std::to_string(move.y));
  }
  return wrong;
}

// In a process of its own: the renderer can be chosen only before the first
// window of the process, which another test may have shown already.
void aBandMovedByFractionsOfAPixelLeavesNoRowBehindChild() {
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);  // no OpenGL offscreen
  qml::QGuiApplication app;
  QB::WholeFrames watching;  // follows the window from its first exposure
  const std::string wrong = walkTheBand();
  childCheck(wrong.empty(), wrong);
  childDone();
}

TEST(WholeFrames, ABandMovedByFractionsOfAPixelLeavesNoRowBehind) {
  EXPECT_EXIT(aBandMovedByFractionsOfAPixelLeavesNoRowBehindChild(), testing::ExitedWithCode(0),
              "");
}

// The renderer chosen in the environment, as the tests and some users do:
// the application follows its windows all the same.
void anApplicationOnTheSoftwareRendererOfItsEnvironmentPaintsWholeFramesChild() {
  qputenv("QT_QUICK_BACKEND", "software");
  qml::QGuiApplication app;
  const std::string wrong = walkTheBand();
  childCheck(wrong.empty(), wrong);
  childDone();
}

TEST(WholeFrames, AnApplicationOnTheSoftwareRendererOfItsEnvironmentPaintsWholeFrames) {
  EXPECT_EXIT(anApplicationOnTheSoftwareRendererOfItsEnvironmentPaintsWholeFramesChild(),
              testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velkor::test
