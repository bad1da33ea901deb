/*
 * Backs a QML list of accounts with a vector of shared rows that `setItems` replaces whole. QML
 * reads cells through the role table and the row count, while C++ callers look rows up by index or
 * by address. The two lookups answer a miss differently, so a caller that must tell a miss from a
 * hit by address asks `holds`.
 */
#include "app/modules/main/wallet_section/send/accounts_model.h"

#include <algorithm>

namespace velkor::wallet_section {

const qml::BridgedType<SendAccountsModel>& SendAccountsModel::bridgedType() {
  using B = qml::BridgedType<SendAccountsModel>;
  static const B type{"AccountsModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &SendAccountsModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<SendAccountsModel> SendAccountsModel::newAccountsModel() {
  return qml::makeBridged<SendAccountsModel>();
}

// A valid parent means a child level, and a flat list has none, so the count there is 0.
int SendAccountsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<AccountItem> SendAccountsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<AccountItem>({
      {Name, "name", qml::read<&AccountItem::name>},
      {Address, "address", qml::read<&AccountItem::address>},
      {ColorId, "colorId", qml::read<&AccountItem::colorId>},
      {WalletType, "walletType", qml::read<&AccountItem::walletType>},
      {Emoji, "emoji", qml::read<&AccountItem::emoji>},
      {Assets, "assets", qml::read<&AccountItem::getAssetsAsQVariant>},
      {CurrencyBalance, "currencyBalance", qml::read<&AccountItem::getCurrencyBalanceAsQVariant>},
  });
  return kRoles;
}

void SendAccountsModel::setItems(std::vector<AccountItemPtr> items) {
  // The swap stays between begin and end so that attached views drop their old indexes and read
  // again. `count` has its own signal, which the reset does not send.
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

AccountItemPtr SendAccountsModel::getItemByIndex(int index) const {
  if (index < 0 || index >= getCount()) return nullptr;
  return items_[static_cast<std::size_t>(index)];
}

// A miss looks like a hit on row 0: with rows A and B, asking for C gives A and 0.
std::pair<AccountItemPtr, int> SendAccountsModel::getItemByAddress(
    const std::string& address) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->address() == address) return {items_[i], static_cast<int>(i)};
  }
  if (items_.empty()) return {nullptr, 0};
  return {items_.front(), 0};
}

bool SendAccountsModel::holds(const std::string& address) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const AccountItemPtr& row) { return row->address() == address; });
}

void SendAccountsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
