/*
 * Keeps a vector of category rows in step with the views attached to it. addItem, clearItems and
 * removeItem wrap their change in the matching begin and end calls and then announce the count,
 * while a selection change goes out as dataChanged for one row. Removal and selection both find
 * their row through the same linear search by id, and an unknown id leaves the model unchanged and
 * silent.
 */
#include "app/modules/main/communities/models/discord_categories_model.h"

#include <array>
#include <span>

namespace velkor::communities {

const qml::BridgedType<DiscordCategoriesModel>& DiscordCategoriesModel::bridgedType() {
  using B = qml::BridgedType<DiscordCategoriesModel>;
  static const B type{"DiscordCategoriesModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &DiscordCategoriesModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<DiscordCategoriesModel> DiscordCategoriesModel::newDiscordCategoriesModel() {
  return qml::makeBridged<DiscordCategoriesModel>();
}

// A list: a row has no children.
int DiscordCategoriesModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<DiscordCategoryItem> DiscordCategoriesModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<DiscordCategoryItem>({
      {Id, "id", qml::read<&DiscordCategoryItem::getId>},
      {Name, "name", qml::read<&DiscordCategoryItem::getName>},
      {Selected, "selected", qml::read<&DiscordCategoryItem::getSelected>},
  });
  return kRoles;
}

void DiscordCategoriesModel::addItem(const DiscordCategoryItem& item) {
  // The new row goes at the end, so first and last are both the count read before push_back: with
  // 3 rows present, the insert is announced as 3 to 3.
  beginInsertRows(qml::QModelIndex(), getCount(), getCount());
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void DiscordCategoriesModel::clearItems() {
  beginResetModel();
  items_.clear();
  endResetModel();
  emitSignal(kCountChanged);
}

int DiscordCategoriesModel::findIndexById(std::string_view id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].getId() == id) return static_cast<int>(row);
  }
  return -1;
}

// addItem does not check for duplicates; when several rows share the id, only the first goes.
void DiscordCategoriesModel::removeItem(std::string_view id) {
  const int row = findIndexById(id);
  if (row < 0) return;
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
  emitSignal(kCountChanged);
}

// Changes the first row with the id, and sends dataChanged even when the flag already had that
// value.
void DiscordCategoriesModel::setSelected(std::string_view id, bool selected) {
  const int row = findIndexById(id);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].setSelected(selected);
  static constexpr std::array<int, 1> kRoles{Selected};
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(kRoles));
}

void DiscordCategoriesModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::communities
