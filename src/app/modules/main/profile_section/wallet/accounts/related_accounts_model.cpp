#include "app/modules/main/profile_section/wallet/accounts/related_accounts_model.h"

namespace velkor::profile_section::wallet_accounts {

const qml::BridgedType<RelatedAccountsModel>& RelatedAccountsModel::bridgedType() {
  using B = qml::BridgedType<RelatedAccountsModel>;
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &RelatedAccountsModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<RelatedAccountsModel> RelatedAccountsModel::newModel() {
  return qml::makeBridged<RelatedAccountsModel>();
}

int RelatedAccountsModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children of their own.
  return parent.isValid() ? 0 : getCount();
}

void RelatedAccountsModel::data(const qml::QModelIndex& index, int role,
                                qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const RelatedAccountItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Name:
      result.setStringVal(item.name);
      break;
    case ColorId:
      result.setStringVal(item.colorId);
      break;
    case Emoji:
      result.setStringVal(item.emoji);
      break;
    default:
      break;
  }
}

qml::RoleNames RelatedAccountsModel::roleNames() const {
  return {{Name, "name"}, {ColorId, "colorId"}, {Emoji, "emoji"}};
}

void RelatedAccountsModel::setItems(const std::vector<RelatedAccountItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  emitSignal(kCountChanged);
}

}  // namespace velkor::profile_section::wallet_accounts
