#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/transactions/item.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// One account's transaction history, in arrival order: pages, pending
// transfers and the placeholders of a page on its way. Real rows never share
// a hash; a pending row is replaced in place by its mined row when that
// arrives. Owned by the history view; GUI thread only.
class TransactionsModel
    : public qml::Bridged<TransactionsModel, qml::RoleListModel<TransactionsModel>> {
 public:
  static constexpr std::string_view kCountChanged = "countChanged";
  static constexpr std::string_view kHasMoreChanged = "hasMoreChanged";

  enum Role : int {
    Id = qml::kUserRole + 1,
    Type,
    Address,
    BlockNumber,
    BlockHash,
    Timestamp,
    GasPrice,
    GasLimit,
    GasUsed,
    Nonce,
    TxDuduve,
    From,
    To,
    Contract,
    ChainId,
    MaxFeePerGas,
    MaxPriorityFeePerGas,
    Input,
    TxHash,
    MultiTransactionID,
    IsTimeStamp,
    IsNFT,
    BaseGasFees,
    TotalFees,
    MaxTotalFees,
    LoadingTransaction,
    Value,
    Symbol,
    TokenID,
    NftName,
    NftImageUrl,
  };

  [[nodiscard]] static const qml::BridgedType<TransactionsModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<TransactionsModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<TransactionsItem> roles();
  [[nodiscard]] const TransactionsItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  void setItems(std::vector<TransactionsItem> items);
  void resetItems();
  void addNewTransactions(const std::vector<TransactionsItem>& items);
  void addPageSizeBuffer(int pageSize);
  void removePageSizeBuffer();

  [[nodiscard]] int getCount() const { return static_cast<int>(items_.size()); }
  [[nodiscard]] std::string getLastTxBlockNumber() const;
  [[nodiscard]] bool getHasMore() const { return hasMore_; }
  void setHasMore(bool hasMore);

  [[nodiscard]] const std::vector<TransactionsItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<TransactionsItem> items_;
  bool hasMore_ = true;
};

using TransactionsModelPtr = std::shared_ptr<TransactionsModel>;

}  // namespace velkor::wallet_section
