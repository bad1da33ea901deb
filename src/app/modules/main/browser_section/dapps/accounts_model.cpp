/*
 * Serves a flat list of wallet accounts to QML. bridgedType() describes the signals, slots and
 * count property, while roles() maps each role name to a field of the record. Rows enter one at a
 * time through addItem() and leave together through clear(); both change items_ between begin and
 * end calls, so attached views stay in step with it.
 */
#include "app/modules/main/browser_section/dapps/accounts_model.h"

#include <algorithm>

namespace velkor::browser_section {

const qml::BridgedType<DappAccountsModel>& DappAccountsModel::bridgedType() {
  using B = qml::BridgedType<DappAccountsModel>;
  using M = DappAccountsModel;
  static const B type{"AccountsModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kModelChanged), B::signal(kCountChanged)},
                      {B::slot("getCount", &M::getCount), B::slot("clear", &M::clear)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<DappAccountsModel> DappAccountsModel::newAccountsModel() {
  return qml::makeBridged<DappAccountsModel>();
}

int DappAccountsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<wallet_account::WalletAccountDto> DappAccountsModel::roles() {
  using Account = wallet_account::WalletAccountDto;
  static constexpr auto kRoles = qml::makeRoles<Account>({
      {Name, "name", qml::read<&Account::name>},
      {Address, "address", qml::read<&Account::address>},
      {ColorId, "colorId", qml::read<&Account::colorId>},
      {Emoji, "emoji", qml::read<&Account::emoji>},
  });
  return kRoles;
}

void DappAccountsModel::addItem(const wallet_account::WalletAccountDtoPtr& account) {
  // The pointers are compared, not the fields, so two separate records with the same address would
  // both become rows.
  if (std::find(items_.begin(), items_.end(), account) != items_.end()) return;
  const int row = getCount();
  // The new row goes last, so its index is the count before the push: with two rows present, first
  // and last are both 2.
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(account);
  endInsertRows();
  emitSignal(kModelChanged);
  emitSignal(kCountChanged);
}

void DappAccountsModel::clear() {
  beginResetModel();
  items_.clear();
  endResetModel();
  emitSignal(kCountChanged);
}

void DappAccountsModel::dispose() noexcept {
  // Unlike clear(), this announces no reset, as the model itself is being torn down.
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::browser_section
