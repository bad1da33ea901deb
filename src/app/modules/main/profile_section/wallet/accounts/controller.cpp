#include "app/modules/main/profile_section/wallet/accounts/controller.h"

#include "app_service/service/wallet_account/service.h"

namespace velkor::profile_section::wallet_accounts {

std::vector<wallet_account::WalletAccountDtoPtr>
WalletSettingsAccountsController::getWalletAccounts() const {
  return walletAccountService_.getWalletAccounts();
}

bool WalletSettingsAccountsController::isMondrelAccount(
    const wallet_account::WalletAccountDtoPtr& account) const {
  return walletAccountService_.isMondrelAccount(account.get());
}

void WalletSettingsAccountsController::updateAccount(const std::string& address,
                                                     const std::string& accountName,
                                                     const std::string& colorId,
                                                     const std::string& emoji) {
  (void)walletAccountService_.updateWalletAccount(address, accountName, colorId, emoji);
}

void WalletSettingsAccountsController::deleteAccount(const std::string& address) {
  walletAccountService_.deleteAccount(address);
}

}  // namespace velkor::profile_section::wallet_accounts
