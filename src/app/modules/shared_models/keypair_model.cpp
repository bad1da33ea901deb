/*
 * Presents shared keypair items to QML as a flat list with one role, which yields the item itself.
 * The contents are replaced as a whole inside a model reset, and the count is announced once the
 * reset has ended, so a handler reading it sees the new rows.
 */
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

qml::RoleTable<KeyPairItem> KeyPairModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<KeyPairItem>({
      {KeyPair, "keyPair", qml::self},
  });
  return kRoles;
}

void KeyPairModel::setItems(const std::vector<KeyPairItemPtr>& items) {
  beginResetModel();
  // Copies pointers, not items: the caller's records and the rows stay the same objects.
  items_ = items;
  endResetModel();
  countChanged();
}

KeyPairItemPtr KeyPairModel::findItemByKeyUid(const std::string& keyUid) const {
  for (const auto& item : items_) {
    // Null entries are passed over: with {null, A, B} and B's uid, the loop skips row 0, rejects A
    // and returns B.
    if (item && item->getKeyUid() == keyUid) return item;
  }
  return nullptr;
}

}  // namespace velkor::shared_models
