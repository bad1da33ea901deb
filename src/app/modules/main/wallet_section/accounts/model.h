/*
 * Declares a flat, read-only list model whose rows are shared pointers to account items. The role
 * list base asks roles() how to read a row and rowAt() for the row itself, so both must describe
 * the same item type.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/accounts/wallet_section_accounts_item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// The wallet's accounts, replaced whole at each selection. Owned by the
// accounts view; GUI thread only.
class WalletSectionAccountsModel
    : public qml::Bridged<WalletSectionAccountsModel,
                          qml::RoleListModel<WalletSectionAccountsModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kItemChanged = "itemChanged";
  enum Role : int {
    // Numbering starts just above kUserRole to stay clear of Qt's built-in roles and runs on
    // without gaps: Address is kUserRole + 2 and AssetsLoading is kUserRole + 11. Adding a role in
    // the middle shifts the ones after it.
    Name = qml::kUserRole + 1,
    Address,
    Path,
    ColorId,
    WalletType,
    CurrencyBalance,
    Emoji,
    KeyUid,
    CreatedAt,
    MondrelAccount,
    AssetsLoading,
  };

  [[nodiscard]] static const qml::BridgedType<WalletSectionAccountsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<WalletSectionAccountsModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<WalletSectionAccountsItem> roles();
  [[nodiscard]] const WalletSectionAccountsItem* rowAt(int row) const {
    return qml::rowIn(items_, row);
  }

  void setItems(std::vector<WalletSectionAccountsItemPtr> items);
  // The reference shows the live vector, so its contents change at the next setItems; copy the
  // pointers to keep rows for longer.
  [[nodiscard]] const std::vector<WalletSectionAccountsItemPtr>& items() const { return items_; }
  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] std::string getNameByAddress(const std::string& address) const;
  [[nodiscard]] std::string getEmojiByAddress(const std::string& address) const;
  [[nodiscard]] std::string getColorByAddress(const std::string& address) const;
  void dispose() noexcept;

 private:
  // Private so that the raw pointer stays inside the class, where the lookups copy the text out at
  // once.
  [[nodiscard]] const WalletSectionAccountsItem* find(const std::string& address) const;

  std::vector<WalletSectionAccountsItemPtr> items_;
};

}  // namespace velkor::wallet_section
