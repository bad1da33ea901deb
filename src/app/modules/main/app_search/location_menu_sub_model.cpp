#include "app/modules/main/app_search/location_menu_sub_model.h"

namespace velkor::app_search {

const qml::BridgedType<LocationMenuSubModel>& LocationMenuSubModel::bridgedType() {
  using B = qml::BridgedType<LocationMenuSubModel>;
  using T = qml::QMetaType;
  static const B type{"SubModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("count", &LocationMenuSubModel::count)},
                      {B::property("count", T::Int, "count", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<LocationMenuSubModel> LocationMenuSubModel::newSubModel(
    shared_models::ReleaseLaterPtr releaseLater) {
  auto model = qml::makeBridged<LocationMenuSubModel>();
  model->releaseLater_ = std::move(releaseLater);
  return model;
}

int LocationMenuSubModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children.
  return parent.isValid() ? 0 : count();
}

void LocationMenuSubModel::data(const qml::QModelIndex& index, int role,
                                qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= count()) return;
  const LocationMenuSubItem& item = *items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Value:
      result.setStringVal(item.value());
      break;
    case Text:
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
    case IsUserIcon:
      result.setBoolVal(item.isUserIcon());
      break;
    case ColorId:
      result.setIntVal(item.colorId());
      break;
    case ColorHash:
      if (item.colorHash() != nullptr) result = qml::QVariant(*item.colorHash());
      break;
    default:
      break;
  }
}

qml::RoleNames LocationMenuSubModel::roleNames() const {
  return {{Value, "value"},       {Text, "text"},           {ImageSource, "imageSource"},
          {IconName, "iconName"}, {IconColor, "iconColor"}, {IsUserIcon, "isUserIcon"},
          {ColorId, "colorId"},   {ColorHash, "colorHash"}};
}

void LocationMenuSubModel::setItems(std::vector<LocationMenuSubItemPtr> items) {
  std::vector<LocationMenuSubItemPtr> replaced;
  beginResetModel();
  replaced.swap(items_);
  items_ = std::move(items);
  endResetModel();
  if (releaseLater_ != nullptr) {
    for (auto& row : replaced) releaseLater_->hold(std::move(row));
  }
  emitSignal(kCountChanged);
}

LocationMenuSubItemPtr LocationMenuSubModel::getItemForValue(std::string_view value) const {
  for (const auto& item : items_) {
    if (item->value() == value) return item;
  }
  return nullptr;
}

}  // namespace velkor::app_search
