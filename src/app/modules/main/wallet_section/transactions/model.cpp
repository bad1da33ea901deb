/*
 * Holds one list of history rows and announces its changes to QML through the Qt list-model
 * protocol. Real rows come in through addNewTransactions, which merges by transaction hash, while
 * addPageSizeBuffer and removePageSizeBuffer put loading rows at the tail and take them off again.
 * Changes to the row count are wrapped in the matching begin and end calls, and countChanged
 * follows them, so attached views and the count property stay in step with items_. The exception
 * is dispose, which empties the list silently.
 */
#include "app/modules/main/wallet_section/transactions/model.h"

#include <set>
#include <utility>

#include "codecs/uint256.h"

namespace velkor::wallet_section {

// The description is a function-local static, built on the first call and shared by all instances
// afterwards. The quoted names are what QML binds to, so renaming one breaks QML without a compile
// error here. The count property has no setter, whereas hasMore can be written from QML.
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

// The list is flat: a valid parent means a row is being asked for its children, and it has none.
// Only the invalid root index yields the count.
int TransactionsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<TransactionsItem> TransactionsModel::roles() {
  // Each entry pairs a role number with its QML name and the getter that fills it. The token id
  // also passes through codecs::toDecimal, so delegates see decimal text for it.
  static constexpr auto kRoles = qml::makeRoles<TransactionsItem>({
      {Id, "id", qml::read<&TransactionsItem::getId>},
      {Type, "type", qml::read<&TransactionsItem::getType>},
      {Address, "address", qml::read<&TransactionsItem::getAddress>},
      {BlockNumber, "blockNumber", qml::read<&TransactionsItem::getBlockNumber>},
      {BlockHash, "blockHash", qml::read<&TransactionsItem::getBlockHash>},
      {Timestamp, "timestamp", qml::read<&TransactionsItem::getTimestamp>},
      {GasPrice, "gasPrice", qml::read<&TransactionsItem::getGasPrice>},
      {GasLimit, "gasLimit", qml::read<&TransactionsItem::getGasLimit>},
      {GasUsed, "gasUsed", qml::read<&TransactionsItem::getGasUsed>},
      {Nonce, "nonce", qml::read<&TransactionsItem::getNonce>},
      {TxDuduve, "txDuduve", qml::read<&TransactionsItem::getTxDuduve>},
      {From, "from", qml::read<&TransactionsItem::getfrom>},
      {To, "to", qml::read<&TransactionsItem::getTo>},
      {Contract, "contract", qml::read<&TransactionsItem::getContract>},
      {ChainId, "chainId", qml::read<&TransactionsItem::getChainId>},
      {MaxFeePerGas, "maxFeePerGas", qml::read<&TransactionsItem::getMaxFeePerGas>},
      {MaxPriorityFeePerGas, "maxPriorityFeePerGas",
       qml::read<&TransactionsItem::getMaxPriorityFeePerGas>},
      {Input, "input", qml::read<&TransactionsItem::getInput>},
      {TxHash, "txHash", qml::read<&TransactionsItem::getTxHash>},
      {MultiTransactionID, "multiTransactionID",
       qml::read<&TransactionsItem::getMultiTransactionID>},
      {IsTimeStamp, "isTimeStamp", qml::read<&TransactionsItem::getIsTimeStamp>},
      {IsNFT, "isNFT", qml::read<&TransactionsItem::getIsNFT>},
      {BaseGasFees, "baseGasFees", qml::read<&TransactionsItem::getBaseGasFees>},
      {TotalFees, "totalFees", qml::read<&TransactionsItem::getTotalFees>},
      {MaxTotalFees, "maxTotalFees", qml::read<&TransactionsItem::getMaxTotalFees>},
      {LoadingTransaction, "loadingTransaction",
       qml::read<&TransactionsItem::getLoadingTransaction>},
      {Value, "value", qml::read<&TransactionsItem::getValue>},
      {Symbol, "symbol", qml::read<&TransactionsItem::getSymbol>},
      {TokenID, "tokenID", qml::read<&TransactionsItem::getTokenID, &codecs::toDecimal>},
      {NftName, "nftName", qml::read<&TransactionsItem::getNFTName>},
      {NftImageUrl, "nftImageUrl", qml::read<&TransactionsItem::getNFTImageURL>},
  });
  return kRoles;
}

// The numbers are those QML has always used; `loadingTransaction`, `value`
// and `symbol` sit after `maxTotalFees` in it.

void TransactionsModel::setItems(std::vector<TransactionsItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

void TransactionsModel::resetItems() { setItems({}); }

// Merges a batch into the list by hash. Within the batch the first entry of a hash wins; against
// held rows, a known hash adds nothing, but may turn a pending row into its mined one. Example:
// with A pending and B mined in the list, a batch of A mined, B and C rewrites row 0, ignores B
// and appends C as row 2.
void TransactionsModel::addNewTransactions(const std::vector<TransactionsItem>& items) {
  if (items.empty()) return;
  // An empty list needs no comparison with held rows, so the filtered batch goes in as one reset
  // instead of a row insertion.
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
      // Placeholders are passed over before hashes are compared, so a loading row never counts as
      // a held transaction.
      if (items_[i].getLoadingTransaction() || items_[i].getTxHash() != item.getTxHash()) continue;
      held = true;
      // The mined row takes the place of the pending one.
      if (items_[i].isPending() && !item.isPending()) {
        items_[i] = item;
        const auto at = createIndex(static_cast<int>(i), 0);
        // The empty role list tells Qt that any role of the row may have changed; the row keeps
        // its position and no insertion is announced.
        dataChanged(at, at, {});
      }
      break;
    }
    if (!held) appended.push_back(item);
  }
  if (!appended.empty()) {
    const int first = getCount();
    // Both ends of the range are inclusive, hence the minus one: 20 held rows and 5 new ones
    // announce 20 to 24. An empty range is not valid for Qt, which is why the size is tested
    // first.
    beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(appended.size()) - 1);
    items_.insert(items_.end(), appended.begin(), appended.end());
    endInsertRows();
  }
  emitSignal(kCountChanged);
}

// Appends loading rows for a page that is awaited. Zero or a negative size does nothing, which the
// view relies on when it passes the size of a page that came out empty.
void TransactionsModel::addPageSizeBuffer(int pageSize) {
  if (pageSize <= 0) return;
  const int first = getCount();
  beginInsertRows(qml::QModelIndex(), first, first + pageSize - 1);
  for (int i = 0; i < pageSize; ++i) items_.push_back(initLoadingItem());
  endInsertRows();
  emitSignal(kCountChanged);
}

// Cuts the list from the first placeholder to its end, in one removal, whatever stands behind that
// placeholder. New page rows therefore have to be added after this call, not before it.
void TransactionsModel::removePageSizeBuffer() {
  std::size_t first = 0;
  while (first < items_.size() && !items_[first].getLoadingTransaction()) ++first;
  if (first == items_.size()) return;
  beginRemoveRows(qml::QModelIndex(), static_cast<int>(first), getCount() - 1);
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end());
  endRemoveRows();
  emitSignal(kCountChanged);
}

// The block of the last row is where the next page continues. An empty list answers "0x0", which
// the module's loadTransactions reads as a first page.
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
