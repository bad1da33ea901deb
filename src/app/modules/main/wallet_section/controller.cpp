/*
 * Answers the wallet section's questions by asking the settings, account, currency and network
 * services on each call. Nothing is cached, so a changed currency or account list shows up in the
 * next call. Amounts are paired with a currency format before they are returned, and the currency
 * list is returned as JSON text.
 */
#include "app/modules/main/wallet_section/controller.h"

#include <nlohmann/json.hpp>

#include "app/modules/shared/wallet_utils.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::wallet_section {

// Only references are stored, so the services and the delegate must outlive this controller.
WalletSectionController::WalletSectionController(
    WalletSectionInterface& delegate, settings::SettingsService& settings,
    wallet_account::WalletAccountService& walletAccounts, currency::CurrencyService& currency,
    network::NetworkService& network)
    : delegate_(delegate),
      settingsService_(settings),
      walletAccountService_(walletAccounts),
      currencyService_(currency),
      networkService_(network) {}

std::string WalletSectionController::getCurrency() const { return settingsService_.getCurrency(); }

std::string WalletSectionController::getSigningPhrase() const {
  return settingsService_.getSigningPhrase();
}

// The stored mnemonic is the sign of a missing backup: the result is true once the settings hold
// none.
bool WalletSectionController::isMnemonicBackedUp() const {
  return !settingsService_.getMnemonic().empty();
}

// The total is formatted in the user's current currency, read again on every call.
shared_models::CurrencyAmountPtr WalletSectionController::getCurrencyBalance(
    const std::vector<std::string>& addresses) const {
  const double amount = walletAccountService_.getTotalCurrencyBalance(addresses, "");
  return shared::wallet_utils::currencyAmountToItem(
      amount, currencyService_.getCurrencyFormat(getCurrency()));
}

// The format follows the given symbol and not the user's currency; the amount is not converted.
shared_models::CurrencyAmountPtr WalletSectionController::getCurrencyAmount(
    double amount, const std::string& symbol) const {
  return shared::wallet_utils::currencyAmountToItem(amount,
                                                    currencyService_.getCurrencyFormat(symbol));
}

std::string WalletSectionController::getAvailableCurrencies() const {
  // ordered_json keeps the keys in the order they are written below, where plain json would sort
  // them by name.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [code, format] : currencyService_.getDisplayCurrencies()) {
    // A list of pairs that each start with a string becomes a JSON object, as in
    // {"code":"usd","symbol":"$","displayDecimals":2}.
    list.push_back(
        {{"code", code}, {"symbol", format.symbol}, {"displayDecimals", format.displayDecimals}});
  }
  // Gives "[]" when there are no currencies. dump() throws if a string is not valid UTF-8.
  return list.dump();
}

// Keeps no copy here; getCurrency() goes back to the settings for the value.
void WalletSectionController::updateCurrency(const std::string& currency) {
  walletAccountService_.updateCurrency(currency);
}

std::vector<wallet_account::WalletAccountDtoPtr> WalletSectionController::getWalletAccounts()
    const {
  return walletAccountService_.getWalletAccounts();
}

// Keeps the order of the network service; the result is empty when no network is enabled.
std::vector<std::int64_t> WalletSectionController::getEnabledChainIds() const {
  std::vector<std::int64_t> ids;
  for (const auto& network : networkService_.getNetworks()) {
    if (network->enabled) ids.push_back(network->chainId);
  }
  return ids;
}

}  // namespace velkor::wallet_section
