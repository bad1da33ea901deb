/*
 * Shows a ReactionAddButton in a real window, sends it mouse events and paints it into an image to
 * see which colour its icon takes. The test is one sequence in which later steps depend on earlier
 * ones: the pointer must enter before the hover colour is read, and is still over the button when
 * it is hidden.
 */
#include "native/reaction_add_button.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

// Constructed as a static object, before main runs, because the backend has to be chosen before
// the first QQuickWindow is made.
struct SoftwareBackend {
  SoftwareBackend() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};
const SoftwareBackend softwareBackend;

// The square fills the picture, so the middle pixel always belongs to the icon; currentColor
// leaves its colour to the button.
const char* const kIcon =
    "data:image/svg+xml;utf8,%3Csvg xmlns='http://www.w3.org/2000/svg' width='16' height='16' "
    "fill='currentColor'%3E%3Crect width='16' height='16'/%3E%3C/svg%3E";

// The colour the button draws in, read from its middle.
QColor drawn(ReactionAddButton& button) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    button.paint(&painter);
  }
  return image.pixelColor(8, 8);
}

TEST(ReactionAddButtonTest, DrawsItsIconInTheColourForHoverAndClicksWithThePoint) {
  QQuickWindow window;
  window.resize(60, 40);
  ReactionAddButton button(window.contentItem());
  button.setParentItem(window.contentItem());
  button.setPosition({10, 10});
  button.setSize({16, 16});
  button.setSource(QUrl(QString::fromLatin1(kIcon)));
  button.setColor(QColor(Qt::red));
  button.setHoveredColor(QColor(Qt::blue));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(drawn(button), QColor(Qt::red));

  // The button covers 10 to 26 on both axes, so this point is inside it.
  QTest::mouseMove(&window, QPoint(14, 15));
  EXPECT_TRUE(button.containsMouse());
  EXPECT_EQ(drawn(button), QColor(Qt::blue));

  QSignalSpy clicked(&button, &ReactionAddButton::clicked);
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(14, 15));
  ASSERT_EQ(clicked.count(), 1);
  // The signal carries the point in the button's own coordinates: 14 - 10 = 4 and 15 - 10 = 5.
  EXPECT_EQ(clicked[0][0].toReal(), 4);
  EXPECT_EQ(clicked[0][1].toReal(), 5);
  QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(14, 15));
  EXPECT_EQ(clicked.count(), 1);

  // Hidden while hovered, it is no longer hovered.
  button.setVisible(false);
  EXPECT_FALSE(button.containsMouse());
}

}  // namespace
