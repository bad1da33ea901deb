#include "app/modules/main/wallet_section/networks/model.h"

namespace velkor::wallet_section {

const qml::BridgedType<WalletSectionNetworksModel>& WalletSectionNetworksModel::bridgedType() {
  using B = qml::BridgedType<WalletSectionNetworksModel>;
  using T = qml::QMetaType;
  using M = WalletSectionNetworksModel;
  static const B type{
      "Model",
      qml::QAbstractListModel::staticMetaObject(),
      {B::signal(kCountChanged)},
      {B::slot("getCount", &M::getCount), B::slot("rowData", &M::rowData, {"index", "column"}),
       B::slot("getChainColor", &M::getChainColor, {"chainId"}),
       B::slot("getIconUrl", &M::getIconUrl, {"chainId"}),
       B::slot("getNetworkShortName", &M::getNetworkShortName, {"chainId"}),
       B::slot("getNetworkFullName", &M::getNetworkFullName, {"chainId"}),
       B::slot("getNetworkLayer", &M::getNetworkLayer, {"chainId"}),
       B::slot("getNetworkIconUrl", &M::getNetworkIconUrl, {"shortName"}),
       B::slot("getNetworkName", &M::getNetworkName, {"shortName"}),
       B::slot("getNetworkColor", &M::getNetworkColor, {"shortName"}),
       B::slot("getNetworkChainId", &M::getNetworkChainId, {"shortName"}),
       B::slot("getBlockExplorerURL", &M::getBlockExplorerURL, {"chainId"})},
      {B::property("count", T::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<WalletSectionNetworksModel> WalletSectionNetworksModel::newModel() {
  return qml::makeBridged<WalletSectionNetworksModel>();
}

int WalletSectionNetworksModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

qml::RoleTable<WalletSectionNetworksItem> WalletSectionNetworksModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<WalletSectionNetworksItem>({
      {ChainId, "chainId", qml::read<&WalletSectionNetworksItem::chainId>},
      {NativeCurrencyDecimals, "nativeCurrencyDecimals",
       qml::read<&WalletSectionNetworksItem::nativeCurrencyDecimals>},
      {Layer, "layer", qml::read<&WalletSectionNetworksItem::layer>},
      {ChainName, "chainName", qml::read<&WalletSectionNetworksItem::chainName>},
      {RpcURL, "rpcURL", qml::read<&WalletSectionNetworksItem::rpcURL>},
      {BlockExplorerURL, "blockExplorerURL",
       qml::read<&WalletSectionNetworksItem::blockExplorerURL>},
      {NativeCurrencyName, "nativeCurrencyName",
       qml::read<&WalletSectionNetworksItem::nativeCurrencyName>},
      {NativeCurrencySymbol, "nativeCurrencySymbol",
       qml::read<&WalletSectionNetworksItem::nativeCurrencySymbol>},
      {IsTest, "isTest", qml::read<&WalletSectionNetworksItem::isTest>},
      {IsEnabled, "isEnabled", qml::read<&WalletSectionNetworksItem::isEnabled>},
      {IconUrl, "iconUrl", qml::read<&WalletSectionNetworksItem::iconUrl>},
      {ChainColor, "chainColor", qml::read<&WalletSectionNetworksItem::chainColor>},
      {ShortName, "shortName", qml::read<&WalletSectionNetworksItem::shortName>},
      {EnabledState, "enabledState", qml::read<&WalletSectionNetworksItem::enabledState>},
  });
  return kRoles;
}

void WalletSectionNetworksModel::setItems(std::vector<WalletSectionNetworksItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

std::string WalletSectionNetworksModel::rowData(int index, const std::string& column) const {
  if (index < 0 || index >= getCount()) return {};
  const auto& item = items_[static_cast<std::size_t>(index)];
  auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
  if (column == "chainId") return std::to_string(item.chainId);
  if (column == "nativeCurrencyDecimals") return std::to_string(item.nativeCurrencyDecimals);
  if (column == "layer") return std::to_string(item.layer);
  if (column == "chainName") return item.chainName;
  if (column == "rpcURL") return item.rpcURL;
  if (column == "blockExplorerURL") return item.blockExplorerURL;
  if (column == "nativeCurrencyName") return item.nativeCurrencyName;
  if (column == "nativeCurrencySymbol") return item.nativeCurrencySymbol;
  if (column == "isTest") return flag(item.isTest);
  if (column == "isEnabled") return flag(item.isEnabled);
  if (column == "iconUrl") return item.iconUrl;
  if (column == "chainColor") return item.chainColor;
  if (column == "shortName") return item.shortName;
  if (column == "enabledState") return std::to_string(static_cast<int>(item.enabledState));
  return {};
}

const WalletSectionNetworksItem* WalletSectionNetworksModel::byChainId(std::int64_t chainId) const {
  for (const auto& item : items_) {
    if (item.chainId == chainId) return &item;
  }
  return nullptr;
}

const WalletSectionNetworksItem* WalletSectionNetworksModel::byShortName(
    const std::string& shortName) const {
  for (const auto& item : items_) {
    if (item.shortName == shortName) return &item;
  }
  return nullptr;
}

std::string WalletSectionNetworksModel::getChainColor(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->chainColor;
}

std::string WalletSectionNetworksModel::getIconUrl(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->iconUrl;
}

std::string WalletSectionNetworksModel::getNetworkShortName(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->shortName;
}

std::string WalletSectionNetworksModel::getNetworkFullName(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->chainName;
}

std::string WalletSectionNetworksModel::getNetworkLayer(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : std::to_string(item->layer);
}

std::string WalletSectionNetworksModel::getNetworkIconUrl(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? std::string() : item->iconUrl;
}

std::string WalletSectionNetworksModel::getNetworkName(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? std::string() : item->chainName;
}

std::string WalletSectionNetworksModel::getNetworkColor(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? std::string() : item->chainColor;
}

std::int64_t WalletSectionNetworksModel::getNetworkChainId(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? 0 : item->chainId;
}

std::string WalletSectionNetworksModel::getBlockExplorerURL(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->blockExplorerURL + "/tx/";
}

UxEnabledState WalletSectionNetworksModel::getEnabledState(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? UxEnabledState::Disabled : item->enabledState;
}

std::pair<std::vector<std::int64_t>, bool>
WalletSectionNetworksModel::networksToChangeStateOnUserActionFor(std::int64_t chainId) const {
  auto others = [&] {
    std::vector<std::int64_t> ids;
    for (const auto& item : items_) {
      if (item.chainId != chainId) ids.push_back(item.chainId);
    }
    return ids;
  };
  switch (getEnabledState(chainId)) {
    case UxEnabledState::Disabled:
      return {{chainId}, true};
    case UxEnabledState::AllEnabled:
      return {others(), false};
    case UxEnabledState::Enabled:
      for (const auto& item : items_) {
        if (item.enabledState == UxEnabledState::Enabled && item.chainId != chainId) {
          return {{chainId}, false};
        }
      }
      return {others(), true};
  }
  return {{}, false};
}

std::int64_t WalletSectionNetworksModel::getLayer1Network(bool isTest) const {
  for (const auto& item : items_) {
    if (item.layer == 1 && item.isTest == isTest) return item.chainId;
  }
  return 0;
}

std::string WalletSectionNetworksModel::getAllNetworksSupportedPrefix() const {
  std::string prefix;
  for (const auto& item : items_) prefix += item.shortName + ":";
  return prefix;
}

void WalletSectionNetworksModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
