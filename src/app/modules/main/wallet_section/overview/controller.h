/*
 * Gives the header module a narrow path to the account and currency services. Calls are forwarded
 * as they are and nothing is cached, so each read returns what the service answers at that moment.
 */
#pragma once

#include <string>
#include <vector>

#include "app_service/service/currency/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::wallet_section {

// A forward declaration is enough here, as the class just stores a reference to it.
class OverviewInterface;

// The header's reads of the wallet account and currency services; no state.
class OverviewController {
 public:
  OverviewController(OverviewInterface& delegate, wallet_account::WalletAccountService& accounts,
                     currency::CurrencyService& currency)
      : delegate_(delegate), walletAccountService_(accounts), currencyService_(currency) {}

  void init() {}
  // OverviewModule shows the first account of this result in the header, so the order matters to
  // it.
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccountsByAddresses(
      const std::vector<std::string>& addresses) const {
    return walletAccountService_.getAccountsByAddresses(addresses);
  }
  [[nodiscard]] std::vector<wallet_account::WalletTokenDto> getWalletTokensByAddresses(
      const std::vector<std::string>& addresses) const {
    return walletAccountService_.getTokensByAddresses(addresses);
  }
  // Comes from the account service, not the currency service; OverviewModule then passes it to
  // getCurrencyFormat as the symbol.
  [[nodiscard]] std::string getCurrentCurrency() const {
    return walletAccountService_.getCurrency();
  }
  [[nodiscard]] currency::CurrencyFormatDto getCurrencyFormat(const std::string& symbol) const {
    return currencyService_.getCurrencyFormat(symbol);
  }

 private:
  [[maybe_unused]] OverviewInterface& delegate_;
  // Both services are borrowed and must outlive the controller.
  wallet_account::WalletAccountService& walletAccountService_;
  currency::CurrencyService& currencyService_;
};

}  // namespace velkor::wallet_section
