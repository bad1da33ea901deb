/*
 * Keeps an ordered list of shared member records and tells QML about each kind of change. Edits to
 * a member first look up its row by public key, write into the record, then announce the roles
 * written; a key that is not found ends the call silently. Changes to the row set are bracketed by
 * the begin and end calls Qt requires, with the count announced afterwards. A changed online
 * duduve is the exception among the edits: it is shown as a removal followed by an insertion at
 * the end.
 */
#include "app/modules/shared_models/member_model.h"

#include <utility>

#include "app/modules/shared_models/user_model.h"

namespace velkor::shared_models {

const qml::BridgedType<MemberModel>& MemberModel::bridgedType() {
  using B = qml::BridgedType<MemberModel>;
  // The type name given to QML is "Model", not the class name. The property refers to its getter
  // by string, so that string has to stay equal to the slot's name.
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &MemberModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<MemberModel> MemberModel::newModel() { return qml::makeBridged<MemberModel>(); }

int MemberModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: the rows are the root's children and have none of their own.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<MemberItem> MemberModel::roles() {
  // The shared user roles are joined with the four member roles into one compile-time table. A
  // field added to the record reaches QML only with an entry here.
  static constexpr auto kRoles = qml::joinRoles(
      kUserRoles<MemberItem>,
      qml::makeRoles<MemberItem>({
          {MemberRoleRole, "memberRole", qml::read<&MemberItem::memberRole>},
          {Joined, "joined", qml::read<&MemberItem::joined>},
          {RequestToJoinId, "requestToJoinId", qml::read<&MemberItem::requestToJoinId>},
          {RequestToJoinLoading, "requestToJoinLoading",
           qml::read<&MemberItem::requestToJoinLoading>},
      }));
  return kRoles;
}

void MemberModel::setItems(const std::vector<MemberItemPtr>& items) {
  // Qt requires the rows to change between the begin and end calls; views drop their indexes and
  // read everything again afterwards.
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

void MemberModel::addItem(const MemberItemPtr& item) {
  // Taken before the push, the old count is the new row's index: with 3 rows the insertion is
  // announced as row 3. Nothing checks for a key that is already listed.
  const int position = getCount();
  beginInsertRows(qml::QModelIndex(), position, position);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kCountChanged);
}

void MemberModel::removeItemWithIndex(int index) {
  // An index outside the list is ignored without any signal; with 3 rows, 0 to 2 pass.
  if (index < 0 || index >= getCount()) return;
  beginRemoveRows(qml::QModelIndex(), index, index);
  items_.erase(items_.begin() + index);
  endRemoveRows();
  emitSignal(kCountChanged);
}

void MemberModel::removeItemById(std::string_view pubKey) {
  const int index = findIndexForMember(pubKey);
  if (index != -1) removeItemWithIndex(index);
}

// A linear search that dereferences each row it visits, so rows must not be null. The index it
// returns holds only until rows are next inserted, removed or replaced.
int MemberModel::findIndexForMember(std::string_view pubKey) const {
  for (std::size_t row = 0; row < items_.size(); ++row) {
    if (items_[row]->pubKey() == pubKey) return static_cast<int>(row);
  }
  return -1;
}

bool MemberModel::isContactWithIdAdded(std::string_view pubKey) const {
  return findIndexForMember(pubKey) != -1;
}

// Returns copies of the keys in row order, duplicates included.
std::vector<std::string> MemberModel::getItemIds() const {
  std::vector<std::string> ids;
  ids.reserve(items_.size());
  for (const auto& item : items_) ids.push_back(item->pubKey());
  return ids;
}

void MemberModel::announceRowChanged(int row, std::initializer_list<int> roles) {
  const qml::QModelIndex at = createIndex(row, 0);
  // The same index serves as both corners, which limits the notice to one row. The span merely
  // views the caller's braced list, which lives until this call returns.
  dataChanged(at, at, std::span<const int>(roles.begin(), roles.size()));
}

// Replaces all three names together, so an empty argument clears that name. The record may be held
// elsewhere too; those holders see the new names, but this signal reaches only this model's views.
void MemberModel::setName(std::string_view pubKey, std::string displayName, std::string ensName,
                          std::string localNickname) {
  const int index = findIndexForMember(pubKey);
  if (index == -1) return;
  MemberItem& item = *items_[static_cast<std::size_t>(index)];
  item.setDisplayName(std::move(displayName));
  item.setEnsName(std::move(ensName));
  item.setLocalNickname(std::move(localNickname));
  announceRowChanged(index, {user_role::DisplayName, user_role::EnsName, user_role::LocalNickname});
}

void MemberModel::setOnlineDuduve(std::string_view pubKey, OnlineDuduve onlineDuduve) {
  const int index = findIndexForMember(pubKey);
  if (index == -1) return;
  // This copy of the pointer keeps the record alive after its row is erased, so the same object
  // can be added back.
  MemberItemPtr item = items_[static_cast<std::size_t>(index)];
  // Without this check, a repeated duduve would still send the member to the end of the list.
  if (item->onlineDuduve() == onlineDuduve) return;
  item->setOnlineDuduve(onlineDuduve);
  // With rows A, B, C, a change to A gives B, C, A. Views need no role notice, as the row arrives
  // as a new one, but the count signal fires twice: first with 2, then with 3.
  removeItemWithIndex(index);
  addItem(item);
}

void MemberModel::updateItem(std::string_view pubKey, std::string displayName, std::string ensName,
                             bool isEnsVerified, std::string localNickname, std::string alias,
                             std::string icon, bool isContact, bool isVerified,
                             bool isUntrustworthy) {
  const int index = findIndexForMember(pubKey);
  if (index == -1) return;
  MemberItem& item = *items_[static_cast<std::size_t>(index)];
  item.setDisplayName(std::move(displayName));
  item.setEnsName(std::move(ensName));
  item.setIsEnsVerified(isEnsVerified);
  item.setLocalNickname(std::move(localNickname));
  item.setAlias(std::move(alias));
  item.setIcon(std::move(icon));
  item.setIsContact(isContact);
  item.setIsVerified(isVerified);
  item.setIsUntrustworthy(isUntrustworthy);
  // The roles listed must match the setters above; a field written but not listed could stay stale
  // on screen.
  announceRowChanged(
      index, {user_role::DisplayName, user_role::EnsName, user_role::IsEnsVerified,
              user_role::LocalNickname, user_role::Alias, user_role::Icon, user_role::IsContact,
              user_role::IsVerified, user_role::IsUntrustworthy});
}

void MemberModel::updateItem(std::string_view pubKey, std::string displayName, std::string ensName,
                             bool isEnsVerified, std::string localNickname, std::string alias,
                             std::string icon, bool isContact, bool isVerified,
                             MemberRole memberRole, bool joined, bool isUntrustworthy) {
  const int index = findIndexForMember(pubKey);
  if (index == -1) return;
  MemberItem& item = *items_[static_cast<std::size_t>(index)];
  item.setDisplayName(std::move(displayName));
  item.setEnsName(std::move(ensName));
  item.setIsEnsVerified(isEnsVerified);
  item.setLocalNickname(std::move(localNickname));
  item.setAlias(std::move(alias));
  item.setIcon(std::move(icon));
  item.setIsContact(isContact);
  item.setIsVerified(isVerified);
  // Role and joined flag are what this form writes beyond the contact form; the request id and its
  // loading flag are left as they were.
  item.setMemberRole(memberRole);
  item.setJoined(joined);
  item.setIsUntrustworthy(isUntrustworthy);
  announceRowChanged(
      index, {user_role::DisplayName, user_role::IsEnsVerified, user_role::EnsName,
              user_role::LocalNickname, user_role::Alias, user_role::Icon, user_role::IsContact,
              user_role::IsVerified, MemberRoleRole, Joined, user_role::IsUntrustworthy});
}

void MemberModel::setIcon(std::string_view pubKey, std::string icon) {
  const int index = findIndexForMember(pubKey);
  if (index == -1) return;
  items_[static_cast<std::size_t>(index)]->setIcon(std::move(icon));
  announceRowChanged(index, {user_role::Icon});
}

void MemberModel::updateLoadingState(std::string_view pubKey, bool requestToJoinLoading) {
  const int index = findIndexForMember(pubKey);
  if (index == -1) return;
  items_[static_cast<std::size_t>(index)]->setRequestToJoinLoading(requestToJoinLoading);
  announceRowChanged(index, {RequestToJoinLoading});
}

// Clears the vector directly instead of through setItems, so neither a reset nor a count change is
// emitted. The qualified call then runs the base version.
void MemberModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::shared_models
