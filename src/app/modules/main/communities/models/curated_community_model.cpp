/*
 * Serves the curated communities to QML as a flat list keyed by community id. Views read cells
 * through the role table, while addItem either replaces the row with the same id or appends a new
 * one, and sends the matching model signals.
 */
#include "app/modules/main/communities/models/curated_community_model.h"

#include <array>
#include <span>

namespace velkor::communities {

namespace {
// Popularity is the row number itself, so the order of adding decides it: the third community
// added reports 2.
void popularity(const CuratedCommunityModel::Cell& cell, qml::QVariant& result) {
  result.setIntVal(cell.row);
}
}  // namespace

// The description is built once, on the first call, and shared by all instances. The count
// property reads through the getCount slot and uses the count signal to tell QML to read again.
const qml::BridgedType<CuratedCommunityModel>& CuratedCommunityModel::bridgedType() {
  using B = qml::BridgedType<CuratedCommunityModel>;
  static const B type{"CuratedCommunityModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &CuratedCommunityModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<CuratedCommunityModel> CuratedCommunityModel::newCuratedCommunityModel() {
  return qml::makeBridged<CuratedCommunityModel>();
}

// A list: a row has no children (views ask, and a count there would be rows
// they cannot reach).
int CuratedCommunityModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

// Maps each role to its QML name and reader. The table is static, so it outlives the call. A new
// role also belongs in the list in addItem, or views will not refresh it on an update.
qml::RoleTable<CuratedCommunityModel::Cell> CuratedCommunityModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<Cell>({
      {Id, "id", qml::readItem<&CuratedCommunityItem::getId>},
      {Available, "available", qml::readItem<&CuratedCommunityItem::isAvailable>},
      {Name, "name", qml::readItem<&CuratedCommunityItem::getName>},
      {Description, "description", qml::readItem<&CuratedCommunityItem::getDescription>},
      {Icon, "icon", qml::readItem<&CuratedCommunityItem::getIcon>},
      {Banner, "banner", qml::readItem<&CuratedCommunityItem::getBanner>},
      {Featured, "featured", qml::readItem<&CuratedCommunityItem::getFeatured>},
      {Members, "members", qml::readItem<&CuratedCommunityItem::getMembers>},
      {ActiveMembers, "activeMembers", qml::readItem<&CuratedCommunityItem::getActiveMembers>},
      {Popularity, "popularity", popularity},
      {Color, "color", qml::readItem<&CuratedCommunityItem::getColor>},
      {Tags, "tags", qml::readItem<&CuratedCommunityItem::getTags>},
      {PermissionsModel, "permissionsModel",
       qml::readItem<&CuratedCommunityItem::getPermissionsModel>},
  });
  return kRoles;
}

// A linear search that gives the first match, or -1 when the id is absent.
std::int64_t CuratedCommunityModel::findIndexById(std::string_view id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].getId() == id) return static_cast<std::int64_t>(row);
  }
  return -1;
}

// Returns a copy. For an unknown id it is a default row with an empty id and a null permission
// model, so check before using either.
CuratedCommunityItem CuratedCommunityModel::getItemById(std::string_view id) const {
  const std::int64_t row = findIndexById(id);
  return row < 0 ? CuratedCommunityItem{} : items_[static_cast<std::size_t>(row)];
}

void CuratedCommunityModel::addItem(const CuratedCommunityItem& item) {
  const std::int64_t row = findIndexById(item.getId());
  if (row >= 0) {
    items_[static_cast<std::size_t>(row)] = item;
    // Every role except Id, which cannot have changed because the row was found by it.
    static constexpr std::array<int, 12> kRoles{Name,   Available,  Description, Icon,
                                                Banner, Featured,   Members,     ActiveMembers,
                                                Color,  Popularity, Tags,        PermissionsModel};
    const qml::QModelIndex at = createIndex(static_cast<int>(row), 0);
    dataChanged(at, at, std::span<const int>(kRoles));
    return;
  }
  // Must come before the vector grows. First and last are equal because one row is appended: with
  // 3 rows present, both are 3.
  beginInsertRows(qml::QModelIndex(), getCount(), getCount());
  items_.push_back(item);
  endInsertRows();
  // Sent only for a new row; a replacement leaves the count as it was.
  emitSignal(kCountChanged);
}

// Releases the rows, and with them their hold on the permission models, before the base class is
// torn down.
void CuratedCommunityModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::communities
