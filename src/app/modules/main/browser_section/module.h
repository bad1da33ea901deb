#pragma once

#include <memory>
#include <string>

#include "app/modules/main/browser_section/bookmark/module.h"
#include "app/modules/main/browser_section/current_account/module.h"
#include "app/modules/main/browser_section/dapps/module.h"
#include "app/modules/main/browser_section/io_interface.h"
#include "app/modules/main/browser_section/provider/module.h"
#include "app/modules/main/browser_section/view.h"

namespace velkor::main_module {
class MainInterface;
}

namespace velkor::browser_section {

struct BrowserSectionServices {
  core::EventEmitter& events;
  bookmarks::BookmarksService& bookmarkService;
  settings::SettingsService& settingsService;
  network::NetworkService& networkService;
  dapp_permissions::DappPermissionsService& dappPermissionsService;
  provider::ProviderService& providerService;
  wallet_account::WalletAccountService& walletAccountService;
  token::TokenService& tokenService;
  currency::CurrencyService& currencyService;
  transaction::TransactionService& transactionService;
};

// The browser section: owns the provider bridge, the bookmarks, the dapp
// permissions and the current account, loads them (the current account
// first) and tells the main module each time a report finds all four
// loaded. Owned by the main module; GUI thread only.
class BrowserSectionModule final : public BrowserSectionInterface {
 public:
  BrowserSectionModule(main_module::MainInterface& delegate,
                       const BrowserSectionServices& services);
  ~BrowserSectionModule() override;

  void dispose() override;
  void load() override;
  void onActivated() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void bookmarkDidLoad() override { checkIfModuleDidLoad(); }
  void dappsDidLoad() override { checkIfModuleDidLoad(); }
  void providerDidLoad() override { checkIfModuleDidLoad(); }
  void viewDidLoad() override { checkIfModuleDidLoad(); }
  void openUrl(const std::string& url) override { view_->sendOpenUrlSignal(url); }

  [[nodiscard]] ProviderModule& providerModule() const { return *providerModule_; }
  [[nodiscard]] BookmarkModule& bookmarkModule() const { return *bookmarkModule_; }
  [[nodiscard]] DappsModule& dappsModule() const { return *dappsModule_; }
  [[nodiscard]] CurrentAccountModule& currentAccountModule() const {
    return *currentAccountModule_;
  }
  [[nodiscard]] BrowserSectionView& view() const { return *view_; }

 private:
  void checkIfModuleDidLoad();

  main_module::MainInterface& delegate_;
  core::EventEmitter& events_;
  // For the host-to-origin resolver the shell sets while it lives.
  dapp_permissions::DappPermissionsService& dappPermissionsService_;
  std::shared_ptr<BrowserSectionView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  std::unique_ptr<ProviderModule> providerModule_;
  std::unique_ptr<BookmarkModule> bookmarkModule_;
  std::unique_ptr<DappsModule> dappsModule_;
  std::unique_ptr<CurrentAccountModule> currentAccountModule_;
  bool disposed_ = false;
};

}  // namespace velkor::browser_section
