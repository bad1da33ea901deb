/*
 * Passes the asset module's questions on to the account, network and currency services and returns
 * their answers without keeping any of them. Each call asks the service again, so a changed
 * currency or network list shows up at the next call. The services are held by reference and must
 * outlive the controller.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app_service/service/currency/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::token {
// A forward declaration is enough here because only a reference is held; calling the service would
// need its full header.
class TokenService;
}

namespace velkor::wallet_section {

class AssetsInterface;

// The asset list's reads of the wallet services; no state.
class AssetsController {
 public:
  AssetsController(AssetsInterface& delegate, wallet_account::WalletAccountService& accounts,
                   network::NetworkService& network, token::TokenService& tokens,
                   currency::CurrencyService& currency)
      : delegate_(delegate),
        walletAccountService_(accounts),
        networkService_(network),
        tokenService_(tokens),
        currencyService_(currency) {}

  // Does nothing, since there are no events to subscribe to. The module still calls it while
  // loading, before the view loads.
  void init() {}
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccountsByAddresses(
      const std::vector<std::string>& addresses) const {
    return walletAccountService_.getAccountsByAddresses(addresses);
  }
  [[nodiscard]] std::vector<wallet_account::WalletTokenDto> getWalletTokensByAddresses(
      const std::vector<std::string>& addresses) const {
    return walletAccountService_.getTokensByAddresses(addresses);
  }
  // Lists the ids in the order the service gives its networks, without filtering or removing
  // duplicates. Each entry is dereferenced, so the list must hold no null networks.
  [[nodiscard]] std::vector<std::int64_t> getChainIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& network : networkService_.getNetworks()) ids.push_back(network->chainId);
    return ids;
  }
  [[nodiscard]] std::string getCurrentCurrency() const {
    return walletAccountService_.getCurrency();
  }
  // Takes any symbol the currency service knows: the module asks once for the display currency and
  // once more for each token.
  [[nodiscard]] currency::CurrencyFormatDto getCurrencyFormat(const std::string& symbol) const {
    return currencyService_.getCurrencyFormat(symbol);
  }

 private:
  [[maybe_unused]] AssetsInterface& delegate_;
  wallet_account::WalletAccountService& walletAccountService_;
  network::NetworkService& networkService_;
  [[maybe_unused]] token::TokenService& tokenService_;
  currency::CurrencyService& currencyService_;
};

}  // namespace velkor::wallet_section
