#include "app/modules/shared_models/keypair_model.h"

namespace velkor::shared_models {

const qml::BridgedType<KeyPairModel>& KeyPairModel::bridgedType() {
  using B = qml::BridgedType<KeyPairModel>;
  static const B type{"KeyPairModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &KeyPairModel::getCount)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<KeyPairModel> KeyPairModel::newKeyPairModel() {
  return qml::makeBridged<KeyPairModel>();
}

int KeyPairModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children of their own.
  return parent.isValid() ? 0 : getCount();
}

void KeyPairModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  if (role != KeyPair) return;
  const auto& item = items_[static_cast<std::size_t>(index.row())];
  if (item) result.assign(qml::QVariant(*item));
}

qml::RoleNames KeyPairModel::roleNames() const { return {{KeyPair, "keyPair"}}; }

void KeyPairModel::setItems(const std::vector<KeyPairItemPtr>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  countChanged();
}

KeyPairItemPtr KeyPairModel::findItemByKeyUid(const std::string& keyUid) const {
  for (const auto& item : items_) {
    if (item && item->getKeyUid() == keyUid) return item;
  }
  return nullptr;
}

}  // namespace velkor::shared_models
