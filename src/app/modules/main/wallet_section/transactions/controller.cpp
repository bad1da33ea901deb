/*
 * Turns service events into calls on the history module and passes the module's questions on to
 * the services. `init` makes the subscriptions; each handler reshapes its event's payload into the
 * delegate's arguments, chiefly to keep the fetching state of each address right. The other
 * methods hold no data of their own: they ask a service at each call, and a few filter the answer
 * or fill in a default.
 */
#include "app/modules/main/wallet_section/transactions/controller.h"

#include "app/modules/main/wallet_section/transactions/transactions_utils.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/service.h"

namespace velkor::wallet_section {

TransactionsController::TransactionsController(
    TransactionsInterface& delegate, core::EventEmitter& events,
    transaction::TransactionService& transactionService,
    wallet_account::WalletAccountService& walletAccountService,
    network::NetworkService& networkService, currency::CurrencyService& currencyService)
    : delegate_(delegate),
      events_(events),
      transactionService_(transactionService),
      walletAccountService_(walletAccountService),
      networkService_(networkService),
      currencyService_(currencyService) {}

// The handlers capture `this`, so they must not outlive the controller; `dispose` drops them.
void TransactionsController::init() {
  using namespace transaction;
  events_.on(kEventTransactionSent, [this](const TransactionSentArgs& sent) {
    delegate_.transactionWasSent(sent.result);
  });
  // Both events mean that rows are still on their way: even when history is ready the addresses
  // stay marked as fetching, until an event below clears them.
  for (const auto name : {kEventHistoryFetching, kEventHistoryReady}) {
    events_.on(name, [this](const HistoryArgs& history) {
      delegate_.setHistoryFetchState(history.addresses, true);
    });
  }
  // This event brings no addresses, so the state is cleared for every wallet account known when it
  // fires.
  events_.on(kEventHistoryNonArchivalNode, [this] {
    delegate_.setHistoryFetchState(walletAddresses(), false);
    delegate_.setIsNonArchivalNode(true);
  });
  // As above for all accounts, but the extra false also says that there is no more history to
  // fetch.
  events_.on(kEventHistoryError,
             [this] { delegate_.setHistoryFetchState(walletAddresses(), false, false); });
  events_.on(kEventTransactionsLoaded, [this](const TransactionsLoadedArgs& page) {
    // The address is wrapped in a list to reach the overload that takes only the fetching flag.
    // Fetching ends before the rows are handed over.
    delegate_.setHistoryFetchState(std::vector<std::string>{page.address}, false);
    delegate_.setTrxHistoryResult(page.transactions, page.collectibles, page.address,
                                  page.wasFetchMore);
  });
  events_.on(kEventTransactionsLoadingCompleteForAllNetworks,
             [this](const TransactionsLoadedArgs& page) {
               // Given a single address, the overload takes its flags in another order: all loaded
               // first, then fetching. Swapping them would still compile.
               delegate_.setHistoryFetchState(page.address, page.allTxLoaded, false);
             });
  events_.on(kEventTransfersArrived, [this](const TransactionsLoadedArgs& arrived) {
    delegate_.transfersArrived(arrived.transactions, arrived.address);
  });
  // Enabling or disabling a network changes which chains count, so the shown history is asked to
  // refresh.
  events_.on(wallet_account::kEventNetworkEnabledUpdated,
             [this] { delegate_.refreshTransactions(); });
}

// Asks the service each time, so accounts added after `init` are included.
std::vector<std::string> TransactionsController::walletAddresses() const {
  std::vector<std::string> addresses;
  for (const auto& account : getWalletAccounts()) addresses.push_back(account->address);
  return addresses;
}

std::vector<wallet_account::WalletAccountDtoPtr> TransactionsController::getWalletAccounts() const {
  return walletAccountService_.getWalletAccounts();
}

wallet_account::WalletAccountDtoPtr TransactionsController::getWalletAccountByAddress(
    const std::string& address) const {
  return walletAccountService_.getAccountByAddress(address);
}

std::string TransactionsController::findTokenSymbolByAddress(const std::string& address) const {
  return walletAccountService_.findTokenSymbolByAddress(address);
}

currency::CurrencyFormatDto TransactionsController::getCurrencyFormat(
    const std::string& symbol) const {
  return currencyService_.getCurrencyFormat(symbol);
}

std::int64_t TransactionsController::getTokenDecimals(const std::string& symbol) const {
  // The default applies only when the lookup finds nothing: a known token with 0 decimals keeps 0,
  // and one with 6 keeps 6.
  return currencyService_.findTokenDecimals(symbol).value_or(transactions_utils::kEtherDecimals);
}

// Keeps the service's order and skips null entries; with no network enabled the list is empty.
std::vector<std::int64_t> TransactionsController::getEnabledChainIds() const {
  std::vector<std::int64_t> ids;
  for (const auto& network : networkService_.getNetworks()) {
    if (network && network->enabled) ids.push_back(network->chainId);
  }
  return ids;
}

// No network for chat or browser answers chain 0.
std::int64_t TransactionsController::getChainIdForChat() const {
  const auto network = networkService_.getNetworkForChat();
  return network ? network->chainId : 0;
}

std::int64_t TransactionsController::getChainIdForBrowser() const {
  const auto network = networkService_.getNetworkForBrowser();
  return network ? network->chainId : 0;
}

TransactionsInterface::Transactions TransactionsController::getPendingTransactions() const {
  return transactionService_.getPendingTransactions();
}

TransactionsInterface::Transactions TransactionsController::watchPendingTransactions() const {
  return transactionService_.watchPendingTransactions();
}

TransactionsInterface::Transactions TransactionsController::getAllTransactions(
    const std::string& address) const {
  return transactionService_.getAllTransactions(address);
}

// Returns no rows: a loaded page reaches the delegate through the `kEventTransactionsLoaded`
// handler set up in `init`.
void TransactionsController::loadTransactions(const std::string& address,
                                              const codecs::UInt256& toBlock, std::int64_t limit,
                                              bool loadMore) {
  transactionService_.loadTransactions(address, toBlock, limit, loadMore);
}

std::string TransactionsController::getLatestBlockNumber(std::int64_t chainId) const {
  return transactionService_.getLatestBlockNumber(chainId);
}

}  // namespace velkor::wallet_section
