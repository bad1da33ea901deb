/*
 * Keeps the bookmark rows in a vector and reports changes to them in the way Qt's item views
 * expect. Edits look the row up by url first, so a duplicate or unknown url returns before any
 * signal goes out. Inserts and removals are bracketed by begin/end calls and followed by the model
 * and count signals.
 */
#include "app/modules/main/browser_section/bookmark/model.h"

#include <array>
#include <span>

namespace velkor::browser_section {

const qml::BridgedType<BookmarkModel>& BookmarkModel::bridgedType() {
  using B = qml::BridgedType<BookmarkModel>;
  using M = BookmarkModel;
  // Built on the first call and shared by later ones. The count property names its reader as a
  // string, so "getCount" has to match the slot registered above it.
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kModelChanged), B::signal(kCountChanged)},
      {B::slot("getCount", &M::getCount), B::slot("rowData", &M::rowData, {"index", "column"}),
       B::slot("getBookmarkIndexByUrl", &M::getBookmarkIndexByUrl, {"url"})},
      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<BookmarkModel> BookmarkModel::newModel() {
  return qml::makeBridged<BookmarkModel>();
}

// A flat list: rows hang under the invalid root index, and a valid parent, being a row itself, has
// no children.
int BookmarkModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<BookmarkItem> BookmarkModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<BookmarkItem>({
      {Name, "name", qml::read<&BookmarkItem::getName>},
      {Url, "url", qml::read<&BookmarkItem::getUrl>},
      {ImageUrl, "imageUrl", qml::read<&BookmarkItem::getImageUrl>},
  });
  return kRoles;
}

// A linear scan with exact comparison, so urls that differ in case or a trailing slash count as
// different bookmarks.
int BookmarkModel::getBookmarkIndexByUrl(const std::string& url) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].getUrl() == url) return static_cast<int>(i);
  }
  return -1;
}

std::string BookmarkModel::rowData(int index, const std::string& column) const {
  // Checked before the cast below, where -1 would turn into a huge unsigned index.
  if (index < 0 || index >= getCount()) return {};
  const BookmarkItem& item = items_[static_cast<std::size_t>(index)];
  if (column == "name") return item.getName();
  if (column == "url") return item.getUrl();
  if (column == "imageUrl") return item.getImageUrl();
  return {};
}

void BookmarkModel::addItem(const BookmarkItem& item) {
  if (getBookmarkIndexByUrl(item.getUrl()) != -1) return;
  // The new row goes last: with three rows present, the announced range is 3 to 3.
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kModelChanged);
  emitSignal(kCountChanged);
}

void BookmarkModel::removeItemByUrl(const std::string& url) {
  const int row = getBookmarkIndexByUrl(url);
  if (row == -1) return;
  // Announced while the row still exists, since Qt views need to hear of a removal before the data
  // changes.
  beginRemoveRows(qml::QModelIndex(), row, row);
  items_.erase(items_.begin() + row);
  endRemoveRows();
  emitSignal(kModelChanged);
  emitSignal(kCountChanged);
}

void BookmarkModel::updateItemByUrl(const std::string& oldUrl, const BookmarkItem& item) {
  const int row = getBookmarkIndexByUrl(oldUrl);
  if (row == -1) return;
  // Replaced in place, so the bookmark keeps its position even under a new url, and the count
  // signal isn't needed.
  items_[static_cast<std::size_t>(row)] = item;
  const qml::QModelIndex at = createIndex(row, 0);
  static constexpr std::array<int, 3> kRoles{Name, Url, ImageUrl};
  dataChanged(at, at, std::span<const int>(kRoles));
  emitSignal(kModelChanged);
}

void BookmarkModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::browser_section
