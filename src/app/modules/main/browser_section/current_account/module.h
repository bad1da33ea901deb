#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/browser_section/current_account/controller.h"
#include "app/modules/main/browser_section/current_account/io_interface.h"
#include "app/modules/main/browser_section/current_account/view.h"
#include "app/modules/main/browser_section/io_interface.h"
#include "codecs/wallet/wallet_token_dto.h"

namespace velkor::browser_section {

// The wallet account the browser acts for, kept by its position in the
// wallet's account list: the first at start, another by address from QML,
// the first again when the shown one is deleted. Its load marks it loaded
// without telling the section. Owned by the browser section; GUI thread only.
class CurrentAccountModule final : public CurrentAccountInterface {
 public:
  CurrentAccountModule(BrowserSectionInterface& delegate, core::EventEmitter& events,
                       wallet_account::WalletAccountService& walletAccountService,
                       network::NetworkService& networkService, token::TokenService& tokenService,
                       currency::CurrencyService& currencyService);
  ~CurrentAccountModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void switchAccountByAddress(const std::string& address) override;
  [[nodiscard]] std::string findTokenSymbolByAddress(const std::string& address) override {
    return controller_->findTokenSymbolByAddress(address);
  }
  void viewDidLoad() override { moduleLoaded_ = true; }

  [[nodiscard]] CurrentAccountView& view() const { return *view_; }
  [[nodiscard]] int currentAccountIndex() const { return currentAccountIndex_; }

 private:
  void switchAccount(int accountIndex);
  void setAssets(const std::vector<wallet_account::WalletTokenDto>& tokens);

  [[maybe_unused]] BrowserSectionInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  std::shared_ptr<CurrentAccountView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<CurrentAccountController> controller_;
  bool moduleLoaded_ = false;
  int currentAccountIndex_ = 0;
  bool disposed_ = false;
};

}  // namespace velkor::browser_section
