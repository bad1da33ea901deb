#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/modules/main/wallet_section/send/account_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// The accounts the send dialog offers (all of them, or those that can
// send). Shares its rows with the send module and the view's selections.
// Owned by the send view; GUI thread only.
class SendAccountsModel
    : public qml::Bridged<SendAccountsModel, qml::RoleListModel<SendAccountsModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";

  enum Role : int {
    Name = qml::kUserRole + 1,
    Address,
    ColorId,
    WalletType,
    Emoji,
    Assets,
    CurrencyBalance,
  };

  [[nodiscard]] static const qml::BridgedType<SendAccountsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<SendAccountsModel> newAccountsModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<AccountItem> roles();
  [[nodiscard]] const AccountItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  void setItems(std::vector<AccountItemPtr> items);
  [[nodiscard]] AccountItemPtr getItemByIndex(int index) const;
  // The first row of exactly that address; else the first row and 0.
  [[nodiscard]] std::pair<AccountItemPtr, int> getItemByAddress(const std::string& address) const;
  // Whether a row has exactly that address.
  [[nodiscard]] bool holds(const std::string& address) const;
  [[nodiscard]] const std::vector<AccountItemPtr>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<AccountItemPtr> items_;
};

using SendAccountsModelPtr = std::shared_ptr<SendAccountsModel>;

}  // namespace velkor::wallet_section
