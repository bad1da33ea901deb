#include "native/reaction_add_button.h"

#include <QCursor>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "native/picture_cache.h"

ReactionAddButton::ReactionAddButton(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
  setCursor(Qt::PointingHandCursor);
}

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
  const QColor tint = containsMouse_ ? hoveredColor_ : color_;
  if (source_.isEmpty() || !tint.isValid() || width() <= 0 || height() <= 0) return;
  const qreal side = qMin(width(), height());
  // Drawn at the size the window shows it.
  const qreal scale = painter->deviceTransform().m11();
  const QImage image = cachedPicture(source_, qCeil(side * scale), QColor(tint.rgb()));
  if (image.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setOpacity(tint.alphaF());
  painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), image);
}

void ReactionAddButton::hoverEnterEvent(QHoverEvent* event) {
  setContainsMouse(true);
  event->accept();
}

void ReactionAddButton::hoverLeaveEvent(QHoverEvent* event) {
  setContainsMouse(false);
  event->accept();
}

void ReactionAddButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
  event->accept();
}

void ReactionAddButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  event->accept();
  if (wasPressed && event->button() == Qt::LeftButton && contains(event->localPos())) {
    emit clicked(event->localPos().x(), event->localPos().y());
  }
}

void ReactionAddButton::mouseUngrabEvent() { pressed_ = false; }

void ReactionAddButton::itemChange(ItemChange change, const ItemChangeData& value) {
  // A hidden or disabled button gets no leave event.
  if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !value.boolValue) {
    pressed_ = false;
    setContainsMouse(false);
  }
  QQuickPaintedItem::itemChange(change, value);
}

void ReactionAddButton::setContainsMouse(bool containsMouse) {
  if (containsMouse_ == containsMouse) return;
  containsMouse_ = containsMouse;
  update();
  emit containsMouseChanged();
}
