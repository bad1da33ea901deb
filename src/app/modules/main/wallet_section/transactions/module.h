/*
 * Declares the class that both the view and the controller call back into, along with the parts it
 * owns. The service references pass through the constructor to the controller and are not kept
 * here, while the delegate is. The order of the members is part of the design: the variant is
 * built from the view, and destruction runs in reverse, starting with the controller.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/section_delegates.h"
#include "app/modules/main/wallet_section/transactions/controller.h"
#include "app/modules/main/wallet_section/transactions/io_interface.h"
#include "app/modules/main/wallet_section/transactions/view.h"

namespace velkor::wallet_section {

// The transaction history of every wallet account: turns the transaction
// service's pages and pending transfers into rows and feeds the view.
// Created, loaded and deleted by the wallet section; GUI thread only.
class TransactionsModule final : public TransactionsInterface {
 public:
  // The name under which QML finds the view; load and dispose must use the same one.
  static constexpr std::string_view kContextProperty = "walletSectionTransactions";

  TransactionsModule(TransactionsModuleDelegate& delegate, core::EventEmitter& events,
                     transaction::TransactionService& transactionService,
                     wallet_account::WalletAccountService& walletAccountService,
                     network::NetworkService& networkService,
                     currency::CurrencyService& currencyService);
  ~TransactionsModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // The second parameter is accepted for the interface, but the implementation does not read it.
  void filterChanged(const Addresses& addresses,
                     const std::vector<std::int64_t>& chainIds) override;
  void loadTransactions(const std::string& address, const std::string& toBlock, int limit,
                        bool loadMore) override;
  void setTrxHistoryResult(const Transactions& transactions, const Collectibles& collectibles,
                           const std::string& address, bool wasFetchMore) override;
  void setHistoryFetchState(const Addresses& addresses, bool isFetching) override;
  void setHistoryFetchState(const Addresses& addresses, bool isFetching, bool hasMore) override;
  // Mind the argument order: here the completion flag precedes isFetching and means that nothing
  // is left, while the overload for several addresses takes isFetching first and then hasMore, the
  // opposite sense. Swapped booleans would compile.
  void setHistoryFetchState(const std::string& address, bool allTxLoaded, bool isFetching) override;
  void setIsNonArchivalNode(bool value) override;
  void transactionWasSent(const std::string& result) override;
  void transfersArrived(const Transactions& transactions, const std::string& address) override;
  [[nodiscard]] std::int64_t getChainIdForChat() const override;
  [[nodiscard]] std::int64_t getChainIdForBrowser() const override;
  void refreshTransactions() override;
  void viewDidLoad() override;
  [[nodiscard]] std::string getLatestBlockNumber(std::int64_t chainId) const override;
  [[nodiscard]] std::vector<TransactionsItem> transactionsToItems(
      const Transactions& transactions, const Collectibles& collectibles) const override;

  // The reference is valid only as long as the module lives.
  [[nodiscard]] TransactionsView& view() const { return *view_; }

 private:
  void setEnabledChainIds();
  void setPendingTx(const Transactions& pending);
  [[nodiscard]] std::string getResolvedSymbol(const transaction::TransactionDto& tx) const;

  // Not owned; it has to outlive the module.
  TransactionsModuleDelegate& delegate_;
  std::shared_ptr<TransactionsView> view_;
  // Holds the view for the QML context and must stay declared after view_, from which it is
  // initialised.
  qml::QVariant viewVariant_;
  std::unique_ptr<TransactionsController> controller_;
  // Set in viewDidLoad, not in load, so it stays false while the view is still loading.
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
