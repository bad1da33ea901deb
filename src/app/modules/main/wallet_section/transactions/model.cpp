#include "app/modules/main/wallet_section/transactions/model.h"

#include <set>
#include <utility>

#include "codecs/uint256.h"

namespace velkor::wallet_section {

namespace {

void setAmount(qml::QVariant& result, const TransactionsItem::AmountPtr& amount) {
  if (amount) result.assign(qml::QVariant(*amount));
}

}  // namespace

const qml::BridgedType<TransactionsModel>& TransactionsModel::bridgedType() {
  using B = qml::BridgedType<TransactionsModel>;
  using M = TransactionsModel;
  using T = qml::QMetaType;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged), B::signal(kHasMoreChanged)},
      {B::slot("getCount", &M::getCount), B::slot("getLastTxBlockNumber", &M::getLastTxBlockNumber),
       B::slot("getHasMore", &M::getHasMore), B::slot("setHasMore", &M::setHasMore, {"hasMore"})},
      {B::property("count", T::Int, "getCount", {}, kCountChanged),
       B::property("hasMore", T::Bool, "getHasMore", "setHasMore", kHasMoreChanged)}};
  return type;
}

std::shared_ptr<TransactionsModel> TransactionsModel::newModel() {
  return qml::makeBridged<TransactionsModel>();
}

int TransactionsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

void TransactionsModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const TransactionsItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Id:
      result.setStringVal(item.getId());
      break;
    case Type:
      result.setStringVal(item.getType());
      break;
    case Address:
      result.setStringVal(item.getAddress());
      break;
    case BlockNumber:
      result.setStringVal(item.getBlockNumber());
      break;
    case BlockHash:
      result.setStringVal(item.getBlockHash());
      break;
    case Timestamp:
      result.setIntVal(item.getTimestamp());
      break;
    case GasPrice:
      setAmount(result, item.getGasPrice());
      break;
    case GasLimit:
      result.setIntVal(item.getGasLimit());
      break;
    case GasUsed:
      result.setIntVal(item.getGasUsed());
      break;
    case Nonce:
      result.setStringVal(item.getNonce());
      break;
    case TxDuduve:
      result.setStringVal(item.getTxDuduve());
      break;
    case From:
      result.setStringVal(item.getfrom());
      break;
    case To:
      result.setStringVal(item.getTo());
      break;
    case Contract:
      result.setStringVal(item.getContract());
      break;
    case ChainId:
      result.setIntVal(item.getChainId());
      break;
    case MaxFeePerGas:
      setAmount(result, item.getMaxFeePerGas());
      break;
    case MaxPriorityFeePerGas:
      setAmount(result, item.getMaxPriorityFeePerGas());
      break;
    case Input:
      result.setStringVal(item.getInput());
      break;
    case TxHash:
      result.setStringVal(item.getTxHash());
      break;
    case MultiTransactionID:
      result.setIntVal(item.getMultiTransactionID());
      break;
    case IsTimeStamp:
      result.setBoolVal(item.getIsTimeStamp());
      break;
    case IsNFT:
      result.setBoolVal(item.getIsNFT());
      break;
    case BaseGasFees:
      setAmount(result, item.getBaseGasFees());
      break;
    case TotalFees:
      setAmount(result, item.getTotalFees());
      break;
    case MaxTotalFees:
      setAmount(result, item.getMaxTotalFees());
      break;
    case LoadingTransaction:
      result.setBoolVal(item.getLoadingTransaction());
      break;
    case Value:
      setAmount(result, item.getValue());
      break;
    case Symbol:
      result.setStringVal(item.getSymbol());
      break;
    case TokenID:
      result.setStringVal(codecs::toDecimal(item.getTokenID()));
      break;
    case NftName:
      result.setStringVal(item.getNFTName());
      break;
    case NftImageUrl:
      result.setStringVal(item.getNFTImageURL());
      break;
    default:
      break;
  }
}

// The numbers are those QML has always used; `loadingTransaction`, `value`
// and `symbol` sit after `maxTotalFees` in it.
qml::RoleNames TransactionsModel::roleNames() const {
  return {{Id, "id"},
          {Type, "type"},
          {Address, "address"},
          {BlockNumber, "blockNumber"},
          {BlockHash, "blockHash"},
          {Timestamp, "timestamp"},
          {GasPrice, "gasPrice"},
          {GasLimit, "gasLimit"},
          {GasUsed, "gasUsed"},
          {Nonce, "nonce"},
          {TxDuduve, "txDuduve"},
          {Value, "value"},
          {From, "from"},
          {To, "to"},
          {Contract, "contract"},
          {ChainId, "chainId"},
          {MaxFeePerGas, "maxFeePerGas"},
          {MaxPriorityFeePerGas, "maxPriorityFeePerGas"},
          {Input, "input"},
          {TxHash, "txHash"},
          {MultiTransactionID, "multiTransactionID"},
          {IsTimeStamp, "isTimeStamp"},
          {IsNFT, "isNFT"},
          {BaseGasFees, "baseGasFees"},
          {TotalFees, "totalFees"},
          {MaxTotalFees, "maxTotalFees"},
          {Symbol, "symbol"},
          {LoadingTransaction, "loadingTransaction"},
          {TokenID, "tokenID"},
          {NftName, "nftName"},
          {NftImageUrl, "nftImageUrl"}};
}

void TransactionsModel::setItems(std::vector<TransactionsItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

void TransactionsModel::resetItems() { setItems({}); }

void TransactionsModel::addNewTransactions(const std::vector<TransactionsItem>& items) {
  if (items.empty()) return;
  if (items_.empty()) {
    std::vector<TransactionsItem> unique;
    std::set<std::string> seen;
    for (const auto& item : items) {
      if (seen.insert(item.getTxHash()).second) unique.push_back(item);
    }
    setItems(std::move(unique));
    return;
  }
  std::set<std::string> seen;
  std::vector<TransactionsItem> appended;
  for (const auto& item : items) {
    if (!seen.insert(item.getTxHash()).second) continue;
    bool held = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].getLoadingTransaction() || items_[i].getTxHash() != item.getTxHash()) continue;
      held = true;
      // The mined row takes the place of the pending one.
      if (items_[i].isPending() && !item.isPending()) {
        items_[i] = item;
        const auto at = createIndex(static_cast<int>(i), 0);
        dataChanged(at, at, {});
      }
      break;
    }
    if (!held) appended.push_back(item);
  }
  if (!appended.empty()) {
    const int first = getCount();
    beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(appended.size()) - 1);
    items_.insert(items_.end(), appended.begin(), appended.end());
    endInsertRows();
  }
  emitSignal(kCountChanged);
}

void TransactionsModel::addPageSizeBuffer(int pageSize) {
  if (pageSize <= 0) return;
  const int first = getCount();
  beginInsertRows(qml::QModelIndex(), first, first + pageSize - 1);
  for (int i = 0; i < pageSize; ++i) items_.push_back(initLoadingItem());
  endInsertRows();
  emitSignal(kCountChanged);
}

void TransactionsModel::removePageSizeBuffer() {
  std::size_t first = 0;
  while (first < items_.size() && !items_[first].getLoadingTransaction()) ++first;
  if (first == items_.size()) return;
  beginRemoveRows(qml::QModelIndex(), static_cast<int>(first), getCount() - 1);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end());
  endRemoveRows();
  emitSignal(kCountChanged);
}

std::string TransactionsModel::getLastTxBlockNumber() const {
  return items_.empty() ? "0x0" : items_.back().getBlockNumber();
}

void TransactionsModel::setHasMore(bool hasMore) {
  hasMore_ = hasMore;
  emitSignal(kHasMoreChanged);
}

void TransactionsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
