#pragma once

#include <memory>

#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/module.h"

namespace velkor::bench {

// A main module that hears nothing: a bench's wallet section reports to no
// screen.
class QuietShell final : public main_module::MainInterface {
 public:
  void walletSectionDidLoad() override {}
};

// The wallet section over a logged-in profile's services, loaded.
inline std::unique_ptr<wallet_section::WalletSectionModule> loadedWalletSection(
    QuietShell& shell, const main_module::MainModuleServices& s) {
  auto section = std::make_unique<wallet_section::WalletSectionModule>(
      shell, s.events,
      wallet_section::WalletSectionServices{
          s.tokenService, s.currencyService, s.transactionService, s.collectibleService,
          s.walletAccountService, s.settingsService, s.savedAddressService, s.networkService,
          s.accountsService, s.mondrelService, s.nodeService, s.networkConnectionService});
  section->load();
  return section;
}

}  // namespace velkor::bench
