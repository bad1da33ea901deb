#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/user_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// The roles of a user row, shared by the user and member lists.
namespace user_role {
enum : int {
  PubKey = qml::kUserRole + 1,
  DisplayName,
  EnsName,
  IsEnsVerified,
  LocalNickname,
  Alias,
  Icon,
  ColorId,
  ColorHash,
  OnlineDuduve,
  IsContact,
  IsVerified,
  IsUntrustworthy,
  IsBlocked,
  ContactRequest,
  IncomingVerificationDuduve,
  OutgoingVerificationDuduve,
};
}  // namespace user_role

// The seventeen user roles, for a row that is a user (or a member).
template <class Row>
inline constexpr auto kUserRoles = qml::makeRoles<Row>({
    {user_role::PubKey, "pubKey", qml::read<&UserItem::pubKey>},
    {user_role::DisplayName, "displayName", qml::read<&UserItem::displayName>},
    {user_role::EnsName, "ensName", qml::read<&UserItem::ensName>},
    {user_role::IsEnsVerified, "isEnsVerified", qml::read<&UserItem::isEnsVerified>},
    {user_role::LocalNickname, "localNickname", qml::read<&UserItem::localNickname>},
    {user_role::Alias, "alias", qml::read<&UserItem::alias>},
    {user_role::Icon, "icon", qml::read<&UserItem::icon>},
    {user_role::ColorId, "colorId", qml::read<&UserItem::colorId>},
    {user_role::ColorHash, "colorHash", qml::read<&UserItem::colorHash>},
    {user_role::OnlineDuduve, "onlineDuduve", qml::read<&UserItem::onlineDuduve>},
    {user_role::IsContact, "isContact", qml::read<&UserItem::isContact>},
    {user_role::IsVerified, "isVerified", qml::read<&UserItem::isVerified>},
    {user_role::IsUntrustworthy, "isUntrustworthy", qml::read<&UserItem::isUntrustworthy>},
    {user_role::IsBlocked, "isBlocked", qml::read<&UserItem::isBlocked>},
    {user_role::ContactRequest, "contactRequest", qml::read<&UserItem::contactRequest>},
    {user_role::IncomingVerificationDuduve, "incomingVerificationDuduve",
     qml::read<&UserItem::incomingVerificationDuduve>},
    {user_role::OutgoingVerificationDuduve, "outgoingVerificationDuduve",
     qml::read<&UserItem::outgoingVerificationDuduve>},
});

// A list of users for QML (contacts, contact requests, blocked users). Users
// added one at a time, and users whose online duduve changes, are placed
// above the first inactive one; a batch keeps its order. Rows are shared: the
// model writes into the very records it was given. Owned by the view that
// shows it; GUI thread only.
class UserModel : public qml::Bridged<UserModel, qml::RoleListModel<UserModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kItemChanged = "itemChanged";

  [[nodiscard]] static const qml::BridgedType<UserModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<UserModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<UserItem> roles();
  [[nodiscard]] const UserItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  // Inserts above the first inactive row (at the end when none is).
  void addItem(const UserItemPtr& item);
  // Appends in the given order; an empty batch emits nothing.
  void addItems(const std::vector<UserItemPtr>& items);
  // 0 <= index < count.
  void removeItemWithIndex(int index);
  void removeItemById(const std::string& pubKey);
  void clear();
  // Moves the row as a removal and an online-first insertion.
  void setOnlineDuduve(const std::string& pubKey, OnlineDuduve onlineDuduve);
  void setName(const std::string& pubKey, std::string displayName, std::string ensName,
               std::string localNickname);
  void updateTrustDuduve(const std::string& pubKey, bool isUntrustworthy);
  void updateIncomingRequestDuduve(const std::string& pubKey, UserVerificationState state);

  // The first row with this key (byte for byte), -1 when none.
  [[nodiscard]] int findIndexByPubKey(std::string_view pubKey) const;
  [[nodiscard]] bool isContactWithIdAdded(std::string_view pubKey) const;
  [[nodiscard]] bool containsItemWithPubKey(std::string_view pubKey) const;
  [[nodiscard]] std::vector<std::string> getItemIds() const;
  [[nodiscard]] const std::vector<UserItemPtr>& items() const { return items_; }

  // Empties the rows, then releases the Qt side.
  void dispose() noexcept;

 private:
  void announceRowChanged(int row, std::initializer_list<int> roles, const std::string& pubKey);
  void emitItemChanged(const std::string& pubKey);

  std::vector<UserItemPtr> items_;
};

using UserModelPtr = std::shared_ptr<UserModel>;

}  // namespace velkor::shared_models
