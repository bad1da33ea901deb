#include "app/modules/main/app_search/location_menu_model.h"

namespace velkor::app_search {

const qml::BridgedType<LocationMenuModel>& LocationMenuModel::bridgedType() {
  using B = qml::BridgedType<LocationMenuModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<LocationMenuModel> LocationMenuModel::newModel(
    shared_models::ReleaseLaterPtr releaseLater) {
  auto model = qml::makeBridged<LocationMenuModel>();
  model->releaseLater_ = std::move(releaseLater);
  return model;
}

int LocationMenuModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children.
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

void LocationMenuModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) return;
  const LocationMenuItem& item = *items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Value:
      result.setStringVal(item.value());
      break;
    case Title:
      result.setStringVal(item.text());
      break;
    case ImageSource:
      result.setStringVal(item.image());
      break;
    case IconName:
      result.setStringVal(item.icon());
      break;
    case IconColor:
      result.setStringVal(item.iconColor());
      break;
    case SubItems:
      if (item.subItems() != nullptr) result = qml::QVariant(*item.subItems());
      break;
    case HasSubItems:
      result.setBoolVal(item.subItems() != nullptr &&
                        item.subItems()->rowCount(qml::QModelIndex()) > 0);
      break;
    default:
      break;
  }
}

qml::RoleNames LocationMenuModel::roleNames() const {
  return {{Value, "value"},
          {Title, "title"},
          {ImageSource, "imageSource"},
          {IconName, "iconName"},
          {IconColor, "iconColor"},
          {SubItems, "subItems"},
          {HasSubItems, "hasSubItems"}};
}

void LocationMenuModel::setItems(std::vector<LocationMenuItemPtr> items) {
  std::vector<LocationMenuItemPtr> replaced;
  beginResetModel();
  replaced.swap(items_);
  items_ = std::move(items);
  endResetModel();
  if (releaseLater_ != nullptr) {
    for (auto& row : replaced) releaseLater_->hold(std::move(row));
  }
}

LocationMenuItemPtr LocationMenuModel::getItemForValue(std::string_view value) const {
  for (const auto& item : items_) {
    if (item->value() == value) return item;
  }
  return nullptr;
}

}  // namespace velkor::app_search
