#include "native/velkor_assets.h"

#include <utility>

#include "native/font_registry.h"

VelkorAssets::VelkorAssets(QString folderUrl, QString folderPath, QObject* parent)
    : QObject(parent), folderUrl_(std::move(folderUrl)), folderPath_(std::move(folderPath)) {}

QString VelkorAssets::fontFamily(const QString& relativePath) const {
  if (relativePath.isEmpty()) return {};
  return font_registry::familyOf(folderPath_, relativePath);
}
