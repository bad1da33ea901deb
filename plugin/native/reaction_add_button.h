#pragma once

#include <QColor>
#include <QUrl>

#include "native/painted_button.h"

// The "add reaction" button after a message's reaction pills, drawn as one
// item (type `ReactionAddButton` of module VelkorQ.Internal): the icon at
// `source` (an SVG drawn in its "currentColor") in `color`, or in
// `hoveredColor` while hovered. `clicked` on a left click, with the point
// in the button. GUI thread only.
class ReactionAddButton : public PaintedButton {
  Q_OBJECT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QColor hoveredColor READ hoveredColor WRITE setHoveredColor NOTIFY hoveredColorChanged)

 public:
  explicit ReactionAddButton(QQuickItem* parent = nullptr);

  [[nodiscard]] const QUrl& source() const { return source_; }
  void setSource(const QUrl& source);
  [[nodiscard]] const QColor& color() const { return color_; }
  void setColor(const QColor& color);
  [[nodiscard]] const QColor& hoveredColor() const { return hoveredColor_; }
  void setHoveredColor(const QColor& color);

  void paint(QPainter* painter) override;

 signals:
  void sourceChanged();
  void colorChanged();
  void hoveredColorChanged();
  void clicked(qreal x, qreal y);

 protected:
  void leftClicked(const QPointF& point) override;

 private:
  QUrl source_;
  QColor color_;
  QColor hoveredColor_;
};
