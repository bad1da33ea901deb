#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/no_implementation.h"
#include "app/modules/main/wallet_section/transactions/item.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_section {

// The transaction history sub-module as the wallet section, its own view
// and controller and the activity list reach it. GUI thread only.
class TransactionsInterface {
 public:
  using Transactions = std::vector<transaction::TransactionDtoPtr>;
  using Collectibles = std::vector<collectible::CollectibleDtoPtr>;
  using Addresses = std::vector<std::string>;

  TransactionsInterface() = default;
  TransactionsInterface(const TransactionsInterface&) = delete;
  TransactionsInterface& operator=(const TransactionsInterface&) = delete;
  virtual ~TransactionsInterface() = default;

  virtual void dispose() { noImplementation(); }
  virtual void load() { noImplementation(); }
  [[nodiscard]] virtual bool isLoaded() const { noImplementation(); }
  virtual void filterChanged(const Addresses& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/) {
    noImplementation();
  }
  [[nodiscard]] virtual std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const {
    noImplementation();
  }
  virtual void loadTransactions(const std::string& /*address*/, const std::string& /*toBlock*/,
                                int /*limit*/, bool /*loadMore*/) {
    noImplementation();
  }
  virtual void setTrxHistoryResult(const Transactions& /*transactions*/,
                                   const Collectibles& /*collectibles*/,
                                   const std::string& /*address*/, bool /*wasFetchMore*/) {
    noImplementation();
  }
  virtual void setHistoryFetchState(const Addresses& /*addresses*/, bool /*isFetching*/) {
    noImplementation();
  }
  virtual void setHistoryFetchState(const Addresses& /*addresses*/, bool /*isFetching*/,
                                    bool /*hasMore*/) {
    noImplementation();
  }
  virtual void setHistoryFetchState(const std::string& /*address*/, bool /*allTxLoaded*/,
                                    bool /*isFetching*/) {
    noImplementation();
  }
  virtual void setIsNonArchivalNode(bool /*value*/) { noImplementation(); }
  virtual void transactionWasSent(const std::string& /*result*/) { noImplementation(); }
  [[nodiscard]] virtual std::int64_t getChainIdForChat() const { noImplementation(); }
  [[nodiscard]] virtual std::int64_t getChainIdForBrowser() const { noImplementation(); }
  virtual void refreshTransactions() { noImplementation(); }
  virtual void viewDidLoad() { noImplementation(); }
  [[nodiscard]] virtual std::string getLatestBlockNumber(std::int64_t /*chainId*/) const {
    noImplementation();
  }
  [[nodiscard]] virtual std::vector<TransactionsItem> transactionsToItems(
      const Transactions& /*transactions*/, const Collectibles& /*collectibles*/) const {
    noImplementation();
  }
};

}  // namespace velkor::wallet_section
