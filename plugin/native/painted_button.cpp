/*
 * Turns hover and mouse events into a hover flag that repaints the item, and into clicks. A press
 * sets pressed_, and a release reaches leftClicked() only while that flag stands, so losing the
 * grab, hiding or disabling the item cancels the click by clearing it.
 */
#include "native/painted_button.h"

#include <QCursor>
#include <QHoverEvent>
#include <QMouseEvent>

PaintedButton::PaintedButton(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
  setCursor(Qt::PointingHandCursor);
}

void PaintedButton::hoverEnterEvent(QHoverEvent* event) {
  setContainsMouse(true);
  event->accept();
}

void PaintedButton::hoverLeaveEvent(QHoverEvent* event) {
  setContainsMouse(false);
  event->accept();
}

void PaintedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  pressed_ = true;
  // Accepting keeps the mouse grab here; without it the release would not come to this item.
  event->accept();
}

void PaintedButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  event->accept();
  if (wasPressed && event->button() == Qt::LeftButton && contains(event->localPos())) {
    leftClicked(event->localPos());
  }
}

void PaintedButton::mouseUngrabEvent() { pressed_ = false; }

void PaintedButton::itemChange(ItemChange change, const ItemChangeData& value) {
  // boolValue is one member of a union and holds a value for some kinds of change only, so the
  // kind is tested first.
  if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !value.boolValue) {
    pressed_ = false;
    setContainsMouse(false);
  }
  QQuickPaintedItem::itemChange(change, value);
}

void PaintedButton::setContainsMouse(bool containsMouse) {
  if (containsMouse_ == containsMouse) return;
  containsMouse_ = containsMouse;
  update();
  emit containsMouseChanged();
}
