#pragma once

#include <string>
#include <vector>

#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::profile_section::wallet_accounts {

// The accounts sub-page's road to the wallet account service. Holds the
// service without owning it; every call blocks until the service returns.
class WalletSettingsAccountsController {
 public:
  explicit WalletSettingsAccountsController(wallet_account::WalletAccountService& service)
      : walletAccountService_(service) {}

  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  [[nodiscard]] bool isMondrelAccount(const wallet_account::WalletAccountDtoPtr& account) const;
  void updateAccount(const std::string& address, const std::string& accountName,
                     const std::string& colorId, const std::string& emoji);
  void deleteAccount(const std::string& address);

 private:
  wallet_account::WalletAccountService& walletAccountService_;
};

}  // namespace velkor::profile_section::wallet_accounts
