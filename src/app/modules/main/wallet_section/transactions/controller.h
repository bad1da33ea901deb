/*
 * Stands between the history module and the application services, so that the module needs neither
 * their headers nor the event names. A controller is constructed first, starts listening with
 * `init` and stops with `dispose`; in between, events flow to the delegate while the delegate's
 * queries flow to the services. It owns its subscriptions and nothing else it refers to.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/transactions/io_interface.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "codecs/uint256.h"

namespace velkor::transaction {
// A forward declaration is enough here and below, because the class holds these services only by
// reference.
class TransactionService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::currency {
class CurrencyService;
}

namespace velkor::wallet_section {

// The history module's road to the services and its eight subscriptions,
// which `dispose` drops so that no event reaches a deleted view.
class TransactionsController {
 public:
  TransactionsController(TransactionsInterface& delegate, core::EventEmitter& events,
                         transaction::TransactionService& transactionService,
                         wallet_account::WalletAccountService& walletAccountService,
                         network::NetworkService& networkService,
                         currency::CurrencyService& currencyService);

  // Nothing is subscribed before this call, so events fired earlier are missed.
  void init();
  // Drops the subscriptions only; the query methods still work afterwards, as long as the services
  // live.
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  [[nodiscard]] wallet_account::WalletAccountDtoPtr getWalletAccountByAddress(
      const std::string& address) const;
  [[nodiscard]] std::string findTokenSymbolByAddress(const std::string& address) const;
  [[nodiscard]] currency::CurrencyFormatDto getCurrencyFormat(const std::string& symbol) const;
  // 18 for a symbol the token lists do not know (the native coin).
  [[nodiscard]] std::int64_t getTokenDecimals(const std::string& symbol) const;
  [[nodiscard]] std::vector<std::int64_t> getEnabledChainIds() const;
  [[nodiscard]] std::int64_t getChainIdForChat() const;
  [[nodiscard]] std::int64_t getChainIdForBrowser() const;
  [[nodiscard]] TransactionsInterface::Transactions getPendingTransactions() const;
  [[nodiscard]] TransactionsInterface::Transactions watchPendingTransactions() const;
  [[nodiscard]] TransactionsInterface::Transactions getAllTransactions(
      const std::string& address) const;
  void loadTransactions(const std::string& address, const codecs::UInt256& toBlock,
                        std::int64_t limit, bool loadMore);
  [[nodiscard]] std::string getLatestBlockNumber(std::int64_t chainId) const;

 private:
  // For the events that carry no addresses and so concern all accounts.
  [[nodiscard]] std::vector<std::string> walletAddresses() const;

  // Not owned: the delegate and the four services must outlive the controller.
  TransactionsInterface& delegate_;
  // Subscriptions go through this member rather than the emitter passed in, which lets `dispose`
  // drop them in one call.
  core::UniqueUUIDEventEmitter events_;
  transaction::TransactionService& transactionService_;
  wallet_account::WalletAccountService& walletAccountService_;
  network::NetworkService& networkService_;
  currency::CurrencyService& currencyService_;
};

}  // namespace velkor::wallet_section
