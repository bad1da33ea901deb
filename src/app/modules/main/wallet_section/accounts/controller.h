/*
 * Passes the account module's reads and edits straight to the services, keeping no copy of what
 * they return. Each call asks the service again, so a caller that needs one consistent value
 * across many rows should read it once and reuse it.
 */
#pragma once

#include <string>
#include <vector>

#include "app_service/service/currency/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::network {
class NetworkService;
}

namespace velkor::wallet_section {

class WalletSectionAccountsInterface;

// The account list's road to the wallet account and currency services.
class WalletSectionAccountsController {
 public:
  // The arguments are stored as references and nothing is called on them here, so the module can
  // pass itself while it is still being constructed. All four must outlive the controller.
  WalletSectionAccountsController(WalletSectionAccountsInterface& delegate,
                                  wallet_account::WalletAccountService& walletAccounts,
                                  network::NetworkService& network,
                                  currency::CurrencyService& currency)
      : delegate_(delegate),
        walletAccountService_(walletAccounts),
        networkService_(network),
        currencyService_(currency) {}

  // There is nothing to start, but the module's load() calls this before it loads the view, which
  // makes it the place for work that must come first.
  void init() {}
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const {
    return walletAccountService_.getWalletAccounts();
  }
  [[nodiscard]] std::string getCurrentCurrency() const {
    return walletAccountService_.getCurrency();
  }
  [[nodiscard]] currency::CurrencyFormatDto getCurrencyFormat(const std::string& symbol) const {
    return currencyService_.getCurrencyFormat(symbol);
  }
  // The service takes a pointer; taking the address of a reference means that it gets a real
  // account from here, never null.
  [[nodiscard]] bool isMondrelAccount(const wallet_account::WalletAccountDto& account) const {
    return walletAccountService_.isMondrelAccount(&account);
  }
  void deleteAccount(const std::string& address) { walletAccountService_.deleteAccount(address); }
  void updateAccount(const std::string& address, const std::string& accountName,
                     const std::string& colorId, const std::string& emoji) {
    walletAccountService_.updateWalletAccount(address, accountName, colorId, emoji);
  }

 private:
  [[maybe_unused]] WalletSectionAccountsInterface& delegate_;
  wallet_account::WalletAccountService& walletAccountService_;
  [[maybe_unused]] network::NetworkService& networkService_;
  currency::CurrencyService& currencyService_;
};

}  // namespace velkor::wallet_section
