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

qml::RoleTable<GeneratedAccountItem> GeneratedAccountModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<GeneratedAccountItem>({
      {AccountId, "accountId", qml::read<&GeneratedAccountItem::id>},
      {Username, "username", qml::read<&GeneratedAccountItem::alias>},
      {Address, "address", qml::read<&GeneratedAccountItem::address>},
      {PubKey, "pubKey", qml::read<&GeneratedAccountItem::pubKey>},
      {KeyUid, "keyUid", qml::read<&GeneratedAccountItem::keyUid>},
  });
  return kRoles;
}

void GeneratedAccountModel::setItems(const std::vector<GeneratedAccountItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
}

}  // namespace velkor::startup
