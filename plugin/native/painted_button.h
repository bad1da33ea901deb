#pragma once

#include <QPointF>
#include <QQuickPaintedItem>

// A drawn item a person clicks: the pointing hand over it, `containsMouse`
// while hovered (cleared when it hides or is disabled, which sends no leave
// event), and a left press released inside it as a click. GUI thread only.
class PaintedButton : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(bool containsMouse READ containsMouse NOTIFY containsMouseChanged)

 public:
  explicit PaintedButton(QQuickItem* parent = nullptr);

  [[nodiscard]] bool containsMouse() const { return containsMouse_; }

 signals:
  void containsMouseChanged();

 protected:
  // A left press released inside the item; `point` is in the item.
  virtual void leftClicked(const QPointF& point) = 0;

  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void setContainsMouse(bool containsMouse);

  bool containsMouse_ = false;
  bool pressed_ = false;
};
