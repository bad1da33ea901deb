#pragma once

#include <string>
#include <vector>

#include "app/modules/main/profile_section/wallet/accounts/io_interface.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::profile_section::wallet_accounts {

// The accounts sub-page's road to the wallet account service. Holds the
// service without owning it; every call blocks until the service returns.
class WalletSettingsAccountsController {
 public:
  WalletSettingsAccountsController(WalletSettingsAccountsInterface& delegate,
                                   wallet_account::WalletAccountService& service)
      : delegate_(delegate), walletAccountService_(service) {}

  // Nothing to subscribe: the sub-page module hears the account events.
  void init() {}

  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  [[nodiscard]] bool isMondrelAccount(const wallet_account::WalletAccountDtoPtr& account) const;
  void updateAccount(const std::string& address, const std::string& accountName,
                     const std::string& colorId, const std::string& emoji);
  void deleteAccount(const std::string& address);

 private:
  WalletSettingsAccountsInterface& delegate_;
  wallet_account::WalletAccountService& walletAccountService_;
};

}  // namespace velkor::profile_section::wallet_accounts
