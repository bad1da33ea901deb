#include "native/reaction_pill_style.h"

#include <QFont>

QColor ReactionPillStyle::backgroundFor(bool active, bool hovered) const {
  if (active) return hovered ? activeBackgroundHovered_ : activeBackground_;
  return hovered ? backgroundHovered_ : background_;
}

qreal ReactionPillStyle::advance(const QString& text, int pixelSize) const {
  if (!metrics_ || metricsFamily_ != fontFamily_ || metricsPixelSize_ != pixelSize) {
    QFont font(fontFamily_);
    font.setPixelSize(pixelSize);
    metrics_.emplace(font);
    metricsFamily_ = fontFamily_;
    metricsPixelSize_ = pixelSize;
  }
  return metrics_->horizontalAdvance(text);
}
