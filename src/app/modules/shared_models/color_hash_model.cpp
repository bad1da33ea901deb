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

void ColorHashModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) return;
  const ColorHashItem& item = *items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case SegmentLength:
      result.setIntVal(item.segmentLength);
      break;
    case ColorId:
      result.setIntVal(item.colorId);
      break;
    default:
      break;
  }
}

qml::RoleNames ColorHashModel::roleNames() const {
  return {{SegmentLength, "segmentLength"}, {ColorId, "colorId"}};
}

void ColorHashModel::setItems(const std::vector<ColorHashItemPtr>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
}

std::string ColorHashModel::toJson() const {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const auto& item : items_) {
    array.push_back({{"segmentLength", item->segmentLength}, {"colorId", item->colorId}});
  }
  return array.dump();
}

}  // namespace velkor::shared_models
