#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/global/currency_amount.h"
#include "app/modules/shared_models/balance_item.h"
#include "app/modules/shared_models/balance_model.h"

namespace velkor::shared_models {

// One row of an account's asset list: the token, its holdings summed over
// the chains asked about and over the enabled chains, its holdings chain by
// chain, and its market figures in the user's currency. A plain value: copies
// share the amounts and the balance model.
class WalletTokenItem {
 public:
  // Note the order of the fifth and sixth parameters: each value still lands
  // in the field of its own name. The balances are sorted largest first.
  [[nodiscard]] static WalletTokenItem initItem(
      std::string name, std::string symbol, CurrencyAmountPtr totalBalance,
      CurrencyAmountPtr totalCurrencyBalance, CurrencyAmountPtr enabledNetworkBalance,
      CurrencyAmountPtr enabledNetworkCurrencyBalance, bool visibleForNetwork,
      bool visibleForNetworkWithPositiveBalance, const std::vector<BalanceItem>& balances,
      std::string description, std::string assetWebsiteUrl, std::string builtOn,
      std::string address, CurrencyAmountPtr marketCap, CurrencyAmountPtr highDay,
      CurrencyAmountPtr lowDay, double changePctHour, double changePctDay, double changePct24hour,
      double change24hour, CurrencyAmountPtr currencyPrice, std::int64_t decimals, bool loading);
  // The placeholder while balances load: eight distinct zero amounts, no
  // balances, `loading` true.
  [[nodiscard]] static WalletTokenItem initLoadingItem();

  [[nodiscard]] std::string getName() const { return name_; }
  [[nodiscard]] std::string getSymbol() const { return symbol_; }
  [[nodiscard]] const CurrencyAmountPtr& getTotalBalance() const { return totalBalance_; }
  [[nodiscard]] const CurrencyAmountPtr& getTotalCurrencyBalance() const {
    return totalCurrencyBalance_;
  }
  [[nodiscard]] const CurrencyAmountPtr& getEnabledNetworkCurrencyBalance() const {
    return enabledNetworkCurrencyBalance_;
  }
  [[nodiscard]] const CurrencyAmountPtr& getEnabledNetworkBalance() const {
    return enabledNetworkBalance_;
  }
  [[nodiscard]] bool getVisibleForNetwork() const { return visibleForNetwork_; }
  [[nodiscard]] bool getVisibleForNetworkWithPositiveBalance() const {
    return visibleForNetworkWithPositiveBalance_;
  }
  [[nodiscard]] const BalanceModelPtr& getBalances() const { return balances_; }
  [[nodiscard]] std::string getDescription() const { return description_; }
  [[nodiscard]] std::string getAssetWebsiteUrl() const { return assetWebsiteUrl_; }
  [[nodiscard]] std::string getBuiltOn() const { return builtOn_; }
  [[nodiscard]] std::string getAddress() const { return address_; }
  [[nodiscard]] const CurrencyAmountPtr& getMarketCap() const { return marketCap_; }
  [[nodiscard]] const CurrencyAmountPtr& getHighDay() const { return highDay_; }
  [[nodiscard]] const CurrencyAmountPtr& getLowDay() const { return lowDay_; }
  [[nodiscard]] double getChangePctHour() const { return changePctHour_; }
  [[nodiscard]] double getChangePctDay() const { return changePctDay_; }
  [[nodiscard]] double getChangePct24hour() const { return changePct24hour_; }
  [[nodiscard]] double getChange24hour() const { return change24hour_; }
  [[nodiscard]] const CurrencyAmountPtr& getCurrencyPrice() const { return currencyPrice_; }
  [[nodiscard]] std::int64_t getDecimals() const { return decimals_; }
  [[nodiscard]] bool getLoading() const { return loading_; }

 private:
  std::string name_;
  std::string symbol_;
  CurrencyAmountPtr totalBalance_;
  CurrencyAmountPtr totalCurrencyBalance_;
  CurrencyAmountPtr enabledNetworkCurrencyBalance_;
  CurrencyAmountPtr enabledNetworkBalance_;
  bool visibleForNetwork_ = false;
  bool visibleForNetworkWithPositiveBalance_ = false;
  BalanceModelPtr balances_;
  std::string description_;
  std::string assetWebsiteUrl_;
  std::string builtOn_;
  std::string address_;
  CurrencyAmountPtr marketCap_;
  CurrencyAmountPtr highDay_;
  CurrencyAmountPtr lowDay_;
  double changePctHour_ = 0.0;
  double changePctDay_ = 0.0;
  double changePct24hour_ = 0.0;
  double change24hour_ = 0.0;
  CurrencyAmountPtr currencyPrice_;
  std::int64_t decimals_ = 0;
  bool loading_ = false;
};

}  // namespace velkor::shared_models
