#pragma once

#include <memory>
#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/wallet/accounts/controller.h"
#include "app/modules/main/profile_section/wallet/accounts/io_interface.h"
#include "app/modules/main/profile_section/wallet/accounts/view.h"
#include "app/modules/main/profile_section/wallet/io_interface.h"

namespace velkor::profile_section::wallet_accounts {

// The accounts sub-page of the wallet settings: rows built from the wallet
// account service in its order, rebuilt on account and smart-card events;
// a rename changes its row in place. Owned by the wallet settings page; GUI
// thread only.
class WalletSettingsAccountsModule final : public WalletSettingsAccountsInterface {
 public:
  WalletSettingsAccountsModule(wallet_settings::WalletSettingsInterface& delegate,
                               core::EventEmitter& events,
                               wallet_account::WalletAccountService& walletAccountService);
  ~WalletSettingsAccountsModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void deleteAccount(const std::string& address) override { controller_->deleteAccount(address); }
  void refreshWalletAccounts() override;
  void updateAccount(const std::string& address, const std::string& accountName,
                     const std::string& colorId, const std::string& emoji) override;
  void viewDidLoad() override;
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }

  [[nodiscard]] WalletSettingsAccountsView& view() const { return *view_; }

 private:
  // The related-accounts lists of the keypair's rows, after one of its
  // accounts changed name, colour or emoji.
  void refreshRelatedAccounts(const std::string& keyUid);
  [[nodiscard]] WalletSettingsAccountsItemPtr toItem(
      const wallet_account::WalletAccountDtoPtr& account) const;

  wallet_settings::WalletSettingsInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  std::shared_ptr<WalletSettingsAccountsView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<WalletSettingsAccountsController> controller_;
  bool moduleLoaded_ = false;
  // Held for the controller only.
  wallet_account::WalletAccountService& walletAccountService_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::wallet_accounts
