/*
 * Holds the channel group rows and serves them to QML by role. The role table ties each enum value
 * to the name QML uses and to a reader on the row. New content comes in whole through setItems(),
 * which swaps the list inside one model reset, and rows are found again by their value.
 */
#include "app/modules/main/app_search/location_menu_model.h"

namespace velkor::app_search {

namespace {
// Computed, not read from a field: a missing sub-model counts as no sub-items. The invalid index
// asks rowCount() for the top level; a valid one would give 0.
void hasSubItems(const LocationMenuItem& item, qml::QVariant& result) {
  result.setBoolVal(item.subItems() != nullptr &&
                    item.subItems()->rowCount(qml::QModelIndex()) > 0);
}
}  // namespace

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

qml::RoleTable<LocationMenuItem> LocationMenuModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<LocationMenuItem>({
      {Value, "value", qml::read<&LocationMenuItem::value>},
      {Title, "title", qml::read<&LocationMenuItem::text>},
      {ImageSource, "imageSource", qml::read<&LocationMenuItem::image>},
      {IconName, "iconName", qml::read<&LocationMenuItem::icon>},
      {IconColor, "iconColor", qml::read<&LocationMenuItem::iconColor>},
      {SubItems, "subItems", qml::read<&LocationMenuItem::subItems>},
      {HasSubItems, "hasSubItems", hasSubItems},
  });
  return kRoles;
}

void LocationMenuModel::setItems(std::vector<LocationMenuItemPtr> items) {
  // Keeps the old rows alive until the reset has ended, so nothing reading them during it meets a
  // freed row.
  std::vector<LocationMenuItemPtr> replaced;
  beginResetModel();
  replaced.swap(items_);
  items_ = std::move(items);
  endResetModel();
  if (releaseLater_ != nullptr) {
    for (auto& row : replaced) releaseLater_->hold(std::move(row));
  }
}

// Compares row by row and returns the first match, so with duplicate values the earlier row wins.
// Null when none matches; rows themselves must not be null.
LocationMenuItemPtr LocationMenuModel::getItemForValue(std::string_view value) const {
  for (const auto& item : items_) {
    if (item->value() == value) return item;
  }
  return nullptr;
}

}  // namespace velkor::app_search
