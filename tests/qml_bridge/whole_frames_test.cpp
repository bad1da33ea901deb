// On the software renderer every frame is painted whole: an item moved by a
// fraction of a pixel leaves no row of where it was.
#include "whole_frames.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "qml_fixture.h"

namespace velkor::test {
namespace {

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

TEST(WholeFrames, ABandMovedByFractionsOfAPixelLeavesNoRowBehind) {
  QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);  // no OpenGL offscreen
  QB::WholeFrames watching;  // follows the window from its first exposure
  QQmlApplicationEngine engine;
  engine.loadData(R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 120; height: 90; visible: true; color: "white"
    Rectangle { objectName: "band"; x: 10; width: 100; height: 21.6; color: "#2040ff" }
}
)");
  ASSERT_EQ(engine.rootObjects().size(), 1);
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().front());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->effectiveDevicePixelRatio(), 1.0);
  auto* band = window->findChild<QQuickItem*>(QStringLiteral("band"));
  ASSERT_NE(band, nullptr);
  int frames = 0;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
  ASSERT_TRUE(waitUntil([&] { return frames > 0; }));
  drainEvents();
  EXPECT_EQ(bandRows(shown(*window), 50), "0-21");
  // Down, overlapping where it was, and back up: only its own rows each time.
  const struct {
    double y;
    const char* rows;
  } moves[] = {{20.67, "21-42"}, {41.3, "41-62"}, {40.2, "40-61"}, {5.2, "5-26"}};
  for (const auto& move : moves) {
    const int before = frames;
    band->setY(move.y);
    ASSERT_TRUE(waitUntil([&] { return frames > before; })) << move.y;
    drainEvents();
    EXPECT_EQ(bandRows(shown(*window), 50), move.rows) << "at " << move.y;
  }
}

}  // namespace
}  // namespace velkor::test
