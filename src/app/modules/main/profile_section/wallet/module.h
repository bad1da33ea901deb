/*
 * Declares the coordinator between the settings root and two sub-pages. It passes itself to both
 * as their delegate, takes in their loaded reports and gives out their QML variants. Readiness is
 * asked of the sub-pages at each report, with no counter to keep in step.
 */
#pragma once

#include <memory>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/wallet/accounts/module.h"
#include "app/modules/main/profile_section/wallet/io_interface.h"
#include "app/modules/main/profile_section/wallet/networks/module.h"

namespace velkor::profile_section::wallet_settings {

// The wallet settings page: no view of its own; owns the accounts and the
// networks sub-pages and tells the settings root each time both have loaded.
// Owned by the settings root; GUI thread only.
class WalletSettingsModule final : public WalletSettingsInterface {
 public:
  WalletSettingsModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                       wallet_account::WalletAccountService& walletAccountService,
                       settings::SettingsService& settingsService,
                       network::NetworkService& networkService);
  ~WalletSettingsModule() override;

  void dispose() override;
  void load() override;
  // Stays true once set; neither a reload nor dispose clears it.
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  // Reports are not counted: two from networks and none from accounts still leave the page
  // unloaded, because the check asks both sub-pages.
  void accountsModuleDidLoad() override { checkIfModuleDidLoad(); }
  void networksModuleDidLoad() override { checkIfModuleDidLoad(); }
  [[nodiscard]] qml::QVariant getAccountsModuleAsVariant() const override {
    return accountsModule_->getModuleAsVariant();
  }
  [[nodiscard]] qml::QVariant getNetworksModuleAsVariant() const override {
    return networksModule_->getModuleAsVariant();
  }

  // Valid for the life of this module, since dispose leaves the sub-page objects in place.
  [[nodiscard]] wallet_accounts::WalletSettingsAccountsModule& accounts() const {
    return *accountsModule_;
  }
  [[nodiscard]] wallet_networks::WalletSettingsNetworksModule& networks() const {
    return *networksModule_;
  }

 private:
  void checkIfModuleDidLoad();

  ProfileSectionInterface& delegate_;
  // Must stay declared above the sub-pages: their initialisers pass this member on, and members
  // are initialised in declaration order.
  core::EventEmitter& events_;
  bool moduleLoaded_ = false;
  std::unique_ptr<wallet_accounts::WalletSettingsAccountsModule> accountsModule_;
  std::unique_ptr<wallet_networks::WalletSettingsNetworksModule> networksModule_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::wallet_settings
