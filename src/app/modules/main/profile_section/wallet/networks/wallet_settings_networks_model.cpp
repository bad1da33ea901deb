/*
 * Presents a list of chains to QML as a flat list model. The owner hands over a complete vector
 * through setItems, which swaps the rows inside a model reset and then announces the count. QML
 * reads the rows by role, or as text through the rowData slot, and both ways go by the same four
 * column names.
 */
#include "app/modules/main/profile_section/wallet/networks/wallet_settings_networks_model.h"

namespace velkor::profile_section::wallet_networks {

const qml::BridgedType<WalletSettingsNetworksModel>& WalletSettingsNetworksModel::bridgedType() {
  using B = qml::BridgedType<WalletSettingsNetworksModel>;
  using M = WalletSettingsNetworksModel;
  // Built on the first call and shared from then on. The count property names its reader by the
  // text "getCount", under which the slot is declared, so rename both together.
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged)},
      {B::slot("getCount", &M::getCount), B::slot("rowData", &M::rowData, {"index", "column"})},
      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<WalletSettingsNetworksModel> WalletSettingsNetworksModel::newModel() {
  return qml::makeBridged<WalletSettingsNetworksModel>();
}

int WalletSettingsNetworksModel::rowCount(const qml::QModelIndex& parent) const {
  // A valid parent is a row, and rows of a flat list have no children.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<WalletSettingsNetworksItem> WalletSettingsNetworksModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<WalletSettingsNetworksItem>({
      {ChainId, "chainId", qml::read<&WalletSettingsNetworksItem::getChainId>},
      {Layer, "layer", qml::read<&WalletSettingsNetworksItem::getLayer>},
      {ChainName, "chainName", qml::read<&WalletSettingsNetworksItem::getChainName>},
      {IconUrl, "iconUrl", qml::read<&WalletSettingsNetworksItem::getIconURL>},
  });
  return kRoles;
}

void WalletSettingsNetworksModel::setItems(std::vector<WalletSettingsNetworksItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  // Sent after the reset, so a listener that reads count gets the new size; it is sent even if the
  // size is unchanged.
  emitSignal(kCountChanged);
}

std::string WalletSettingsNetworksModel::rowData(int index, const std::string& column) const {
  // With 3 rows, 0 to 2 pass, while -1 and 3 give "". The check for negatives must come before the
  // cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= getCount()) return "";
  const WalletSettingsNetworksItem& item = items_[static_cast<std::size_t>(index)];
  if (column == "chainId") return std::to_string(item.getChainId());
  if (column == "layer") return std::to_string(item.getLayer());
  if (column == "chainName") return item.getChainName();
  if (column == "iconUrl") return item.getIconURL();
  return "";
}

}  // namespace velkor::profile_section::wallet_networks
