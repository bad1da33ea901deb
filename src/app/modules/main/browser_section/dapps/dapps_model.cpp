/*
 * Presents dapps as a flat QML list whose rows carry a name and a shared accounts model. addItem()
 * appends and clear() empties, each inside the begin and end calls that keep attached views in
 * step with items_. rowData() gives QML a name by row index, without going through the roles.
 */
#include "app/modules/main/browser_section/dapps/dapps_model.h"

#include <algorithm>

namespace velkor::browser_section {

const qml::BridgedType<DappsModel>& DappsModel::bridgedType() {
  using B = qml::BridgedType<DappsModel>;
  using M = DappsModel;
  static const B type{
      "DappsModel",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kModelChanged), B::signal(kCountChanged)},
      {B::slot("getCount", &M::getCount), B::slot("rowData", &M::rowData, {"index", "column"})},
      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<DappsModel> DappsModel::newDappsModel() { return qml::makeBridged<DappsModel>(); }

int DappsModel::rowCount(const qml::QModelIndex& parent) const {
  // A valid parent is an existing row, and rows of a flat list have no children.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<DappsItem> DappsModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<DappsItem>({
      {Name, "name", qml::read<&DappsItem::name>},
      {Accounts, "accounts", qml::read<&DappsItem::accounts>},
  });
  return kRoles;
}

std::string DappsModel::rowData(int index, const std::string& column) const {
  // With two rows, index 1 and "name" give the second name; index -1 or 2, or another column,
  // gives an empty string.
  if (index < 0 || index >= getCount() || column != "name") return {};
  return items_[static_cast<std::size_t>(index)].name;
}

void DappsModel::addItem(const DappsItem& item) {
  // Equality covers the name and both model pointers, so items with the same name but separately
  // built models are both accepted. DappsModule::fetchDapps() therefore merges by name beforehand.
  if (std::find(items_.begin(), items_.end(), item) != items_.end()) return;
  const int row = getCount();
  beginInsertRows(qml::QModelIndex(), row, row);
  items_.push_back(item);
  endInsertRows();
  emitSignal(kModelChanged);
  emitSignal(kCountChanged);
}

// Dropped rows take their accounts and permissions models with them once no
// copy holds them; a model still held by QML stays valid until then.
void DappsModel::clear() {
  beginResetModel();
  items_.clear();
  endResetModel();
  emitSignal(kCountChanged);
}

void DappsModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::browser_section
