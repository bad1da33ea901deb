/*
 * Declares a list model that owns its rows by value in one vector. QML reaches them through role
 * numbers, C++ through rowAt and items, and setItems is the one way to change them.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/wallet/accounts/related_account_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::wallet_accounts {

// The accounts related to one wallet settings row. GUI thread only.
class RelatedAccountsModel
    : public qml::Bridged<RelatedAccountsModel, qml::RoleListModel<RelatedAccountsModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  // Name is the user-role base plus 1, ColorId plus 2 and Emoji plus 3. A new role needs an entry
  // in roles() as well.
  enum Role : int { Name = qml::kUserRole + 1, ColorId, Emoji };

  [[nodiscard]] static const qml::BridgedType<RelatedAccountsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<RelatedAccountsModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<RelatedAccountItem> roles();
  // The pointer leads into items_, so don't keep it across setItems.
  [[nodiscard]] const RelatedAccountItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] const std::vector<RelatedAccountItem>& items() const { return items_; }
  void setItems(const std::vector<RelatedAccountItem>& items);

 private:
  std::vector<RelatedAccountItem> items_;
};

using RelatedAccountsModelPtr = std::shared_ptr<RelatedAccountsModel>;

}  // namespace velkor::profile_section::wallet_accounts
