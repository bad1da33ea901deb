/*
 * Keeps a list of shared user records and tells QML about changes at two levels: the row
 * notifications for views, and itemChanged with the public key for listeners that follow a user.
 * Changes by key look up the row, write into the shared record and announce it through
 * announceRowChanged. A change of online state instead removes the row and inserts it again, so
 * that its position follows the new state.
 */
#include "app/modules/shared_models/user_model.h"

#include <utility>

namespace velkor::shared_models {

const qml::BridgedType<UserModel>& UserModel::bridgedType() {
  using B = qml::BridgedType<UserModel>;
  // The type name given to the bridge is "Model", not the class name.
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

qml::RoleTable<UserItem> UserModel::roles() { return kUserRoles<UserItem>; }

void UserModel::emitItemChanged(const std::string& pubKey) {
  emitSignal(kItemChanged, {qml::QVariant(pubKey)});
}

// The position depends on the rows already present, not on the new item's own state. With two
// active rows followed by an inactive one, the new row lands at index 2 whether it is active or
// not. The item must not be null, since its key is read at the end.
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
  // An empty batch would give a last row below the first, which is not a valid range to announce.
  if (items.empty()) return;
  const int first = getCount();
  // The last index is inclusive: adding two users to three rows announces 3 to 4.
  beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
  items_.insert(items_.end(), items.begin(), items.end());
  endInsertRows();
  emitSignal(kCountChanged);
  for (const auto& item : items) emitItemChanged(item->pubKey());
}

void UserModel::removeItemWithIndex(int index) {
  // An index outside the list is ignored without any signal.
  if (index < 0 || index >= getCount()) return;
  beginRemoveRows(qml::QModelIndex(), index, index);
  // Copied before the erase, because the list may hold the last reference to the record and the
  // key is still needed for the signal.
  const std::string pubKey = items_[static_cast<std::size_t>(index)]->pubKey();
  items_.erase(items_.begin() + index);
  endRemoveRows();
  emitSignal(kCountChanged);
  emitItemChanged(pubKey);
}

// Removes the first match only; an unknown key changes nothing.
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

// Example: A and B are active, C is inactive, and B turns inactive. B is taken out, leaving A and
// C, and goes back in above C at index 1. Listeners receive countChanged and itemChanged twice,
// once for each half of the move.
void UserModel::setOnlineDuduve(const std::string& pubKey, OnlineDuduve onlineDuduve) {
  const int index = findIndexByPubKey(pubKey);
  if (index == -1) return;
  // This copy of the pointer keeps the record alive between removal and insertion; a reference
  // into items_ would dangle after the erase.
  UserItemPtr item = items_[static_cast<std::size_t>(index)];
  if (item->onlineDuduve() == onlineDuduve) return;
  item->setOnlineDuduve(onlineDuduve);
  removeItemWithIndex(index);
  addItem(item);
}

void UserModel::announceRowChanged(int row, std::initializer_list<int> roles,
                                   const std::string& pubKey) {
  const qml::QModelIndex at = createIndex(row, 0);
  // The span only views the caller's braced list, which lives until the calling statement ends.
  dataChanged(at, at, std::span<const int>(roles.begin(), roles.size()));
  emitItemChanged(pubKey);
}

// All three names are replaced together, so an argument left empty clears the stored name. The row
// stays where it is.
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
  // Writes and announces even when the value is the same as before. Other lists holding this
  // record read the new value too, but this call does not notify them.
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

// Linear scan from the top, so each change made by key costs time proportional to the list length.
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

// Keys come back in row order, with duplicates kept.
std::vector<std::string> UserModel::getItemIds() const {
  std::vector<std::string> ids;
  ids.reserve(items_.size());
  for (const auto& item : items_) ids.push_back(item->pubKey());
  return ids;
}

void UserModel::dispose() noexcept {
  // Drops only this list's references; records held elsewhere live on. No count signal is sent
  // here, unlike in clear.
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
