#include "app/modules/shared_models/token_model.h"

#include "app/global/float_text.h"

namespace velkor::shared_models {

namespace {

void setAmount(qml::QVariant& result, const CurrencyAmountPtr& amount) {
  if (amount) result.assign(qml::QVariant(*amount));
}

std::string amountText(const CurrencyAmountPtr& amount) {
  return amount ? amount->toString() : std::string();
}

std::string amountJson(const CurrencyAmountPtr& amount) {
  return amount ? amount->toJsonNode().dump() : std::string();
}

std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

const qml::BridgedType<WalletTokenModel>& WalletTokenModel::bridgedType() {
  using B = qml::BridgedType<WalletTokenModel>;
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

void WalletTokenModel::data(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= getCount()) return;
  const WalletTokenItem& item = items_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Name:
      result.setStringVal(item.getName());
      break;
    case Symbol:
      result.setStringVal(item.getSymbol());
      break;
    case TotalBalance:
      setAmount(result, item.getTotalBalance());
      break;
    case TotalCurrencyBalance:
      setAmount(result, item.getTotalCurrencyBalance());
      break;
    case EnabledNetworkCurrencyBalance:
      setAmount(result, item.getEnabledNetworkCurrencyBalance());
      break;
    case EnabledNetworkBalance:
      setAmount(result, item.getEnabledNetworkBalance());
      break;
    case VisibleForNetwork:
      result.setBoolVal(item.getVisibleForNetwork());
      break;
    case VisibleForNetworkWithPositiveBalance:
      result.setBoolVal(item.getVisibleForNetworkWithPositiveBalance());
      break;
    case Balances:
      if (item.getBalances()) result.assign(qml::QVariant(*item.getBalances()));
      break;
    case Description:
      result.setStringVal(item.getDescription());
      break;
    case AssetWebsiteUrl:
      result.setStringVal(item.getAssetWebsiteUrl());
      break;
    case BuiltOn:
      result.setStringVal(item.getBuiltOn());
      break;
    case Address:
      result.setStringVal(item.getAddress());
      break;
    case MarketCap:
      setAmount(result, item.getMarketCap());
      break;
    case HighDay:
      setAmount(result, item.getHighDay());
      break;
    case LowDay:
      setAmount(result, item.getLowDay());
      break;
    case ChangePctHour:
      result.setFloatVal(item.getChangePctHour());
      break;
    case ChangePctDay:
      result.setFloatVal(item.getChangePctDay());
      break;
    case ChangePct24hour:
      result.setFloatVal(item.getChangePct24hour());
      break;
    case Change24hour:
      result.setFloatVal(item.getChange24hour());
      break;
    case CurrencyPrice:
      setAmount(result, item.getCurrencyPrice());
      break;
    case Decimals:
      result.setIntVal(item.getDecimals());
      break;
    case Loading:
      result.setBoolVal(item.getLoading());
      break;
    default:
      break;
  }
}

qml::RoleNames WalletTokenModel::roleNames() const {
  return {{Name, "name"},
          {Symbol, "symbol"},
          {TotalBalance, "totalBalance"},
          {TotalCurrencyBalance, "totalCurrencyBalance"},
          {EnabledNetworkCurrencyBalance, "enabledNetworkCurrencyBalance"},
          {EnabledNetworkBalance, "enabledNetworkBalance"},
          {VisibleForNetwork, "visibleForNetwork"},
          {VisibleForNetworkWithPositiveBalance, "visibleForNetworkWithPositiveBalance"},
          {Balances, "balances"},
          {Description, "description"},
          {AssetWebsiteUrl, "assetWebsiteUrl"},
          {BuiltOn, "builtOn"},
          {Address, "address"},
          {MarketCap, "marketCap"},
          {HighDay, "highDay"},
          {LowDay, "lowDay"},
          {ChangePctHour, "changePctHour"},
          {ChangePctDay, "changePctDay"},
          {ChangePct24hour, "changePct24hour"},
          {Change24hour, "change24hour"},
          {CurrencyPrice, "currencyPrice"},
          {Decimals, "decimals"},
          {Loading, "loading"}};
}

void WalletTokenModel::setItems(const std::vector<WalletTokenItem>& items) {
  beginResetModel();
  items_ = items;
  endResetModel();
  countChanged();
}

std::string WalletTokenModel::rowData(int index, const std::string& column) const {
  if (index < 0 || index >= getCount()) return {};
  const WalletTokenItem& item = items_[static_cast<std::size_t>(index)];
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
  return {};
}

bool WalletTokenModel::hasChain(int index, std::int64_t chainId) const {
  if (index < 0 || index >= getCount()) return false;
  const BalanceModelPtr& balances = items_[static_cast<std::size_t>(index)].getBalances();
  if (!balances) return false;
  for (const BalanceItem& balance : balances->items()) {
    if (balance.chainId == chainId) return true;
  }
  return false;
}

const CurrencyAmount* WalletTokenModel::gasBalance(std::int64_t chainId,
                                                   const std::string& nativeGasSymbol) const {
  for (const WalletTokenItem& item : items_) {
    if (item.getSymbol() != nativeGasSymbol) continue;
    // Only the first row of the symbol counts.
    if (!item.getBalances()) return nullptr;
    for (const BalanceItem& balance : item.getBalances()->items()) {
      if (balance.chainId == chainId) return balance.balance.get();
    }
    return nullptr;
  }
  return nullptr;
}

bool WalletTokenModel::hasGas(std::int64_t chainId, const std::string& nativeGasSymbol,
                              double requiredGas) const {
  const CurrencyAmount* balance = gasBalance(chainId, nativeGasSymbol);
  return balance != nullptr && balance->getAmount() >= requiredGas;
}

bool WalletTokenModel::hasGas(std::int64_t chainId, const std::string& nativeGasSymbol,
                              const wallet_account::TokenAmount& requiredGas) const {
  const CurrencyAmount* balance = gasBalance(chainId, nativeGasSymbol);
  if (balance == nullptr) return false;
  if (balance->exactAmount()) {
    return wallet_account::compare(*balance->exactAmount(), requiredGas) !=
           std::strong_ordering::less;
  }
  return balance->getAmount() >= wallet_account::toDouble(requiredGas);
}

}  // namespace velkor::shared_models
