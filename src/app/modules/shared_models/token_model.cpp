/*
 * Serves an account's tokens to QML and answers questions about their balances per chain. QML
 * reads typed values through the role table, or asks rowData for a single field as text by row and
 * column name. hasChain and both hasGas overloads look inside a row's balance model, with
 * gasBalance doing the shared lookup for the latter two. Everything reads the one vector that
 * setItems replaces, and missing rows, balances or amounts lead to empty text, false or null
 * rather than a failure.
 */
#include "app/modules/shared_models/token_model.h"

#include "app/global/float_text.h"

namespace velkor::shared_models {

namespace {

// A null amount becomes empty text, so rowData can be asked about an item whose amounts were never
// set.
std::string amountText(const CurrencyAmountPtr& amount) {
  return amount ? amount->toString() : std::string();
}

// Gives the amount's whole JSON form as text instead of its display string; null again becomes
// empty text.
std::string amountJson(const CurrencyAmountPtr& amount) {
  return amount ? amount->toJsonNode().dump() : std::string();
}

std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

const qml::BridgedType<WalletTokenModel>& WalletTokenModel::bridgedType() {
  using B = qml::BridgedType<WalletTokenModel>;
  // Built once, on the first call, and shared by all instances. The QML type name is "Model",
  // which differs from the class name. The names listed beside rowData and hasChain are their
  // arguments, in call order.
  static const B type{"Model",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("getCount", &WalletTokenModel::getCount),
                       B::slot("rowData", &WalletTokenModel::rowData, {"index", "column"}),
                       B::slot("hasChain", &WalletTokenModel::hasChain, {"index", "chainId"})},
                      {B::property("count", qml::QMetaType::Int, "getCount", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<WalletTokenModel> WalletTokenModel::newModel() {
  return qml::makeBridged<WalletTokenModel>();
}

int WalletTokenModel::rowCount(const qml::QModelIndex& parent) const {
  // A list: rows have no children of their own.
  return parent.isValid() ? 0 : getCount();
}

qml::RoleTable<WalletTokenItem> WalletTokenModel::roles() {
  // Amounts and balances go out as the shared objects themselves, so QML reads their own
  // properties; rowData is the route that turns fields into text.
  static constexpr auto kRoles = qml::makeRoles<WalletTokenItem>({
      {Name, "name", qml::read<&WalletTokenItem::getName>},
      {Symbol, "symbol", qml::read<&WalletTokenItem::getSymbol>},
      {TotalBalance, "totalBalance", qml::read<&WalletTokenItem::getTotalBalance>},
      {TotalCurrencyBalance, "totalCurrencyBalance",
       qml::read<&WalletTokenItem::getTotalCurrencyBalance>},
      {EnabledNetworkCurrencyBalance, "enabledNetworkCurrencyBalance",
       qml::read<&WalletTokenItem::getEnabledNetworkCurrencyBalance>},
      {EnabledNetworkBalance, "enabledNetworkBalance",
       qml::read<&WalletTokenItem::getEnabledNetworkBalance>},
      {VisibleForNetwork, "visibleForNetwork", qml::read<&WalletTokenItem::getVisibleForNetwork>},
      {VisibleForNetworkWithPositiveBalance, "visibleForNetworkWithPositiveBalance",
       qml::read<&WalletTokenItem::getVisibleForNetworkWithPositiveBalance>},
      {Balances, "balances", qml::read<&WalletTokenItem::getBalances>},
      {Description, "description", qml::read<&WalletTokenItem::getDescription>},
      {AssetWebsiteUrl, "assetWebsiteUrl", qml::read<&WalletTokenItem::getAssetWebsiteUrl>},
      {BuiltOn, "builtOn", qml::read<&WalletTokenItem::getBuiltOn>},
      {Address, "address", qml::read<&WalletTokenItem::getAddress>},
      {MarketCap, "marketCap", qml::read<&WalletTokenItem::getMarketCap>},
      {HighDay, "highDay", qml::read<&WalletTokenItem::getHighDay>},
      {LowDay, "lowDay", qml::read<&WalletTokenItem::getLowDay>},
      {ChangePctHour, "changePctHour", qml::read<&WalletTokenItem::getChangePctHour>},
      {ChangePctDay, "changePctDay", qml::read<&WalletTokenItem::getChangePctDay>},
      {ChangePct24hour, "changePct24hour", qml::read<&WalletTokenItem::getChangePct24hour>},
      {Change24hour, "change24hour", qml::read<&WalletTokenItem::getChange24hour>},
      {CurrencyPrice, "currencyPrice", qml::read<&WalletTokenItem::getCurrencyPrice>},
      {Decimals, "decimals", qml::read<&WalletTokenItem::getDecimals>},
      {Loading, "loading", qml::read<&WalletTokenItem::getLoading>},
  });
  return kRoles;
}

void WalletTokenModel::setItems(const std::vector<WalletTokenItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  // Sent on each replacement, even when the new list has the same length as the old one.
  countChanged();
}

std::string WalletTokenModel::rowData(int index, const std::string& column) const {
  // Must come before the cast below, which would turn a negative index into a huge one.
  if (index < 0 || index >= getCount()) return {};
  const WalletTokenItem& item = items_[static_cast<std::size_t>(index)];
  // Column names are matched exactly, case included. The two total balances come back as JSON and
  // the other amounts as plain text, so a caller has to know which form its column uses.
  if (column == "name") return item.getName();
  if (column == "symbol") return item.getSymbol();
  if (column == "totalBalance") return amountJson(item.getTotalBalance());
  if (column == "totalCurrencyBalance") return amountJson(item.getTotalCurrencyBalance());
  if (column == "enabledNetworkCurrencyBalance") {
    return amountText(item.getEnabledNetworkCurrencyBalance());
  }
  if (column == "enabledNetworkBalance") return amountText(item.getEnabledNetworkBalance());
  if (column == "visibleForNetwork") return boolText(item.getVisibleForNetwork());
  if (column == "visibleForNetworkWithPositiveBalance") {
    return boolText(item.getVisibleForNetworkWithPositiveBalance());
  }
  if (column == "description") return item.getDescription();
  if (column == "assetWebsiteUrl") return item.getAssetWebsiteUrl();
  if (column == "builtOn") return item.getBuiltOn();
  if (column == "Address") return item.getAddress();
  if (column == "marketCap") return amountText(item.getMarketCap());
  if (column == "highDay") return amountText(item.getHighDay());
  if (column == "lowDay") return amountText(item.getLowDay());
  if (column == "changePctHour") return floatText(item.getChangePctHour());
  if (column == "changePctDay") return floatText(item.getChangePctDay());
  if (column == "changePct24hour") return floatText(item.getChangePct24hour());
  if (column == "change24hour") return floatText(item.getChange24hour());
  if (column == "currencyPrice") return amountText(item.getCurrencyPrice());
  if (column == "decimals") return std::to_string(item.getDecimals());
  if (column == "loading") return boolText(item.getLoading());
  // Also the answer for "balances", which is a model and has no text form here. A caller can't
  // tell this result from a field that is itself empty.
  return {};
}

bool WalletTokenModel::hasChain(int index, std::int64_t chainId) const {
  if (index < 0 || index >= getCount()) return false;
  const BalanceModelPtr& balances = items_[static_cast<std::size_t>(index)].getBalances();
  if (!balances) return false;
  // Only the chain id is compared, so an entry whose balance is zero still counts as holding the
  // chain.
  for (const BalanceItem& balance : balances->items()) {
    if (balance.chainId == chainId) return true;
  }
  return false;
}

// Finds the amount behind both hasGas overloads. Null means no row has the symbol, its first row
// has no balance model or no entry on the chain, or the entry itself has no amount. The pointer is
// borrowed from the entry, so use it at once and don't keep it across setItems.
const CurrencyAmount* WalletTokenModel::gasBalance(std::int64_t chainId,
                                                   const std::string& nativeGasSymbol) const {
  for (const WalletTokenItem& item : items_) {
    if (item.getSymbol() != nativeGasSymbol) continue;
    // Only the first row of the symbol counts.
    if (!item.getBalances()) return nullptr;
    for (const BalanceItem& balance : item.getBalances()->items()) {
      if (balance.chainId == chainId) return balance.balance.get();
    }
    // Ends the search even though later rows may match: if the first "ETH" row has only chain 1
    // and a second has chain 10, asking for chain 10 gives null.
    return nullptr;
  }
  return nullptr;
}

bool WalletTokenModel::hasGas(std::int64_t chainId, const std::string& nativeGasSymbol,
                              double requiredGas) const {
  const CurrencyAmount* balance = gasBalance(chainId, nativeGasSymbol);
  // A balance equal to the requirement is enough. A missing balance fails even when requiredGas is
  // 0, because null is tested first.
  return balance != nullptr && balance->getAmount() >= requiredGas;
}

bool WalletTokenModel::hasGas(std::int64_t chainId, const std::string& nativeGasSymbol,
                              const wallet_account::TokenAmount& requiredGas) const {
  const CurrencyAmount* balance = gasBalance(chainId, nativeGasSymbol);
  if (balance == nullptr) return false;
  // The exact value is optional, so it is tested before being dereferenced. Anything but less
  // passes, which makes an equal amount enough here too.
  if (balance->exactAmount()) {
    return wallet_account::compare(*balance->exactAmount(), requiredGas) !=
           std::strong_ordering::less;
  }
  // Without an exact value both sides are compared as doubles, so amounts that differ only beyond
  // a double's precision, about 16 significant digits, can count as equal.
  return balance->getAmount() >= wallet_account::toDouble(requiredGas);
}

}  // namespace velkor::shared_models
