/*
 * Holds one list of chains and serves it both as a Qt list model with named roles and through
 * slots keyed by row, chain id or short name. Rows arrive whole through setItems, and every lookup
 * scans that same vector, so there is no separate index to keep in step. A chain that is not found
 * is reported by an empty string, a zero id or the Disabled state, not by an error. On top of
 * these reads sits the rule that turns a tap on one chain into a set of ids and a target state.
 */
#include "app/modules/main/wallet_section/networks/model.h"

namespace velkor::wallet_section {

// Built once, on the first call, and shared by all instances. The strings are the names QML uses,
// and the count property finds its getter through the slot name "getCount", so renaming that slot
// means changing the property entry too.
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

// The list is flat: a valid parent is a row and has no children, while Qt passes an invalid parent
// to ask for the top level.
int WalletSectionNetworksModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

// Ties each role number to the name used in QML and the getter that supplies the value. rowData
// repeats these names by hand, so a new role needs an entry in both places to be readable both
// ways.
qml::RoleTable<WalletSectionNetworksItem> WalletSectionNetworksModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<WalletSectionNetworksItem>({
      {ChainId, "chainId", qml::read<&WalletSectionNetworksItem::getChainId>},
      {NativeCurrencyDecimals, "nativeCurrencyDecimals",
       qml::read<&WalletSectionNetworksItem::getNativeCurrencyDecimals>},
      {Layer, "layer", qml::read<&WalletSectionNetworksItem::getLayer>},
      {ChainName, "chainName", qml::read<&WalletSectionNetworksItem::getChainName>},
      {RpcURL, "rpcURL", qml::read<&WalletSectionNetworksItem::getRpcURL>},
      {BlockExplorerURL, "blockExplorerURL",
       qml::read<&WalletSectionNetworksItem::getBlockExplorerURL>},
      {NativeCurrencyName, "nativeCurrencyName",
       qml::read<&WalletSectionNetworksItem::getNativeCurrencyName>},
      {NativeCurrencySymbol, "nativeCurrencySymbol",
       qml::read<&WalletSectionNetworksItem::getNativeCurrencySymbol>},
      {IsTest, "isTest", qml::read<&WalletSectionNetworksItem::getIsTest>},
      {IsEnabled, "isEnabled", qml::read<&WalletSectionNetworksItem::getIsEnabled>},
      {IconUrl, "iconUrl", qml::read<&WalletSectionNetworksItem::getIconURL>},
      {ChainColor, "chainColor", qml::read<&WalletSectionNetworksItem::getChainColor>},
      {ShortName, "shortName", qml::read<&WalletSectionNetworksItem::getShortName>},
      {EnabledState, "enabledState", qml::read<&WalletSectionNetworksItem::getEnabledState>},
  });
  return kRoles;
}

void WalletSectionNetworksModel::setItems(std::vector<WalletSectionNetworksItem> items) {
  // The swap has to sit between the begin and end calls so that attached views drop their old rows
  // and read the new ones. countChanged follows once the new size is in place, and is sent even if
  // the size stays the same.
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

// Gives one cell as text, chosen by role name. An index outside 0 to count - 1 and an unknown
// column both give an empty string, which a caller cannot tell from an empty field.
std::string WalletSectionNetworksModel::rowData(int index, const std::string& column) const {
  if (index < 0 || index >= getCount()) return {};
  const auto& item = items_[static_cast<std::size_t>(index)];
  // Booleans become words, while enabledState below becomes the enumerator's integer in decimal.
  auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
  if (column == "chainId") return std::to_string(item.getChainId());
  if (column == "nativeCurrencyDecimals") return std::to_string(item.getNativeCurrencyDecimals());
  if (column == "layer") return std::to_string(item.getLayer());
  if (column == "chainName") return item.getChainName();
  if (column == "rpcURL") return item.getRpcURL();
  if (column == "blockExplorerURL") return item.getBlockExplorerURL();
  if (column == "nativeCurrencyName") return item.getNativeCurrencyName();
  if (column == "nativeCurrencySymbol") return item.getNativeCurrencySymbol();
  if (column == "isTest") return flag(item.getIsTest());
  if (column == "isEnabled") return flag(item.getIsEnabled());
  if (column == "iconUrl") return item.getIconURL();
  if (column == "chainColor") return item.getChainColor();
  if (column == "shortName") return item.getShortName();
  if (column == "enabledState") return std::to_string(static_cast<int>(item.getEnabledState()));
  return {};
}

// Linear scan in which the first row wins if ids repeat. The pointer aims into items_ and goes
// stale at the next setItems or dispose, so the callers copy out the value they need at once.
const WalletSectionNetworksItem* WalletSectionNetworksModel::byChainId(std::int64_t chainId) const {
  for (const auto& item : items_) {
    if (item.getChainId() == chainId) return &item;
  }
  return nullptr;
}

const WalletSectionNetworksItem* WalletSectionNetworksModel::byShortName(
    const std::string& shortName) const {
  for (const auto& item : items_) {
    if (item.getShortName() == shortName) return &item;
  }
  return nullptr;
}

std::string WalletSectionNetworksModel::getChainColor(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->getChainColor();
}

std::string WalletSectionNetworksModel::getIconUrl(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->getIconURL();
}

std::string WalletSectionNetworksModel::getNetworkShortName(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->getShortName();
}

std::string WalletSectionNetworksModel::getNetworkFullName(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->getChainName();
}

// As text, an unknown chain ("") can be told from a known one (such as "1").
std::string WalletSectionNetworksModel::getNetworkLayer(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : std::to_string(item->getLayer());
}

std::string WalletSectionNetworksModel::getNetworkIconUrl(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? std::string() : item->getIconURL();
}

std::string WalletSectionNetworksModel::getNetworkName(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? std::string() : item->getChainName();
}

std::string WalletSectionNetworksModel::getNetworkColor(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? std::string() : item->getChainColor();
}

// 0 stands for an unknown short name, so callers must not take it for a real chain id.
std::int64_t WalletSectionNetworksModel::getNetworkChainId(const std::string& shortName) const {
  const auto* item = byShortName(shortName);
  return item == nullptr ? 0 : item->getChainId();
}

// Returns the start of a transaction link, not the stored value: a stored "base" comes back as
// "base/tx/". The blockExplorerURL role and rowData give it without the suffix.
std::string WalletSectionNetworksModel::getBlockExplorerURL(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? std::string() : item->getBlockExplorerURL() + "/tx/";
}

// An unknown chain counts as Disabled, so the tap rule below answers for it with its own id and
// true.
UxEnabledState WalletSectionNetworksModel::getEnabledState(std::int64_t chainId) const {
  const auto* item = byChainId(chainId);
  return item == nullptr ? UxEnabledState::Disabled : item->getEnabledState();
}

// Returns the ids to change and the state to give them. Take chains 1, 2 and 3, all AllEnabled:
// tapping 2 yields {1, 3} and false, which leaves 2 alone on. Tapping 2 when it is the one Enabled
// chain yields {1, 3} and true, which brings the others back instead of switching off the last
// chain. With 2 and 3 Enabled, tapping 2 yields {2} and false.
std::pair<std::vector<std::int64_t>, bool>
WalletSectionNetworksModel::networksToChangeStateOnUserActionFor(std::int64_t chainId) const {
  auto others = [&] {
    std::vector<std::int64_t> ids;
    for (const auto& item : items_) {
      if (item.getChainId() != chainId) ids.push_back(item.getChainId());
    }
    return ids;
  };
  switch (getEnabledState(chainId)) {
    case UxEnabledState::Disabled:
      // The inner braces make a vector holding this one id, not a vector of that length.
      return {{chainId}, true};
    // The tap singles this chain out by switching the rest off. In a list of one there is no rest,
    // and the id list comes back empty.
    case UxEnabledState::AllEnabled:
      return {others(), false};
    case UxEnabledState::Enabled:
      // One other Enabled chain is enough to let this one go off. If the loop runs out, this is
      // the last one on.
      for (const auto& item : items_) {
        if (item.getEnabledState() == UxEnabledState::Enabled && item.getChainId() != chainId) {
          return {{chainId}, false};
        }
      }
      return {others(), true};
  }
  // Reached for a state value outside the three cases above; the empty list names no chain to
  // change.
  return {{}, false};
}

// The first match in row order wins; 0 means that no layer 1 chain has the wanted test flag.
std::int64_t WalletSectionNetworksModel::getLayer1Network(bool isTest) const {
  for (const auto& item : items_) {
    if (item.getLayer() == 1 && item.getIsTest() == isTest) return item.getChainId();
  }
  return 0;
}

// Every short name gets a colon, the last one too: "a" and "b" give "a:b:", and an empty list
// gives an empty string. Disabled rows are included.
std::string WalletSectionNetworksModel::getAllNetworksSupportedPrefix() const {
  std::string prefix;
  for (const auto& item : items_) prefix += item.getShortName() + ":";
  return prefix;
}

// Drops the rows before the base class is disposed, with no model reset and no countChanged.
void WalletSectionNetworksModel::dispose() noexcept {
  items_.clear();
  qml::QAbstractListModel::dispose();
}

}  // namespace velkor::wallet_section
