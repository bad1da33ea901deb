/*
 * Picks a pill's background from two flags and measures text, keeping the last font's metrics
 * until a different font is asked for.
 */
#include "native/reaction_pill_style.h"

QColor ReactionPillStyle::backgroundFor(bool active, bool hovered) const {
  if (active) return hovered ? activeBackgroundHovered_ : activeBackground_;
  return hovered ? backgroundHovered_ : background_;
}

qreal ReactionPillStyle::advance(const QFont& font, const QString& text) const {
  if (!metrics_ || metricsFont_ != font) {
    metrics_.emplace(font);
    metricsFont_ = font;
  }
  return metrics_->horizontalAdvance(text);
}
