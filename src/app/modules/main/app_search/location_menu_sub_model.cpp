/*
 * Holds the rows under one channel group and serves them to QML by role, together with a `count`
 * property. A change goes through setItems(), which swaps the list inside one model reset and then
 * signals the count. The row count and the property both come from the size of that same list, so
 * they cannot differ.
 */
#include "app/modules/main/app_search/location_menu_sub_model.h"

namespace velkor::app_search {

const qml::BridgedType<LocationMenuSubModel>& LocationMenuSubModel::bridgedType() {
  using B = qml::BridgedType<LocationMenuSubModel>;
  using T = qml::QMetaType;
  // The property reads through the slot named "count" and notifies with countChanged, so the names
  // here must agree with each other and with kCountChanged. Built once, on the first call.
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

qml::RoleTable<LocationMenuSubItem> LocationMenuSubModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<LocationMenuSubItem>({
      {Value, "value", qml::read<&LocationMenuSubItem::value>},
      {Text, "text", qml::read<&LocationMenuSubItem::text>},
      {ImageSource, "imageSource", qml::read<&LocationMenuSubItem::image>},
      {IconName, "iconName", qml::read<&LocationMenuSubItem::icon>},
      {IconColor, "iconColor", qml::read<&LocationMenuSubItem::iconColor>},
      {IsUserIcon, "isUserIcon", qml::read<&LocationMenuSubItem::isUserIcon>},
      {ColorId, "colorId", qml::read<&LocationMenuSubItem::colorId>},
      {ColorHash, "colorHash", qml::read<&LocationMenuSubItem::colorHash>},
  });
  return kRoles;
}

void LocationMenuSubModel::setItems(std::vector<LocationMenuSubItemPtr> items) {
  // Takes the old rows so that they outlive the reset; they go to `releaseLater_` or, without one,
  // are freed when this returns.
  std::vector<LocationMenuSubItemPtr> replaced;
  beginResetModel();
  replaced.swap(items_);
  items_ = std::move(items);
  endResetModel();
  if (releaseLater_ != nullptr) {
    for (auto& row : replaced) releaseLater_->hold(std::move(row));
  }
  // Sent after the swap, so a listener reading `count` gets the new size. It is sent even when the
  // size is unchanged, such as three rows replaced by three others.
  emitSignal(kCountChanged);
}

// A linear search: the first row with this value, or null when there is none.
LocationMenuSubItemPtr LocationMenuSubModel::getItemForValue(std::string_view value) const {
  for (const auto& item : items_) {
    if (item->value() == value) return item;
  }
  return nullptr;
}

}  // namespace velkor::app_search
