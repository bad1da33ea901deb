#include "app/modules/startup/models/generated_account_model.h"

namespace velkor::startup {

const qml::BridgedType<GeneratedAccountModel>& GeneratedAccountModel::bridgedType() {
  using B = qml::BridgedType<GeneratedAccountModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<GeneratedAccountModel> GeneratedAccountModel::newModel() {
  return qml::makeBridged<GeneratedAccountModel>();
}

int GeneratedAccountModel::rowCount(const qml::QModelIndex& /*parent*/) const {
  return static_cast<int>(items_.size());
}

void GeneratedAccountModel::data(const qml::QModelIndex& index, int role,
                                 qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount(index)) return;
  const GeneratedAccountItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case AccountId:
      result.setStringVal(item.id);
      break;
    case Username:
      result.setStringVal(item.alias);
      break;
    case Address:
      result.setStringVal(item.address);
      break;
    case PubKey:
      result.setStringVal(item.pubKey);
      break;
    case KeyUid:
      result.setStringVal(item.keyUid);
      break;
    default:
      break;
  }
}

qml::RoleNames GeneratedAccountModel::roleNames() const {
  return {{AccountId, "accountId"},
          {Username, "username"},
          {Address, "address"},
          {PubKey, "pubKey"},
          {KeyUid, "keyUid"}};
}

void GeneratedAccountModel::setItems(const std::vector<GeneratedAccountItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
}

}  // namespace velkor::startup
