#pragma once

#include <memory>

#include "app/modules/main/profile_section/wallet/io_interface.h"
#include "app/modules/main/profile_section/wallet/networks/controller.h"
#include "app/modules/main/profile_section/wallet/networks/io_interface.h"
#include "app/modules/main/profile_section/wallet/networks/view.h"

namespace velkor::profile_section::wallet_networks {

// The networks sub-page of the wallet settings: the chains of the current
// mode and the switch between test and main networks. Every rebuild of the
// list reports the sub-page loaded again. Owned by the wallet settings page;
// GUI thread only.
class WalletSettingsNetworksModule final : public WalletSettingsNetworksInterface {
 public:
  WalletSettingsNetworksModule(wallet_settings::WalletSettingsInterface& delegate,
                               core::EventEmitter& events, network::NetworkService& networkService,
                               wallet_account::WalletAccountService& walletAccountService,
                               settings::SettingsService& settingsService);
  ~WalletSettingsNetworksModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void viewDidLoad() override;
  void refreshNetworks() override;
  void toggleTestNetworksEnabled() override;
  [[nodiscard]] bool areTestNetworksEnabled() const override {
    return controller_->areTestNetworksEnabled();
  }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }

  [[nodiscard]] WalletSettingsNetworksView& view() const { return *view_; }

 private:
  wallet_settings::WalletSettingsInterface& delegate_;
  std::shared_ptr<WalletSettingsNetworksView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<WalletSettingsNetworksController> controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::wallet_networks
