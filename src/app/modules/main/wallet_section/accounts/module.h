#pragma once

#include <memory>

#include "app/modules/main/wallet_section/accounts/controller.h"
#include "app/modules/main/wallet_section/accounts/io_interface.h"
#include "app/modules/main/wallet_section/accounts/view.h"
#include "app/modules/main/wallet_section/io_interface.h"

namespace velkor::core {
class EventEmitter;
}

namespace velkor::wallet_section {

// The wallet's account list: every account (watch-only ones out while they
// are hidden) with its balance over the selected chains, and the renames,
// recolours and deletions asked for from QML. Owned by the section module;
// GUI thread only.
class WalletSectionAccountsModule final : public WalletSectionAccountsInterface {
 public:
  WalletSectionAccountsModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                              wallet_account::WalletAccountService& walletAccountService,
                              network::NetworkService& networkService,
                              currency::CurrencyService& currencyService);
  ~WalletSectionAccountsModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void deleteAccount(const std::string& address) override { controller_->deleteAccount(address); }
  void filterChanged(const std::vector<std::string>& addresses,
                     const std::vector<std::int64_t>& chainIds, bool excludeWatchOnly) override;
  void updateAccount(const std::string& address, const std::string& accountName,
                     const std::string& colorId, const std::string& emoji) override {
    controller_->updateAccount(address, accountName, colorId, emoji);
  }
  void viewDidLoad() override;

  [[nodiscard]] WalletSectionAccountsView& view() const { return *view_; }

 private:
  WalletSectionInterface& delegate_;
  core::EventEmitter& events_;
  std::shared_ptr<WalletSectionAccountsView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<WalletSectionAccountsController> controller_;
  bool moduleLoaded_ = false;
  [[maybe_unused]] wallet_account::WalletAccountService& walletAccountService_;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
