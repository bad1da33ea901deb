/*
 * Keeps a list of names as QML rows with a single role, in the order they were added. addItem()
 * appends and clear() empties; both touch items_ only between the matching begin and end calls,
 * then emit countChanged, the signal that tells QML to read the count property again.
 */
#include "app/modules/main/browser_section/dapps/permissions_model.h"

#include <algorithm>

namespace velkor::browser_section {

const qml::BridgedType<DappPermissionsModel>& DappPermissionsModel::bridgedType() {
  using B = qml::BridgedType<DappPermissionsModel>;
  using M = DappPermissionsModel;
  static const B type{"PermissionsModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kModelChanged), B::signal(kCountChanged)},
                      {B::slot("getCount", &M::getCount), B::slot("clear", &M::clear)},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<DappPermissionsModel> DappPermissionsModel::newPermissionsModel() {
  return qml::makeBridged<DappPermissionsModel>();
}

int DappPermissionsModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<std::string> DappPermissionsModel::roles() {
  // A row is the string itself, so the role reads the whole row rather than a field of it.
  static constexpr auto kRoles = qml::makeRoles<std::string>({
      {Name, "name", qml::self},
  });
  return kRoles;
}

void DappPermissionsModel::addItem(const std::string& name) {
  // Names are compared as text: adding "x", "y", "x" leaves two rows, and the third call emits no
  // signal.
  if (std::find(items_.begin(), items_.end(), name) != items_.end()) return;
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(name);
  endInsertRows();
  emitSignal(kModelChanged);
  emitSignal(kCountChanged);
}

void DappPermissionsModel::clear() {
  beginResetModel();
  items_.clear();
  endResetModel();
  emitSignal(kCountChanged);
}

void DappPermissionsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::browser_section
