#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/profile_section/wallet/accounts/io_interface.h"
#include "app/modules/main/profile_section/wallet/accounts/wallet_settings_accounts_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::wallet_accounts {

// "walletAccountsModule" of the settings root for QML: the accounts list and
// rename, recolour, change emoji and delete. Owned by the sub-page module;
// GUI thread only.
class WalletSettingsAccountsView : public qml::Bridged<WalletSettingsAccountsView> {
 public:
  static constexpr std::string_view kAccountsChanged = "accountsChanged";

  [[nodiscard]] static const qml::BridgedType<WalletSettingsAccountsView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] WalletSettingsAccountsInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<WalletSettingsAccountsView> newView(
      WalletSettingsAccountsInterface& delegate);

  explicit WalletSettingsAccountsView(WalletSettingsAccountsInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  void setItems(std::vector<WalletSettingsAccountsItemPtr> items) {
    accounts_->setItems(std::move(items));
  }
  void onUpdatedAccount(const WalletSettingsAccountsItem& item) {
    accounts_->onUpdatedAccount(item);
  }
  [[nodiscard]] WalletSettingsAccountsModel& model() const { return *accounts_; }

  [[nodiscard]] qml::QVariant getAccounts() const { return accountsVariant_; }

 private:
  WalletSettingsAccountsInterface& delegate_;
  std::shared_ptr<WalletSettingsAccountsModel> accounts_;
  qml::QVariant accountsVariant_;
};

}  // namespace velkor::profile_section::wallet_accounts
