#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/transactions/item.h"
#include "app/modules/shared/value_error.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::wallet_section {

using shared::unimplemented;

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

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void filterChanged(const Addresses& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const {
    unimplemented();
  }
  virtual void loadTransactions(const std::string& /*address*/, const std::string& /*toBlock*/,
                                int /*limit*/, bool /*loadMore*/) {
    unimplemented();
  }
  virtual void setTrxHistoryResult(const Transactions& /*transactions*/,
                                   const Collectibles& /*collectibles*/,
                                   const std::string& /*address*/, bool /*wasFetchMore*/) {
    unimplemented();
  }
  virtual void setHistoryFetchState(const Addresses& /*addresses*/, bool /*isFetching*/) {
    unimplemented();
  }
  virtual void setHistoryFetchState(const Addresses& /*addresses*/, bool /*isFetching*/,
                                    bool /*hasMore*/) {
    unimplemented();
  }
  virtual void setHistoryFetchState(const std::string& /*address*/, bool /*allTxLoaded*/,
                                    bool /*isFetching*/) {
    unimplemented();
  }
  virtual void setIsNonArchivalNode(bool /*value*/) { unimplemented(); }
  virtual void transactionWasSent(const std::string& /*result*/) { unimplemented(); }
  // Transfers into the account that came with the backend's news, each once.
  virtual void transfersArrived(const Transactions& /*transactions*/,
                                const std::string& /*address*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::int64_t getChainIdForChat() const { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getChainIdForBrowser() const { unimplemented(); }
  virtual void refreshTransactions() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual std::string getLatestBlockNumber(std::int64_t /*chainId*/) const {
    unimplemented();
  }
  [[nodiscard]] virtual std::vector<TransactionsItem> transactionsToItems(
      const Transactions& /*transactions*/, const Collectibles& /*collectibles*/) const {
    unimplemented();
  }
};

}  // namespace velkor::wallet_section
