#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/global/currency_amount.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::currency {
class CurrencyService;
}
namespace velkor::network {
class NetworkService;
}

namespace velkor::wallet_section {

class WalletSectionInterface;

// The wallet section's reads of the services: currency and its format, the
// total of a set of accounts, the wallet accounts, the enabled chains, the
// signing phrase and the mnemonic flag. Keeps no state. GUI thread only.
class WalletSectionController {
 public:
  WalletSectionController(WalletSectionInterface& delegate, settings::SettingsService& settings,
                          wallet_account::WalletAccountService& walletAccounts,
                          currency::CurrencyService& currency, network::NetworkService& network);

  void init() {}
  [[nodiscard]] std::string getCurrency() const;
  [[nodiscard]] std::string getSigningPhrase() const;
  [[nodiscard]] bool isMnemonicBackedUp() const;
  [[nodiscard]] shared_models::CurrencyAmountPtr getCurrencyBalance(
      const std::vector<std::string>& addresses) const;
  [[nodiscard]] shared_models::CurrencyAmountPtr getCurrencyAmount(double amount,
                                                                   const std::string& symbol) const;
  void updateCurrency(const std::string& currency);
  // [{"code", "symbol", "displayDecimals"}] of every display currency, by code.
  [[nodiscard]] std::string getAvailableCurrencies() const;
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  [[nodiscard]] std::vector<std::int64_t> getEnabledChainIds() const;

 private:
  WalletSectionInterface& delegate_;
  settings::SettingsService& settingsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  currency::CurrencyService& currencyService_;
  network::NetworkService& networkService_;
};

}  // namespace velkor::wallet_section
