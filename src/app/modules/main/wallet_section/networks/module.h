/*
 * Declares the module that owns the chain view and its controller and stands between them and the
 * wallet section. The view calls in through the interface to report that it has loaded and to pass
 * on a tap, and the module reports to the section in turn.
 */
#pragma once

#include <memory>

#include "app/modules/main/wallet_section/io_interface.h"
#include "app/modules/main/wallet_section/networks/controller.h"
#include "app/modules/main/wallet_section/networks/io_interface.h"
#include "app/modules/main/wallet_section/networks/view.h"

namespace velkor::wallet_section {

// The chains of the current mode and their switches. Its view is published
// as soon as the module exists. Owned by the section module; GUI thread only.
class WalletSectionNetworksModule final : public WalletSectionNetworksInterface {
 public:
  WalletSectionNetworksModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                              network::NetworkService& networkService,
                              wallet_account::WalletAccountService& walletAccountService,
                              settings::SettingsService& settingsService);
  ~WalletSectionNetworksModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // Called by the view at the end of its load. There is nothing else to wait for, so the module
  // counts as loaded right away.
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  void setNetworksState(const std::vector<std::int64_t>& chainIds, bool enable) override;
  void refreshNetworks() override;
  // Asks the controller on each call, not the view's copy of the flag, which load and
  // refreshNetworks bring up to date.
  [[nodiscard]] bool areTestNetworksEnabled() const {
    return controller_->areTestNetworksEnabled();
  }

  [[nodiscard]] WalletSectionNetworksView& view() const { return *view_; }

 private:
  void checkIfModuleDidLoad();

  // Borrowed; it must outlive the module.
  WalletSectionInterface& delegate_;
  std::shared_ptr<WalletSectionNetworksView> view_;
  qml::QVariant viewVariant_;
  // Declared after the view, so it is destroyed before the view is released.
  std::unique_ptr<WalletSectionNetworksController> controller_;
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
