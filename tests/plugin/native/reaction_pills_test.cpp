/*
 * Drives ReactionPills, which keeps one ReactionPill per model row inside a container item, ahead
 * of a given sibling. Most tests set a model, then read the container's children back to see which
 * pills exist, in what order and with what text, size and colour. Pills appear only once
 * componentComplete has been called and a model is set, in either order. Others send mouse events
 * through a window, share one style between two rows, or paint a pill and look at its pixels.
 */
#include "native/reaction_pills.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QVariantMap>
#include <QtMath>
#include <memory>

#include "native/reaction_pill.h"

namespace {

// The static instance below runs this before main, since the backend must be set before any
// QQuickWindow exists.
struct SoftwareBackend {
  SoftwareBackend() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }
};
const SoftwareBackend softwareBackend;

// The numbers are local to this test; the code under test finds the roles by the names given to
// the model in SetUp.
enum Role { EmojiId = Qt::UserRole + 1, Mine, Count, Names };

// Inserts at a given row, so that a test can also put a reaction in front of existing ones. The
// model owns the item.
void addRow(QStandardItemModel& model, int row, int emojiId, int count, bool mine) {
  auto* item = new QStandardItem;
  item->setData(emojiId, EmojiId);
  item->setData(count, Count);
  item->setData(mine, Mine);
  item->setData(QStringLiteral("[\"ann\"]"), Names);
  model.insertRow(row, item);
}

// "<emoji id>:<count>" of each pill, then the names of the other children,
// in the container's order.
QStringList shown(const QQuickItem& container) {
  QStringList parts;
  for (QQuickItem* child : container.childItems()) {
    if (auto* pill = qobject_cast<ReactionPill*>(child)) {
      // Checked on each read, so a pill reused for another emoji must have its object name updated
      // as well.
      EXPECT_EQ(pill->objectName(), QStringLiteral("emojiReaction_%1").arg(pill->emojiId()));
      parts << QStringLiteral("%1:%2").arg(pill->emojiId()).arg(pill->text());
    } else {
      parts << child->objectName();
    }
  }
  return parts;
}

// Null if the index is out of range or the child there is not a pill, as with the add button.
ReactionPill* pillAt(const QQuickItem& container, int index) {
  return qobject_cast<ReactionPill*>(container.childItems().value(index));
}

class ReactionPillsTest : public ::testing::Test {
 protected:
  // Gives the row its own style with a distinct colour for each state, so a colour read later
  // tells which state the pill is in. No model is set and componentComplete is not called: the
  // tests choose that order themselves.
  void SetUp() override {
    model_.setItemRoleNames({{EmojiId, "emojiId"},
                             {Mine, "didIReactWithThisEmoji"},
                             {Count, "numberOfReactions"},
                             {Names, "jsonArrayOfUsersReactedWithThisEmoji"}});
    addButton_.setObjectName(QStringLiteral("add"));
    addButton_.setParentItem(&row_);
    pills_.style()->setProperty("background", QColor("#e2e6e9"));
    pills_.style()->setProperty("backgroundHovered", QColor("#d7dadd"));
    pills_.style()->setProperty("activeBackground", QColor("#4360df"));
    pills_.style()->setProperty("activeBackgroundHovered", QColor("#3d57cb"));
    pills_.style()->setProperty("textColor", QColor(Qt::black));
    pills_.style()->setProperty("activeTextColor", QColor(Qt::white));
    pills_.setContainer(&row_);
    pills_.setBefore(&addButton_);
  }

  QStandardItemModel model_;
  QQuickItem row_;
  QQuickItem addButton_;
  // Declared last, so it is destroyed first, while the container and the add button still exist.
  ReactionPills pills_;
};

TEST_F(ReactionPillsTest, PillsFollowTheirModelBeforeTheAddButton) {
  addRow(model_, 0, 1, 2, true);
  addRow(model_, 1, 3, 1, false);
  pills_.setModel(QVariant::fromValue<QObject*>(&model_));
  // Nothing is made before the QML object is complete.
  EXPECT_EQ(shown(row_), QStringList({"add"}));
  pills_.componentComplete();
  EXPECT_EQ(shown(row_), QStringList({"1:2", "3:1", "add"}));

  addRow(model_, 0, 6, 1, false);
  EXPECT_EQ(shown(row_), QStringList({"6:1", "1:2", "3:1", "add"}));
  // Row 1 is now emoji 1, pushed down by the insertion; its count goes from 2 to 9 in place.
  model_.item(1)->setData(9, Count);
  EXPECT_EQ(shown(row_), QStringList({"6:1", "1:9", "3:1", "add"}));
  // This pill shows emoji 6. After that row is removed, the same object must show emoji 1 with its
  // count of 9.
  ReactionPill* kept = pillAt(row_, 0);
  model_.removeRow(0);
  EXPECT_EQ(shown(row_), QStringList({"1:9", "3:1", "add"}));
  // Pills are reused by position; the one past the end goes.
  EXPECT_EQ(pillAt(row_, 0), kept);
  EXPECT_EQ(pills_.count(), 2);
  model_.clear();
  EXPECT_EQ(shown(row_), QStringList({"add"}));
}

TEST_F(ReactionPillsTest, AListOfRowsServesAsWell) {
  pills_.componentComplete();
  // The map's keys are the same names as the model's roles; a key may be left out, as here the
  // list of users.
  pills_.setModel(QVariantList{
      QVariantMap{{"emojiId", 4}, {"numberOfReactions", 7}, {"didIReactWithThisEmoji", true}}});
  EXPECT_EQ(shown(row_), QStringList({"4:7", "add"}));
  EXPECT_TRUE(pillAt(row_, 0)->mine());
}

TEST_F(ReactionPillsTest, WidthFollowsTheCountAndThePicture) {
  pills_.componentComplete();
  pills_.setModel(QVariantList{QVariantMap{{"emojiId", 1}, {"numberOfReactions", 1}},
                               QVariantMap{{"emojiId", 2}, {"numberOfReactions", 1000}}});
  ReactionPill* one = pillAt(row_, 0);
  ReactionPill* thousand = pillAt(row_, 1);
  EXPECT_EQ(one->height(), 22);
  // Four digits against one: the width must grow with the text, by an amount that depends on the
  // font.
  EXPECT_GT(thousand->width(), one->width() + 10);
  // With a picture the count moves past it, 19 px on.
  const qreal plain = one->width();
  pills_.setIcons({QStringLiteral("qrc:/a.png")});
  EXPECT_EQ(one->source(), QUrl(QStringLiteral("qrc:/a.png")));
  // Only one picture was given, so the second pill stays without one.
  EXPECT_TRUE(thousand->source().isEmpty());
  EXPECT_EQ(one->width(), plain + 19);
}

TEST_F(ReactionPillsTest, HoverAndClickReachTheRowWithThePillsId) {
  QQuickWindow window;
  window.resize(200, 60);
  row_.setParentItem(window.contentItem());
  pills_.componentComplete();
  pills_.setModel(QVariantList{QVariantMap{{"emojiId", 5}, {"numberOfReactions", 2}}});
  ReactionPill* pill = pillAt(row_, 0);
  // Placed by hand so that the window points used below are known: (15, 15) is inside the pill,
  // and (150, 50) is below its bottom edge at 10 + 22 = 32.
  pill->setPosition({10, 10});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Lets the spy store the pill pointer that the hover signal carries.
  qRegisterMetaType<ReactionPill*>();
  QSignalSpy hovered(&pills_, &ReactionPills::pillHoveredChanged);
  QSignalSpy toggled(&pills_, &ReactionPills::toggleReaction);

  EXPECT_EQ(pill->color(), QColor("#e2e6e9"));
  QTest::mouseMove(&window, QPoint(15, 15));
  EXPECT_TRUE(pill->containsMouse());
  EXPECT_EQ(pill->color(), QColor("#d7dadd"));
  ASSERT_EQ(hovered.count(), 1);
  EXPECT_EQ(hovered[0][0].value<ReactionPill*>(), pill);
  EXPECT_TRUE(hovered[0][1].toBool());
  // Changed while hovered, so the colour must go straight to the active hovered one without
  // another mouse event.
  pill->setMine(true);
  EXPECT_EQ(pill->color(), QColor("#3d57cb"));

  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(15, 15));
  ASSERT_EQ(toggled.count(), 1);
  EXPECT_EQ(toggled[0][0].toInt(), 5);
  // A right click is not a toggle.
  QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(15, 15));
  EXPECT_EQ(toggled.count(), 1);

  QTest::mouseMove(&window, QPoint(150, 50));
  EXPECT_FALSE(pill->containsMouse());
  // Active but no longer hovered. The click only emitted toggleReaction; the pill still shows the
  // mine value set above, as the model's side decides on it.
  EXPECT_EQ(pill->color(), QColor("#4360df"));
}

// One style serves the rows of many messages: its changes reach every pill,
// and a row whose shared style goes keeps drawing in its own.
TEST_F(ReactionPillsTest, ASharedStyleReachesEveryRowsPillsUntilItGoes) {
  pills_.componentComplete();
  pills_.setModel(QVariantList{QVariantMap{{"emojiId", 1}, {"numberOfReactions", 1}}});
  // Declared before its ReactionPills, so that the container is destroyed after it.
  QQuickItem otherRow;
  ReactionPills other;
  other.setContainer(&otherRow);
  other.componentComplete();
  other.setModel(QVariantList{QVariantMap{{"emojiId", 2}, {"numberOfReactions", 1}}});
  auto shared = std::make_unique<ReactionPillStyle>();
  shared->setProperty("background", QColor("#111111"));
  QSignalSpy restyled(&pills_, &ReactionPills::styleChanged);
  pills_.setStyle(shared.get());
  other.setStyle(shared.get());
  // Replacing the style is announced once; the later change of a colour inside it reaches the
  // pills without a new setStyle.
  EXPECT_EQ(restyled.count(), 1);
  EXPECT_EQ(pillAt(row_, 0)->color(), QColor("#111111"));
  EXPECT_EQ(pillAt(otherRow, 0)->color(), QColor("#111111"));

  // A palette switch: the shared style's bindings change it once for all.
  shared->setProperty("background", QColor("#222222"));
  EXPECT_EQ(pillAt(row_, 0)->color(), QColor("#222222"));
  EXPECT_EQ(pillAt(otherRow, 0)->color(), QColor("#222222"));
  // A pill made later takes the shared style too.
  pills_.setModel(QVariantList{QVariantMap{{"emojiId", 1}, {"numberOfReactions", 1}},
                               QVariantMap{{"emojiId", 3}, {"numberOfReactions", 1}}});
  EXPECT_EQ(pillAt(row_, 1)->color(), QColor("#222222"));

  // With the shared style destroyed, the pills must point at their row's own style again, which
  // still holds the background from SetUp.
  shared.reset();
  EXPECT_EQ(pillAt(row_, 0)->style(), pills_.style());
  EXPECT_EQ(pillAt(row_, 0)->color(), QColor("#e2e6e9"));
  EXPECT_EQ(pillAt(row_, 1)->color(), QColor("#e2e6e9"));
}

TEST_F(ReactionPillsTest, DrawsTheSquareCornerAndAPictureGivenAsDataUrl) {
  // The fill is a fixed red, so the pixel read at the end can come only from the picture and not
  // from a colour of the style.
  const QByteArray svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
      "<rect width='10' height='10' fill='rgb(255,0,0)'/></svg>";
  pills_.componentComplete();
  // Icons come before the model here, the reverse of the width test, so pills must also pick up
  // pictures that are already set.
  pills_.setIcons(
      {QStringLiteral("data:image/svg+xml;utf8,") + QString::fromLatin1(svg.toPercentEncoding())});
  pills_.setModel(QVariantList{QVariantMap{{"emojiId", 1}, {"numberOfReactions", 3}}});
  ReactionPill* pill = pillAt(row_, 0);
  // The width depends on the text and may be fractional; rounding up keeps the right edge inside
  // the image.
  QImage image(qCeil(pill->width()), 22, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    pill->paint(&painter);
  }
  // The top left corner is filled to its last pixel, while the top right and bottom left ones are
  // rounded and stay transparent.
  EXPECT_EQ(image.pixelColor(0, 0), QColor("#e2e6e9"));
  EXPECT_EQ(image.pixelColor(image.width() - 1, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(0, 21).alpha(), 0);
  // Row 11 is the middle of the 22 px height, and column 13 falls inside the picture.
  EXPECT_EQ(image.pixelColor(13, 11), QColor(255, 0, 0));
}

}  // namespace
