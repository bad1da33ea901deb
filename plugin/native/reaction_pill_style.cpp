#include "native/reaction_pill_style.h"

QColor ReactionPillStyle::backgroundFor(bool active, bool hovered) const {
  if (active) return hovered ? activeBackgroundHovered_ : activeBackground_;
  return hovered ? backgroundHovered_ : background_;
}
