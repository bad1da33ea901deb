/*
 * Keeps the channel rows in one vector and searches it linearly by channel id, category or file
 * path; whether anything is selected is worked out anew at each read. Edits come from QML through
 * setData or from the add, select and remove methods, and go out as row notifications followed by
 * property signals. addItem announces only the count and leaves the selection signal to its
 * caller. Removing a file takes two stages: the path is first dropped from channels with several
 * files, then the rows that still have it as their first file are removed.
 */
#include "app/modules/main/communities/models/discord_channels_model.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <span>

namespace velkor::communities {

namespace {

constexpr std::array<int, 1> kSelectedRole{DiscordChannelsModel::Selected};
// Sent together because dropping a channel's first file changes both its filePath and the array
// built from it.
constexpr std::array<int, 2> kFileRoles{DiscordChannelsModel::FilePath,
                                        DiscordChannelsModel::FilePaths};

// A JSON array: a path may hold any character.
std::string asJsonArray(const std::vector<std::string>& paths) {
  // Two paths a and b give ["a","b"], with quotes and backslashes inside a path escaped by dump().
  return nlohmann::json(paths).dump();
}

}  // namespace

const qml::BridgedType<DiscordChannelsModel>& DiscordChannelsModel::bridgedType() {
  using B = qml::BridgedType<DiscordChannelsModel>;
  using M = DiscordChannelsModel;
  static const B type{
      "DiscordChannelsModel",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kHasSelectedItemsChanged)},
      {B::slot("getCount", &M::getCount), B::slot("getHasSelectedItems", &M::getHasSelectedItems)},
      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged),
       B::property("hasSelectedItems", qml::QMetaType::Bool, "getHasSelectedItems", {},
                   kHasSelectedItemsChanged)}};
  return type;
}

std::shared_ptr<DiscordChannelsModel> DiscordChannelsModel::newDiscordChannelsModel() {
  return qml::makeBridged<DiscordChannelsModel>();
}

// A list: a row has no children.
int DiscordChannelsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

// FilePaths has no writer because allFilePaths builds it from the first path and the further ones;
// every other role can be written, the id included.
qml::RoleTable<DiscordChannelItem> DiscordChannelsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<DiscordChannelItem>({
      {Id, "id", qml::read<&DiscordChannelItem::getId>, qml::write<&DiscordChannelItem::setId>},
      {CategoryId, "categoryId", qml::read<&DiscordChannelItem::getCategoryId>,
       qml::write<&DiscordChannelItem::setCategoryId>},
      {Name, "name", qml::read<&DiscordChannelItem::getName>,
       qml::write<&DiscordChannelItem::setName>},
      {Description, "description", qml::read<&DiscordChannelItem::getDescription>,
       qml::write<&DiscordChannelItem::setDescription>},
      {FilePath, "filePath", qml::read<&DiscordChannelItem::getFilePath>,
       qml::write<&DiscordChannelItem::setFilePath>},
      {Selected, "selected", qml::read<&DiscordChannelItem::getSelected>,
       qml::write<&DiscordChannelItem::setSelected>},
      {FilePaths, "filePaths", qml::read<&DiscordChannelItem::allFilePaths, &asJsonArray>},
  });
  return kRoles;
}

bool DiscordChannelsModel::setData(const qml::QModelIndex& index, const qml::QVariant& value,
                                   int role) {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return false;
  DiscordChannelItem& item = items_[static_cast<std::size_t>(index.row())];
  // A refused write returns before any view is told of a change.
  if (!roles().write(item, role, value)) return false;
  const std::array<int, 1> changed{role};
  dataChanged(index, index, std::span<const int>(changed));
  // Of the roles, only this one feeds hasSelectedItems. The signal goes out even when the answer
  // stays the same, as when a second channel is selected.
  if (role == Selected) emitSignal(kHasSelectedItemsChanged);
  return true;
}

bool DiscordChannelsModel::getHasSelectedItems() const {
  return std::any_of(items_.begin(), items_.end(),
                     [](const DiscordChannelItem& item) { return item.getSelected(); });
}

void DiscordChannelsModel::addItem(const DiscordChannelItem& item) {
  beginInsertRows(qml::QModelIndex(), getCount(), getCount());
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void DiscordChannelsModel::clearItems() {
  beginResetModel();
  items_.clear();
  endResetModel();
  emitSignal(kCountChanged);
  emitSignal(kHasSelectedItemsChanged);
}

std::vector<DiscordChannelItem> DiscordChannelsModel::getSelectedItems() const {
  std::vector<DiscordChannelItem> selected;
  std::copy_if(items_.begin(), items_.end(), std::back_inserter(selected),
               [](const DiscordChannelItem& item) { return item.getSelected(); });
  return selected;
}

// Looks only at each row's first file, so a path among a channel's further files is not found. The
// result is empty when no row matches, and also when the matching channel has an empty category.
std::string DiscordChannelsModel::getChannelCategoryIdByFilePath(std::string_view filePath) const {
  for (const DiscordChannelItem& item : items_) {
    if (item.getFilePath() == filePath) return item.getCategoryId();
  }
  return {};
}

// Matches the first file only, like the search above. The rows come back in ascending order, which
// removeItemsByFilePath relies on when it walks them backwards.
std::vector<int> DiscordChannelsModel::findIndicesByFilePath(std::string_view filePath) const {
  std::vector<int> rows;
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].getFilePath() == filePath) rows.push_back(static_cast<int>(row));
  }
  return rows;
}

void DiscordChannelsModel::removeItemsByFilePath(std::string_view filePath) {
  // Read before any row goes, for the comparison at the end: removing one of two selected channels
  // leaves the answer true, and no selection signal is sent.
  const bool hadSelected = getHasSelectedItems();
  // From the last row down, so each row's index is still the one announced.
  const std::vector<int> rows = findIndicesByFilePath(filePath);
  // Rows 1 and 3 go as 3, then 1. In the other order, the old row 3 would already have moved to 2
  // when its turn came.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    beginRemoveRows(qml::QModelIndex(), *row, *row);
    items_.erase(items_.begin() + *row);
    endRemoveRows();
    emitSignal(kCountChanged);
  }
  // The last selected channel may have gone with the file.
  if (getHasSelectedItems() != hadSelected) emitSignal(kHasSelectedItemsChanged);
}

void DiscordChannelsModel::removeFile(std::string_view filePath) {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    DiscordChannelItem& item = items_[row];
    // A channel with a single file is passed over here even when it is this file;
    // removeItemsByFilePath deals with it below.
    if (item.getMoreFilePaths().empty() || !item.holdsFile(filePath)) continue;
    (void)item.dropFile(filePath);
    const qml::QModelIndex at = createIndex(static_cast<int>(row), 0);
    dataChanged(at, at, std::span<const int>(kFileRoles));
  }
  // Has to follow the loop. For a channel with files a and b, dropping a makes b its filePath, so
  // this search for a no longer finds it; run first, it would remove the channel together with b.
  removeItemsByFilePath(filePath);
}

bool DiscordChannelsModel::hasItemsWithCategoryId(std::string_view categoryId) const {
  return std::any_of(items_.begin(), items_.end(), [&](const DiscordChannelItem& item) {
    return item.getCategoryId() == categoryId;
  });
}

// Rows of one category need not be adjacent, so each match gets its own dataChanged. The selection
// signal goes out once at the end, even when no row matched.
void DiscordChannelsModel::setCategorySelected(std::string_view categoryId, bool selected) {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].getCategoryId() != categoryId) continue;
    items_[row].setSelected(selected);
    const qml::QModelIndex at = createIndex(static_cast<int>(row), 0);
    dataChanged(at, at, std::span<const int>(kSelectedRole));
  }
  emitSignal(kHasSelectedItemsChanged);
}

int DiscordChannelsModel::findIndexById(std::string_view id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].getId() == id) return static_cast<int>(row);
  }
  return -1;
}

// Affects the first row with the id; an unknown id sends no signal at all.
void DiscordChannelsModel::setSelected(std::string_view id, bool selected) {
  const int row = findIndexById(id);
  if (row < 0) return;
  items_[static_cast<std::size_t>(row)].setSelected(selected);
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(kSelectedRole));
  emitSignal(kHasSelectedItemsChanged);
}

DiscordChannelItem DiscordChannelsModel::getItem(std::string_view id) const {
  const int row = findIndexById(id);
  return row < 0 ? DiscordChannelItem{} : items_[static_cast<std::size_t>(row)];
}

bool DiscordChannelsModel::allChannelsByCategoryUnselected(std::string_view categoryId) const {
  return std::none_of(items_.begin(), items_.end(), [&](const DiscordChannelItem& item) {
    return item.getCategoryId() == categoryId && item.getSelected();
  });
}

// Drops the rows without the reset and signals that clearItems sends, then runs the base class's
// dispose.
void DiscordChannelsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::communities
