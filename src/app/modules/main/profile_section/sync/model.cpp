#include "app/modules/main/profile_section/sync/model.h"

namespace velkor::profile_section::sync {

const qml::BridgedType<SyncModel>& SyncModel::bridgedType() {
  using B = qml::BridgedType<SyncModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<SyncModel> SyncModel::newModel() { return qml::makeBridged<SyncModel>(); }

int SyncModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<SyncItem> SyncModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<SyncItem>({
      {Name, "name", qml::read<&SyncItem::name>},
      {NodeAddress, "nodeAddress", qml::read<&SyncItem::nodeAddress>},
  });
  return kRoles;
}

void SyncModel::addItems(const std::vector<SyncItem>& items) {
  if (items.empty()) return;
  const int first = static_cast<int>(items_.size());
  beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
  items_.insert(items_.end(), items.begin(), items.end());
  endInsertRows();
}

void SyncModel::addItem(const SyncItem& item) { addItems({item}); }

std::string SyncModel::getNameForNodeAddress(const std::string& nodeAddress) const {
  for (const auto& item : items_) {
    if (item.nodeAddress() == nodeAddress) return item.name();
  }
  return {};
}

}  // namespace velkor::profile_section::sync
