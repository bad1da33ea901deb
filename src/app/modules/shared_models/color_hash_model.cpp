/*
 * Exposes colour hash segments to QML as a read-only list with two roles, and as JSON text through
 * the toJson slot. The rows arrive together in setItems, and both views read that same vector.
 */
#include "app/modules/shared_models/color_hash_model.h"

#include <nlohmann/json.hpp>

namespace velkor::shared_models {

const qml::BridgedType<ColorHashModel>& ColorHashModel::bridgedType() {
  using B = qml::BridgedType<ColorHashModel>;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {},
                      {B::slot("toJson", &ColorHashModel::toJson)},
                      {}};
  return type;
}

std::shared_ptr<ColorHashModel> ColorHashModel::newModel() {
  return qml::makeBridged<ColorHashModel>();
}

int ColorHashModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: the rows are the root's children and have none of their own.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<ColorHashItem> ColorHashModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<ColorHashItem>({
      {SegmentLength, "segmentLength", qml::read<&ColorHashItem::segmentLength>},
      {ColorId, "colorId", qml::read<&ColorHashItem::colorId>},
  });
  return kRoles;
}

// Copies the pointers, not the segments, so the caller and the model share them. No entry may be
// null, because toJson dereferences each one.
void ColorHashModel::setItems(const std::vector<ColorHashItemPtr>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
}

std::string ColorHashModel::toJson() const {
  // The ordered variant keeps insertion order, so segmentLength is written before colorId; the
  // default json type would sort the keys and put colorId first.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto& item : items_) {
    array.push_back({{"segmentLength", item->segmentLength}, {"colorId", item->colorId}});
  }
  return array.dump();
}

}  // namespace velkor::shared_models
