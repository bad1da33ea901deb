#include "app/modules/main/communities/models/curated_community_model.h"

#include <array>
#include <span>

namespace velkor::communities {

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

void CuratedCommunityModel::data(const qml::QModelIndex& index, int role,
                                 qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const CuratedCommunityItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Id:
      result.setStringVal(item.id);
      break;
    case Available:
      result.setBoolVal(item.available);
      break;
    case Name:
      result.setStringVal(item.name);
      break;
    case Description:
      result.setStringVal(item.description);
      break;
    case Icon:
      result.setStringVal(item.icon);
      break;
    case Banner:
      result.setStringVal(item.banner);
      break;
    case Featured:
      result.setBoolVal(item.featured);
      break;
    case Members:
      result.setIntVal(item.members);
      break;
    case ActiveMembers:
      result.setIntVal(item.activeMembers);
      break;
    case Popularity:
      result.setIntVal(index.row());
      break;
    case Color:
      result.setStringVal(item.color);
      break;
    case Tags:
      result.setStringVal(item.tags);
      break;
    case PermissionsModel:
      if (item.permissionModel) result.assign(qml::QVariant(*item.permissionModel));
      break;
    default:
      break;
  }
}

qml::RoleNames CuratedCommunityModel::roleNames() const {
  return {{Id, "id"},
          {Available, "available"},
          {Name, "name"},
          {Description, "description"},
          {Icon, "icon"},
          {Banner, "banner"},
          {Featured, "featured"},
          {Members, "members"},
          {ActiveMembers, "activeMembers"},
          {Popularity, "popularity"},
          {Color, "color"},
          {Tags, "tags"},
          {PermissionsModel, "permissionsModel"}};
}

std::int64_t CuratedCommunityModel::findIndexById(std::string_view id) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row].id == id) return static_cast<std::int64_t>(row);
  }
  return -1;
}

CuratedCommunityItem CuratedCommunityModel::getItemById(std::string_view id) const {
  const std::int64_t row = findIndexById(id);
  return row < 0 ? CuratedCommunityItem{} : items_[static_cast<std::size_t>(row)];
}

void CuratedCommunityModel::addItem(const CuratedCommunityItem& item) {
  const std::int64_t row = findIndexById(item.id);
  if (row >= 0) {
    items_[static_cast<std::size_t>(row)] = item;
    static constexpr std::array<int, 12> kRoles{Name,   Available,  Description, Icon,
                                                Banner, Featured,   Members,     ActiveMembers,
                                                Color,  Popularity, Tags,        PermissionsModel};
    const qml::QModelIndex at = createIndex(static_cast<int>(row), 0);
    dataChanged(at, at, std::span<const int>(kRoles));
    return;
  }
  beginInsertRows(qml::QModelIndex(), getCount(), getCount());
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void CuratedCommunityModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::communities
