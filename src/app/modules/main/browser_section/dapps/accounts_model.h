#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "codecs/wallet/wallet_account_dto.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::browser_section {

// The wallet accounts one dapp was granted for. Rows are the wallet account
// service's own records, so a row shows the account as it is now. Owned by
// its dapp row; GUI thread only.
class DappAccountsModel
    : public qml::Bridged<DappAccountsModel, qml::RoleListModel<DappAccountsModel>> {
 public:
  enum Role : int { Name = qml::kUserRole + 1, Address, ColorId, Emoji };
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kCountChanged = "countChanged";

  [[nodiscard]] static const qml::BridgedType<DappAccountsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<DappAccountsModel> newAccountsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<wallet_account::WalletAccountDto> roles();
  [[nodiscard]] const wallet_account::WalletAccountDto* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  // Ignored when this very record is already a row.
  void addItem(const wallet_account::WalletAccountDtoPtr& account);
  void clear();
  void dispose() noexcept;

 private:
  std::vector<wallet_account::WalletAccountDtoPtr> items_;
};

}  // namespace velkor::browser_section
