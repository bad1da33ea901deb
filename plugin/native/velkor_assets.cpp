#include "native/velkor_assets.h"

#include <QFont>
#include <utility>

#include "native/font_registry.h"

VelkorAssets::VelkorAssets(QString folderUrl, QString folderPath, QObject* parent)
    : QObject(parent), folderUrl_(std::move(folderUrl)), folderPath_(std::move(folderPath)) {}

namespace {

// Debian's fonts-noto-color-emoji.
constexpr auto kColourEmojiFamily = "Noto Color Emoji";

}  // namespace

QString VelkorAssets::fontFamily(const QString& relativePath) const {
  if (relativePath.isEmpty()) return {};
  QString family = font_registry::familyOf(folderPath_, relativePath);
  // Qt 5 takes a glyph the family lacks from the first font fontconfig sorts
  // after it, a monochrome one or none for most emoji: the colour emoji
  // font comes first, so that emoji in names and lines are pictures.
  if (!family.isEmpty() && !QFont::substitutes(family).contains(kColourEmojiFamily)) {
    QFont::insertSubstitution(family, kColourEmojiFamily);
  }
  return family;
}
