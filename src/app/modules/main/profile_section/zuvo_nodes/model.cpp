/*
 * Implements a flat, append-only list of node addresses for QML, with one role per row. Both ways
 * of adding end in addItems, which tells attached views of the new rows.
 */
#include "app/modules/main/profile_section/zuvo_nodes/model.h"

namespace velkor::profile_section::zuvo_nodes {

const qml::BridgedType<ZuvoNodesModel>& ZuvoNodesModel::bridgedType() {
  using B = qml::BridgedType<ZuvoNodesModel>;
  static const B type{"Model", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
  return type;
}

std::shared_ptr<ZuvoNodesModel> ZuvoNodesModel::newModel() {
  return qml::makeBridged<ZuvoNodesModel>();
}

int ZuvoNodesModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<ZuvoNodesItem> ZuvoNodesModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<ZuvoNodesItem>({
      {NodeAddress, "nodeAddress", qml::read<&ZuvoNodesItem::nodeAddress>},
  });
  return kRoles;
}

void ZuvoNodesModel::addItems(const std::vector<ZuvoNodesItem>& items) {
  // An empty batch would announce a last row before the first, which is no valid range.
  if (items.empty()) return;
  const int first = static_cast<int>(items_.size());
  // The last row is inclusive: with 3 rows and 2 new ones, the range is 3 to 4. The vector may
  // change only between the begin and end calls.
  beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
  items_.insert(items_.end(), items.begin(), items.end());
  endInsertRows();
}

void ZuvoNodesModel::addItem(const ZuvoNodesItem& item) { addItems({item}); }

}  // namespace velkor::profile_section::zuvo_nodes
