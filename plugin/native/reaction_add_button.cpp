/*
 * Paints one tinted icon centred in the item and passes clicks on with their position. The setters
 * ignore an equal value, otherwise store it, ask for a repaint and signal. The repaint on hover
 * comes from the base class, and paint() then picks the colour by containsMouse().
 */
#include "native/reaction_add_button.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include "native/picture_cache.h"

ReactionAddButton::ReactionAddButton(QQuickItem* parent) : PaintedButton(parent) {}

void ReactionAddButton::setSource(const QUrl& source) {
  if (source_ == source) return;
  source_ = source;
  update();
  emit sourceChanged();
}

void ReactionAddButton::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
  emit colorChanged();
}

void ReactionAddButton::setHoveredColor(const QColor& color) {
  if (hoveredColor_ == color) return;
  hoveredColor_ = color;
  update();
  emit hoveredColorChanged();
}

void ReactionAddButton::paint(QPainter* painter) {
  const QColor tint = containsMouse() ? hoveredColor_ : color_;
  // A colour that was not set is invalid, and nothing is drawn with it.
  if (source_.isEmpty() || !tint.isValid() || width() <= 0 || height() <= 0) return;
  const qreal side = qMin(width(), height());
  // Drawn at the size the window shows it.
  const qreal scale = painter->deviceTransform().m11();
  // The cache gets the opaque colour and the alpha is applied as painter opacity, so colours that
  // differ in alpha alone share a picture. A button 40 by 22 at scale 2 asks for 44 pixels.
  const QImage image = cachedPicture(source_, qCeil(side * scale), QColor(tint.rgb()));
  if (image.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setOpacity(tint.alphaF());
  painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), image);
}

void ReactionAddButton::leftClicked(const QPointF& point) { emit clicked(point.x(), point.y()); }
