/*
 * Builds asset rows in two ways: complete, from values the caller has already worked out, or as a
 * placeholder shown during loading. Both start from a default item, whose amount and balance
 * pointers are null, and fill it field by field. Each call creates its own balance model, so two
 * built rows share one only if one was copied from the other.
 */
#include "app/modules/shared_models/token_item.h"

#include <utility>

namespace velkor::shared_models {

WalletTokenItem WalletTokenItem::initItem(
    std::string name, std::string symbol, CurrencyAmountPtr totalBalance,
    CurrencyAmountPtr totalCurrencyBalance, CurrencyAmountPtr enabledNetworkBalance,
    CurrencyAmountPtr enabledNetworkCurrencyBalance, bool visibleForNetwork,
    bool visibleForNetworkWithPositiveBalance, const std::vector<BalanceItem>& balances,
    std::string description, std::string assetWebsiteUrl, std::string builtOn, std::string address,
    CurrencyAmountPtr marketCap, CurrencyAmountPtr highDay, CurrencyAmountPtr lowDay,
    double changePctHour, double changePctDay, double changePct24hour, double change24hour,
    CurrencyAmountPtr currencyPrice, std::int64_t decimals, bool loading) {
  // Assigned by name rather than by position, because neighbouring parameters share a type and a
  // swapped pair would still compile. The amount pointers are stored as given, null included, so
  // readers have to check them.
  WalletTokenItem item;
  item.name_ = std::move(name);
  item.symbol_ = std::move(symbol);
  item.totalBalance_ = std::move(totalBalance);
  item.totalCurrencyBalance_ = std::move(totalCurrencyBalance);
  item.enabledNetworkBalance_ = std::move(enabledNetworkBalance);
  item.enabledNetworkCurrencyBalance_ = std::move(enabledNetworkCurrencyBalance);
  item.visibleForNetwork_ = visibleForNetwork;
  item.visibleForNetworkWithPositiveBalance_ = visibleForNetworkWithPositiveBalance;
  // The model must exist before it can take the entries. An empty list still leaves a non-null
  // model, so a row without holdings differs from a default item, which has none.
  item.balances_ = BalanceModel::newModel();
  item.balances_->setItems(balances);
  item.description_ = std::move(description);
  item.assetWebsiteUrl_ = std::move(assetWebsiteUrl);
  item.builtOn_ = std::move(builtOn);
  item.address_ = std::move(address);
  item.marketCap_ = std::move(marketCap);
  item.highDay_ = std::move(highDay);
  item.lowDay_ = std::move(lowDay);
  item.changePctHour_ = changePctHour;
  item.changePctDay_ = changePctDay;
  item.changePct24hour_ = changePct24hour;
  item.change24hour_ = change24hour;
  item.currencyPrice_ = std::move(currencyPrice);
  item.decimals_ = decimals;
  item.loading_ = loading;
  return item;
}

WalletTokenItem WalletTokenItem::initLoadingItem() {
  WalletTokenItem item;
  // Each amount gets an object of its own, so readers find something behind every pointer. Texts
  // stay empty, and the numbers and visibility flags keep their defaults of 0 and false.
  item.totalBalance_ = CurrencyAmount::newCurrencyAmount();
  item.totalCurrencyBalance_ = CurrencyAmount::newCurrencyAmount();
  item.enabledNetworkCurrencyBalance_ = CurrencyAmount::newCurrencyAmount();
  item.enabledNetworkBalance_ = CurrencyAmount::newCurrencyAmount();
  item.balances_ = BalanceModel::newModel();
  item.marketCap_ = CurrencyAmount::newCurrencyAmount();
  item.highDay_ = CurrencyAmount::newCurrencyAmount();
  item.lowDay_ = CurrencyAmount::newCurrencyAmount();
  item.currencyPrice_ = CurrencyAmount::newCurrencyAmount();
  item.loading_ = true;
  return item;
}

}  // namespace velkor::shared_models
