#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/shared_models/token_permission_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::shared_models {

// A community's token permissions for QML, each row with its criteria and
// chats. Lookups by id act on the first row with that id. GUI thread only.
class TokenPermissionsModel
    : public qml::Bridged<TokenPermissionsModel, qml::RoleListModel<TokenPermissionsModel>> {
 public:
  enum Role : int {
    Id = qml::kUserRole + 1,
    Key,
    PermissionType,
    HoldingsListModel,
    ChannelsListModel,
    IsPrivate,
    TokenCriteriaMet,
  };
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<TokenPermissionsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<TokenPermissionsModel> newTokenPermissionsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<TokenPermissionItem> roles();
  [[nodiscard]] const TokenPermissionItem* rowAt(int row) const { return qml::rowIn(items_, row); }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }

  void setItems(const std::vector<TokenPermissionItem>& items);
  void addItem(const TokenPermissionItem& item);
  // Takes over type, criteria, chats and flags of `item` (which must have
  // its sub-models) into the row's own sub-models; no row, no change.
  void updateItem(const std::string& id, const TokenPermissionItem& item);
  [[nodiscard]] TokenPermissionItem getItemById(const std::string& id) const;
  [[nodiscard]] int findIndexById(const std::string& id) const;
  [[nodiscard]] bool belongsToChat(const std::string& permissionId,
                                   const std::string& chatId) const;
  [[nodiscard]] std::vector<TokenPermissionItem> getItems() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<TokenPermissionItem> items_;
};

}  // namespace velkor::shared_models
