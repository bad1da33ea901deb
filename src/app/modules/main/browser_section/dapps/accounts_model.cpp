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

void DappAccountsModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const auto& account = items_[static_cast<std::size_t>(index.row())];
  if (account == nullptr) return;
  switch (role) {
    case Name:
      result.setStringVal(account->name);
      break;
    case Address:
      result.setStringVal(account->address);
      break;
    case ColorId:
      result.setStringVal(account->colorId);
      break;
    case Emoji:
      result.setStringVal(account->emoji);
      break;
    default:
      break;
  }
}

qml::RoleNames DappAccountsModel::roleNames() const {
  return {{Name, "name"}, {Address, "address"}, {ColorId, "colorId"}, {Emoji, "emoji"}};
}

void DappAccountsModel::addItem(const wallet_account::WalletAccountDtoPtr& account) {
  if (std::find(items_.begin(), items_.end(), account) != items_.end()) return;
  const int row = getCount();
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
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::browser_section
