#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/member_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// A list of members for QML: a chat's members, the group-chat editor's list,
// a community's members, banned members and membership requests. Rows stay
// in the order they were put in; a member whose online duduve changes moves
// to the end. Rows are shared records the model writes into. Owned by its
// holder; GUI thread only.
class MemberModel : public qml::Bridged<MemberModel, qml::RoleListModel<MemberModel>> {
 public:
  // The seventeen user roles (user_model.h) come first.
  enum Role : int {
    MemberRoleRole = qml::kUserRole + 18,
    Joined,
    RequestToJoinId,
    RequestToJoinLoading,
  };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<MemberModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<MemberModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<MemberItem> roles();
  [[nodiscard]] const MemberItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  // Replaces every row in one reset.
  void setItems(const std::vector<MemberItemPtr>& items);
  [[nodiscard]] std::vector<MemberItemPtr> getItems() const { return items_; }
  void addItem(const MemberItemPtr& item);
  void removeItemWithIndex(int index);
  void removeItemById(std::string_view pubKey);
  // The first row with this key (byte for byte), -1 when none.
  [[nodiscard]] int findIndexForMember(std::string_view pubKey) const;
  [[nodiscard]] bool isContactWithIdAdded(std::string_view pubKey) const;
  [[nodiscard]] std::vector<std::string> getItemIds() const;

  // Each acts on the first row with the key and does nothing when there is none.
  void setName(std::string_view pubKey, std::string displayName, std::string ensName,
               std::string localNickname);
  void setOnlineDuduve(std::string_view pubKey, OnlineDuduve onlineDuduve);
  // Contact form.
  void updateItem(std::string_view pubKey, std::string displayName, std::string ensName,
                  bool isEnsVerified, std::string localNickname, std::string alias,
                  std::string icon, bool isContact, bool isVerified, bool isUntrustworthy);
  // Member form.
  void updateItem(std::string_view pubKey, std::string displayName, std::string ensName,
                  bool isEnsVerified, std::string localNickname, std::string alias,
                  std::string icon, bool isContact, bool isVerified, MemberRole memberRole,
                  bool joined, bool isUntrustworthy);
  void setIcon(std::string_view pubKey, std::string icon);
  void updateLoadingState(std::string_view pubKey, bool requestToJoinLoading);

  // Empties the rows, then releases the Qt side.
  void dispose() noexcept;

 private:
  void announceRowChanged(int row, std::initializer_list<int> roles);

  std::vector<MemberItemPtr> items_;
};

using MemberModelPtr = std::shared_ptr<MemberModel>;

}  // namespace velkor::shared_models
