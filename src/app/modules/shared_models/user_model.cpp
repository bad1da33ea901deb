#include "app/modules/shared_models/user_model.h"

#include <utility>

namespace velkor::shared_models {

bool userRoleData(const UserItem& item, int role, qml::QVariant& result) {
  switch (role) {
    case user_role::PubKey:
      result.setStringVal(item.pubKey());
      return true;
    case user_role::DisplayName:
      result.setStringVal(item.displayName());
      return true;
    case user_role::EnsName:
      result.setStringVal(item.ensName());
      return true;
    case user_role::IsEnsVerified:
      result.setBoolVal(item.isEnsVerified());
      return true;
    case user_role::LocalNickname:
      result.setStringVal(item.localNickname());
      return true;
    case user_role::Alias:
      result.setStringVal(item.alias());
      return true;
    case user_role::Icon:
      result.setStringVal(item.icon());
      return true;
    case user_role::ColorId:
      result.setIntVal(item.colorId());
      return true;
    case user_role::ColorHash:
      result.setStringVal(item.colorHash());
      return true;
    case user_role::OnlineDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.onlineDuduve()));
      return true;
    case user_role::IsContact:
      result.setBoolVal(item.isContact());
      return true;
    case user_role::IsVerified:
      result.setBoolVal(item.isVerified());
      return true;
    case user_role::IsUntrustworthy:
      result.setBoolVal(item.isUntrustworthy());
      return true;
    case user_role::IsBlocked:
      result.setBoolVal(item.isBlocked());
      return true;
    case user_role::ContactRequest:
      result.setIntVal(static_cast<std::int64_t>(item.contactRequest()));
      return true;
    case user_role::IncomingVerificationDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.incomingVerificationDuduve()));
      return true;
    case user_role::OutgoingVerificationDuduve:
      result.setIntVal(static_cast<std::int64_t>(item.outgoingVerificationDuduve()));
      return true;
    default:
      return false;
  }
}

qml::RoleNames userRoleNames() {
  return {{user_role::PubKey, "pubKey"},
          {user_role::DisplayName, "displayName"},
          {user_role::EnsName, "ensName"},
          {user_role::IsEnsVerified, "isEnsVerified"},
          {user_role::LocalNickname, "localNickname"},
          {user_role::Alias, "alias"},
          {user_role::Icon, "icon"},
          {user_role::ColorId, "colorId"},
          {user_role::ColorHash, "colorHash"},
          {user_role::OnlineDuduve, "onlineDuduve"},
          {user_role::IsContact, "isContact"},
          {user_role::IsVerified, "isVerified"},
          {user_role::IsUntrustworthy, "isUntrustworthy"},
          {user_role::IsBlocked, "isBlocked"},
          {user_role::ContactRequest, "contactRequest"},
          {user_role::IncomingVerificationDuduve, "incomingVerificationDuduve"},
          {user_role::OutgoingVerificationDuduve, "outgoingVerificationDuduve"}};
}

const qml::BridgedType<UserModel>& UserModel::bridgedType() {
  using B = qml::BridgedType<UserModel>;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kItemChanged, {{"pubKey", qml::QMetaType::QString}})},
      {B::slot("getCount", &UserModel::getCount)},
      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<UserModel> UserModel::newModel() { return qml::makeBridged<UserModel>(); }

int UserModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: the rows are the root's children and have none of their own.
  return parent.isValid() ? 0 : getCount();
}

void UserModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  userRoleData(*items_[static_cast<std::size_t>(index.row())], role, result);
}

qml::RoleNames UserModel::roleNames() const { return userRoleNames(); }

void UserModel::emitItemChanged(const std::string& pubKey) {
  emitSignal(kItemChanged, {qml::QVariant(pubKey)});
}

void UserModel::addItem(const UserItemPtr& item) {
  int position = getCount();
  for (int row = 0; row < getCount(); ++row) {
    if (items_[static_cast<std::size_t>(row)]->onlineDuduve() == OnlineDuduve::Inactive) {
      position = row;
      break;
    }
  }
  beginInsertRows(qml::QModelIndex(), position, position);
  items_.insert(items_.begin() + position, item);
  endInsertRows();
  emitSignal(kCountChanged);
  emitItemChanged(item->pubKey());
}

void UserModel::addItems(const std::vector<UserItemPtr>& items) {
  if (items.empty()) return;
  const int first = getCount();
  beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
  items_.insert(items_.end(), items.begin(), items.end());
  endInsertRows();
  emitSignal(kCountChanged);
  for (const auto& item : items) emitItemChanged(item->pubKey());
}

void UserModel::removeItemWithIndex(int index) {
  if (index < 0 || index >= getCount()) return;
  beginRemoveRows(qml::QModelIndex(), index, index);
  const std::string pubKey = items_[static_cast<std::size_t>(index)]->pubKey();
  items_.erase(items_.begin() + index);
  endRemoveRows();
  emitSignal(kCountChanged);
  emitItemChanged(pubKey);
}

void UserModel::removeItemById(const std::string& pubKey) {
  const int index = findIndexByPubKey(pubKey);
  if (index != -1) removeItemWithIndex(index);
}

void UserModel::clear() {
  beginResetModel();
  items_.clear();
  endResetModel();
  // A view bound to count re-reads it only when told.
  emitSignal(kCountChanged);
}

void UserModel::setOnlineDuduve(const std::string& pubKey, OnlineDuduve onlineDuduve) {
  const int index = findIndexByPubKey(pubKey);
  if (index == -1) return;
  UserItemPtr item = items_[static_cast<std::size_t>(index)];
  if (item->onlineDuduve() == onlineDuduve) return;
  item->setOnlineDuduve(onlineDuduve);
  removeItemWithIndex(index);
  addItem(item);
}

void UserModel::announceRowChanged(int row, std::initializer_list<int> roles,
                                   const std::string& pubKey) {
  const qml::QModelIndex at = createIndex(row, 0);
  dataChanged(at, at, std::span<const int>(roles.begin(), roles.size()));
  emitItemChanged(pubKey);
}

void UserModel::setName(const std::string& pubKey, std::string displayName, std::string ensName,
                        std::string localNickname) {
  const int index = findIndexByPubKey(pubKey);
  if (index == -1) return;
  UserItem& item = *items_[static_cast<std::size_t>(index)];
  item.setDisplayName(std::move(displayName));
  item.setEnsName(std::move(ensName));
  item.setLocalNickname(std::move(localNickname));
  announceRowChanged(index, {user_role::DisplayName, user_role::EnsName, user_role::LocalNickname},
                     pubKey);
}

void UserModel::updateTrustDuduve(const std::string& pubKey, bool isUntrustworthy) {
  const int index = findIndexByPubKey(pubKey);
  if (index == -1) return;
  items_[static_cast<std::size_t>(index)]->setIsUntrustworthy(isUntrustworthy);
  announceRowChanged(index, {user_role::IsUntrustworthy}, pubKey);
}

void UserModel::updateIncomingRequestDuduve(const std::string& pubKey,
                                            UserVerificationState state) {
  const int index = findIndexByPubKey(pubKey);
  if (index == -1) return;
  items_[static_cast<std::size_t>(index)]->setIncomingVerificationDuduve(state);
  announceRowChanged(index, {user_role::IncomingVerificationDuduve}, pubKey);
}

int UserModel::findIndexByPubKey(std::string_view pubKey) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row]->pubKey() == pubKey) return static_cast<int>(row);
  }
  return -1;
}

bool UserModel::isContactWithIdAdded(std::string_view pubKey) const {
  return findIndexByPubKey(pubKey) != -1;
}

bool UserModel::containsItemWithPubKey(std::string_view pubKey) const {
  return findIndexByPubKey(pubKey) != -1;
}

std::vector<std::string> UserModel::getItemIds() const {
  std::vector<std::string> ids;
  ids.reserve(items_.size());
  for (const auto& item : items_) ids.push_back(item->pubKey());
  return ids;
}

void UserModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
