#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/transactions/io_interface.h"
#include "app/modules/main/wallet_section/transactions/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// The transaction history for QML ("walletSectionTransactions"): one list
// per address, the one shown, per-address fetching flags and the enabled
// chains that filter every arriving row. Owned by the history module; GUI
// thread only.
class TransactionsView : public qml::Bridged<TransactionsView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";
  static constexpr std::string_view kHistoryWasFetched = "historyWasFetched";
  static constexpr std::string_view kLoadingTrxHistoryChanged = "loadingTrxHistoryChanged";
  static constexpr std::string_view kIsNonArchivalNodeChanged = "isNonArchivalNodeChanged";
  static constexpr std::string_view kTransfersArrived = "transfersArrived";
  static constexpr int kFirstFetchBuffer = 20;

  [[nodiscard]] static const qml::BridgedType<TransactionsView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] TransactionsInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return "transactions-view"; }
  [[nodiscard]] static std::shared_ptr<TransactionsView> newView(TransactionsInterface& delegate);

  explicit TransactionsView(TransactionsInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;

  // QML.
  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }
  [[nodiscard]] bool isFetchingHistory(const std::string& address) const;
  [[nodiscard]] bool isHistoryFetched(const std::string& address) const;
  void loadTransactionsForAccount(const std::string& address, const std::string& toBlock, int limit,
                                  bool loadMore);
  void setModel(const std::string& address);
  [[nodiscard]] qml::QVariant getIsNonArchivalNode() const {
    return qml::QVariant(isNonArchivalNode_);
  }
  void prepareTransactionsForAddress(const std::string& address) { tempAddress_ = address; }
  [[nodiscard]] qml::QVariant getTransactions() const;

  // The module.
  void setEnabledChainIds(std::vector<std::int64_t> chainIds) {
    enabledChainIds_ = std::move(chainIds);
  }
  void resetTrxHistory();
  void setPendingTx(const std::vector<TransactionsItem>& rows);
  void setTrxHistoryResult(const std::vector<TransactionsItem>& rows, const std::string& address,
                           bool wasFetchMore);
  void switchAccount(const wallet_account::WalletAccountDto& account) { setModel(account.address); }
  void setHistoryFetchState(const std::string& address, bool allTxLoaded, bool isFetching);
  void setHistoryFetchStateForAccounts(const std::vector<std::string>& addresses, bool isFetching);
  void setHistoryFetchStateForAccounts(const std::vector<std::string>& addresses, bool isFetching,
                                       bool hasMore);
  void setIsNonArchivalNode(bool value);
  // [{address, accountName, chainId, txHash, symbol, amount, isNFT}] as JSON text.
  void transfersArrived(const std::string& arrived) {
    emitSignal(kTransfersArrived, {qml::QVariant(arrived)});
  }

  // Tests and the activity list.
  [[nodiscard]] TransactionsModel* modelOf(const std::string& address) const;
  [[nodiscard]] TransactionsModel& selectedModel() const { return *model_; }
  [[nodiscard]] bool isNonArchivalNode() const { return isNonArchivalNode_; }

 private:
  [[nodiscard]] TransactionsModel& modelCreatedWhenMissing(const std::string& address);
  [[nodiscard]] bool chainEnabled(std::int64_t chainId) const;

  TransactionsInterface& delegate_;
  std::map<std::string, TransactionsModelPtr> models_;
  TransactionsModelPtr model_;
  qml::QVariant modelVariant_;
  std::map<std::string, bool> fetchingHistoryState_;
  std::vector<std::int64_t> enabledChainIds_;
  bool isNonArchivalNode_ = false;
  std::string tempAddress_;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
