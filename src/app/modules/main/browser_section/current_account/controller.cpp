/*
 * Answers the current account module's questions by asking the network, wallet account and
 * currency services afresh on each call. Nothing is cached here, so an answer reflects what the
 * service holds at that moment.
 */
#include "app/modules/main/browser_section/current_account/controller.h"

#include "app_service/service/currency/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::browser_section {

// Null entries are skipped and disabled networks are kept. With an enabled 1, a null and a
// disabled 10, this gives {1, 10}, while getEnabledChainIds() gives {1}.
std::vector<std::int64_t> CurrentAccountController::getChainIds() {
  std::vector<std::int64_t> ids;
  for (const auto& network : networkService_.getNetworks()) {
    if (network != nullptr) ids.push_back(network->chainId);
  }
  return ids;
}

std::vector<std::int64_t> CurrentAccountController::getEnabledChainIds() {
  std::vector<std::int64_t> ids;
  for (const auto& network : networkService_.getNetworks()) {
    if (network != nullptr && network->enabled) ids.push_back(network->chainId);
  }
  return ids;
}

std::string CurrentAccountController::getCurrentCurrency() const {
  return walletAccountService_.getCurrency();
}

currency::CurrencyFormatDto CurrentAccountController::getCurrencyFormat(
    const std::string& symbol) const {
  return currencyService_.getCurrencyFormat(symbol);
}

// The result can be null, and the module checks for that before using it.
wallet_account::WalletAccountDtoPtr CurrentAccountController::getWalletAccount(int index) const {
  return walletAccountService_.getWalletAccount(index);
}

bool CurrentAccountController::isMondrelAccount(
    const wallet_account::WalletAccountDto& account) const {
  return walletAccountService_.isMondrelAccount(&account);
}

// A negative result makes the module fall back to the first account.
int CurrentAccountController::getIndex(const std::string& address) const {
  return walletAccountService_.getIndex(address);
}

std::string CurrentAccountController::findTokenSymbolByAddress(const std::string& address) const {
  return walletAccountService_.findTokenSymbolByAddress(address);
}

}  // namespace velkor::browser_section
