#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/wallet/accounts/wallet_settings_accounts_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::profile_section::wallet_accounts {

// The wallet accounts as the settings list them, in the service's order.
// Rows are replaced all at once or changed in place. GUI thread only.
class WalletSettingsAccountsModel
    : public qml::Bridged<WalletSettingsAccountsModel,
                          qml::RoleListModel<WalletSettingsAccountsModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  enum Role : int {
    Name = qml::kUserRole + 1,
    Address,
    Path,
    ColorId,
    WalletType,
    Emoji,
    RelatedAccounts,
    KeyUid
  };

  [[nodiscard]] static const qml::BridgedType<WalletSettingsAccountsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<WalletSettingsAccountsModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<WalletSettingsAccountsItem> roles();
  [[nodiscard]] const WalletSettingsAccountsItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] const std::vector<WalletSettingsAccountsItemPtr>& items() const { return items_; }
  void setItems(std::vector<WalletSettingsAccountsItemPtr> items);
  // Name, colour and emoji of the row with exactly this address; no row, no change.
  void onUpdatedAccount(const WalletSettingsAccountsItem& item);

 private:
  std::vector<WalletSettingsAccountsItemPtr> items_;
};

}  // namespace velkor::profile_section::wallet_accounts
