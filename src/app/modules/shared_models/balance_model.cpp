/*
 * Serves one token's per-chain balances to QML as a list that is replaced whole. setItems sorts
 * the rows and announces the count, roles() exposes the fields to delegates, and rowData reads the
 * same fields as text by row and column name.
 */
#include "app/modules/shared_models/balance_model.h"

#include <algorithm>

namespace velkor::shared_models {

const qml::BridgedType<BalanceModel>& BalanceModel::bridgedType() {
  using B = qml::BridgedType<BalanceModel>;
  static const B type{"BalanceModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &BalanceModel::getCount),
                       B::slot("rowData", &BalanceModel::rowData, {"index", "column"})},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<BalanceModel> BalanceModel::newModel() { return qml::makeBridged<BalanceModel>(); }

int BalanceModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children of their own.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<BalanceItem> BalanceModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<BalanceItem>({
      {ChainId, "chainId", qml::read<&BalanceItem::chainId>},
      {Address, "address", qml::read<&BalanceItem::address>},
      {Balance, "balance", qml::read<&BalanceItem::balance>},
  });
  return kRoles;
}

void BalanceModel::setItems(const std::vector<BalanceItem>& items) {
  beginResetModel();
  items_ = items;
  // Rows without an amount go last: 1, null, 5 becomes 5, 1, null. Two nulls compare as equal,
  // which keeps the ordering strict as the sort requires and leaves them in their given order.
  std::stable_sort(items_.begin(), items_.end(), [](const BalanceItem& a, const BalanceItem& b) {
    if (!a.balance || !b.balance) return a.balance != nullptr && b.balance == nullptr;
    return compareAmounts(*a.balance, *b.balance) == std::partial_ordering::greater;
  });
  endResetModel();
  // Sent after the reset has ended, so a handler reads the new count; it is sent even when the
  // number of rows is unchanged.
  countChanged();
}

std::string BalanceModel::rowData(int index, const std::string& column) const {
  // Checked before the cast below, which would turn -1 into a huge unsigned index.
  if (index < 0 || index >= getCount()) return {};
  const BalanceItem& item = items_[static_cast<std::size_t>(index)];
  if (column == "chainId") return std::to_string(item.chainId);
  if (column == "address") return item.address;
  if (column == "balance") return item.balance ? item.balance->toString() : std::string();
  return {};
}

}  // namespace velkor::shared_models
