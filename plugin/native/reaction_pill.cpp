/*
 * Draws a pill from its own state and the shared style, and keeps its width fitted to the count.
 * Setters that affect the width (count, source, style) go through relayout(), which also repaints;
 * setMine() just repaints and setNames() only signals. color() is computed from mine, hover and
 * style, so a change in one of these emits colorChanged().
 */
#include "native/reaction_pill.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "native/picture_cache.h"

ReactionPill::ReactionPill(QQuickItem* parent) : PaintedButton(parent) {
  // The background drawn follows the hover.
  connect(this, &PaintedButton::containsMouseChanged, this, &ReactionPill::colorChanged);
  setAntialiasing(true);
  setHeight(kHeight);
  setImplicitHeight(kHeight);
}

void ReactionPill::setEmojiId(int emojiId) {
  if (emojiId_ == emojiId) return;
  emojiId_ = emojiId;
  setObjectName(QStringLiteral("emojiReaction_") + QString::number(emojiId));
  emit emojiIdChanged();
}

void ReactionPill::setMine(bool mine) {
  if (mine_ == mine) return;
  mine_ = mine;
  update();
  emit mineChanged();
  emit colorChanged();
}

void ReactionPill::setCount(int count) {
  if (count_ == count) return;
  count_ = count;
  relayout();
  emit countChanged();
}

void ReactionPill::setNames(const QString& names) {
  if (names_ == names) return;
  names_ = names;
  emit namesChanged();
}

void ReactionPill::setSource(const QUrl& source) {
  if (source_ == source) return;
  source_ = source;
  relayout();
  emit sourceChanged();
}

void ReactionPill::setStyle(ReactionPillStyle* style) {
  if (style_ == style) return;
  // Without this the old style's changes would still reach the pill. Before a first style the
  // connection is empty, and disconnecting it does nothing.
  disconnect(styleConnection_);
  style_ = style;
  if (style != nullptr) {
    styleConnection_ =
        connect(style, &ReactionPillStyle::changed, this, &ReactionPill::styleChangedByPalette);
  }
  styleChangedByPalette();
  emit styleChanged();
}

QColor ReactionPill::color() const {
  return style_ != nullptr ? style_->backgroundFor(mine_, containsMouse()) : QColor();
}

void ReactionPill::paint(QPainter* painter) {
  if (style_ == nullptr) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  const qreal w = width();
  const qreal h = height();
  // Half the shorter side caps the radius so that the arcs can't overlap: a pill 15 wide gets 7.5,
  // one 34 wide gets 10.
  const qreal r = qMin(kRadius, qMin(w, h) / 2);
  // Rounded but for the top-left corner.
  QPainterPath shape;
  shape.moveTo(0, 0);
  shape.lineTo(w - r, 0);
  // Angles count anticlockwise from three o'clock, so each arc starts where the last line ended
  // and turns 90 degrees clockwise.
  shape.arcTo(QRectF(w - 2 * r, 0, 2 * r, 2 * r), 90, -90);
  shape.lineTo(w, h - r);
  shape.arcTo(QRectF(w - 2 * r, h - 2 * r, 2 * r, 2 * r), 0, -90);
  shape.lineTo(r, h);
  shape.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 270, -90);
  shape.closeSubpath();
  painter->fillPath(shape, color());

  if (!source_.isEmpty()) {
    // As sharp as the window shows it, and never below the size a plain
    // image of the kit loads.
    const qreal scale = painter->deviceTransform().m11();
    // At scale 1 this gives 30, not 15; at scale 3 it gives 45.
    const int pixels = qMax(30, qCeil(kPictureSize * scale));
    const QImage image = cachedPicture(source_, pixels);
    if (!image.isNull()) {
      painter->drawImage(QRectF(kPictureX, kPictureY, kPictureSize, kPictureSize), image);
    }
  }

  painter->setFont(countFont());
  painter->setPen(style_->textColorFor(mine_));
  const qreal x = textX();
  painter->drawText(QRectF(x, 0, qMax<qreal>(0, w - x), h), Qt::AlignLeft | Qt::AlignVCenter,
                    text());
}

void ReactionPill::componentComplete() {
  PaintedButton::componentComplete();
  relayout();
}

void ReactionPill::leftClicked(const QPointF&) { emit clicked(); }

QFont ReactionPill::countFont() const {
  QFont font(style_ != nullptr ? style_->fontFamily() : QString());
  font.setPixelSize(kFontPixelSize);
  return font;
}

// The picture ends at 6 + 15 = 21, so 25 leaves a gap of 4. An unreadable picture still takes its
// space, as only the URL is tested.
qreal ReactionPill::textX() const { return source_.isEmpty() ? kPictureX : 25; }

void ReactionPill::styleChangedByPalette() {
  relayout();
  emit colorChanged();
}

void ReactionPill::relayout() {
  // An item declared in QML is incomplete while its properties are first set, and
  // componentComplete() then lays it out once. One made with new counts as complete from the
  // start, so its setters lay it out at once.
  if (!isComponentComplete()) return;
  // Padding 2 after the count, whose width is its advance, as a text item's.
  const QFont font = countFont();
  const qreal textWidth = style_ != nullptr ? style_->advance(font, text())
                                            : QFontMetricsF(font).horizontalAdvance(text());
  // A count 7 wide gives 25 + 7 + 2 = 34 with a picture and 6 + 7 + 2 = 15 without.
  const qreal w = textX() + textWidth + 2;
  setImplicitWidth(w);
  setWidth(w);
  update();
}
