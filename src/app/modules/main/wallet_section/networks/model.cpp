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

void WalletSectionNetworksModel::data(const qml::QModelIndex& index, int role,
                                      qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(items_.size())) {
    return;
  }
  const auto& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case ChainId:
      result.setIntVal(item.chainId);
      break;
    case NativeCurrencyDecimals:
      result.setIntVal(item.nativeCurrencyDecimals);
      break;
    case Layer:
      result.setIntVal(item.layer);
      break;
    case ChainName:
      result.setStringVal(item.chainName);
      break;
    case RpcURL:
      result.setStringVal(item.rpcURL);
      break;
    case BlockExplorerURL:
      result.setStringVal(item.blockExplorerURL);
      break;
    case NativeCurrencyName:
      result.setStringVal(item.nativeCurrencyName);
      break;
    case NativeCurrencySymbol:
      result.setStringVal(item.nativeCurrencySymbol);
      break;
    case IsTest:
      result.setBoolVal(item.isTest);
      break;
    case IsEnabled:
      result.setBoolVal(item.isEnabled);
      break;
    case IconUrl:
      result.setStringVal(item.iconUrl);
      break;
    case ChainColor:
      result.setStringVal(item.chainColor);
      break;
    case ShortName:
      result.setStringVal(item.shortName);
      break;
    case EnabledState:
      result.setIntVal(static_cast<std::int64_t>(item.enabledState));
      break;
    default:
      break;
  }
}

qml::RoleNames WalletSectionNetworksModel::roleNames() const {
  return {{ChainId, "chainId"},
          {NativeCurrencyDecimals, "nativeCurrencyDecimals"},
          {Layer, "layer"},
          {ChainName, "chainName"},
          {RpcURL, "rpcURL"},
          {BlockExplorerURL, "blockExplorerURL"},
          {NativeCurrencyName, "nativeCurrencyName"},
          {NativeCurrencySymbol, "nativeCurrencySymbol"},
          {IsTest, "isTest"},
          {IsEnabled, "isEnabled"},
          {IconUrl, "iconUrl"},
          {ChainColor, "chainColor"},
          {ShortName, "shortName"},
          {EnabledState, "enabledState"}};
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
