/*
 * Gives the current account module one narrow set of queries over the wallet services. The module
 * asks here for an account, its currency and the chains, then builds what the view shows. The
 * controller stores references alone, so it must not outlive the services passed to it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/browser_section/current_account/io_interface.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_account {
// Forward declarations are enough for reference members and keep the service headers out of this
// one; the .cpp includes those whose methods it calls.
class WalletAccountService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::currency {
class CurrencyService;
}

namespace velkor::browser_section {

// The current account module's road to the wallet services.
class CurrentAccountController {
 public:
  CurrentAccountController(CurrentAccountInterface& delegate,
                           wallet_account::WalletAccountService& walletAccountService,
                           network::NetworkService& networkService,
                           token::TokenService& tokenService,
                           currency::CurrencyService& currencyService)
      : delegate_(delegate),
        walletAccountService_(walletAccountService),
        networkService_(networkService),
        tokenService_(tokenService),
        currencyService_(currencyService) {}

  // Nothing to subscribe: the module hears the wallet's events itself.
  void init() {}

  [[nodiscard]] std::vector<std::int64_t> getChainIds();
  // A subset of getChainIds(), in the same order, as both walk the same network list.
  [[nodiscard]] std::vector<std::int64_t> getEnabledChainIds();
  [[nodiscard]] std::string getCurrentCurrency() const;
  // Takes a currency code or a token symbol; the module asks for both kinds.
  [[nodiscard]] currency::CurrencyFormatDto getCurrencyFormat(const std::string& symbol) const;
  // A position in the wallet's account list, the same numbering getIndex() returns.
  [[nodiscard]] wallet_account::WalletAccountDtoPtr getWalletAccount(int index) const;
  [[nodiscard]] bool isMondrelAccount(const wallet_account::WalletAccountDto& account) const;
  // -1 when no account has the address (letter case aside).
  [[nodiscard]] int getIndex(const std::string& address) const;
  [[nodiscard]] std::string findTokenSymbolByAddress(const std::string& address) const;

 private:
  CurrentAccountInterface& delegate_;
  wallet_account::WalletAccountService& walletAccountService_;
  network::NetworkService& networkService_;
  [[maybe_unused]] token::TokenService& tokenService_;
  currency::CurrencyService& currencyService_;
};

}  // namespace velkor::browser_section
