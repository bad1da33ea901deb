#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "codecs/wallet/token_amount.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::shared_models {

// One amount of a token or fiat currency with how the screens show it: the
// symbol after the number, the decimal places, whether trailing zeros of the
// fraction go. Immutable once made. An amount read from a backend balance
// also keeps its exact value, which QML reads as decimal text (`amountText`)
// and the rows compare by; estimates (fiat values, prices) have none.
class CurrencyAmount : public qml::Bridged<CurrencyAmount> {
 public:
  // Amount 0.0, no symbol, 0 decimals, trailing zeros dropped.
  [[nodiscard]] static std::shared_ptr<CurrencyAmount> newCurrencyAmount();
  // An estimate. A negative decimal count is taken as 0.
  [[nodiscard]] static std::shared_ptr<CurrencyAmount> newCurrencyAmount(
      double amount, std::string symbol, std::int64_t displayDecimals, bool stripTrailingZeroes);
  // An exact amount; `amount` becomes its nearest double.
  [[nodiscard]] static std::shared_ptr<CurrencyAmount> newCurrencyAmount(
      const wallet_account::TokenAmount& exact, std::string symbol, std::int64_t displayDecimals,
      bool stripTrailingZeroes);

  CurrencyAmount(double amount, std::string symbol, std::int64_t displayDecimals,
                 bool stripTrailingZeroes, std::optional<wallet_account::TokenAmount> exact);

  [[nodiscard]] static const qml::BridgedType<CurrencyAmount>& bridgedType();

  [[nodiscard]] double getAmount() const { return amount_; }
  // The QML property `amount`; a double, like everything the bridge carries.
  [[nodiscard]] double getAmountFloat() const { return amount_; }
  [[nodiscard]] std::string getSymbol() const { return symbol_; }
  [[nodiscard]] std::int64_t getDisplayDecimals() const { return displayDecimals_; }
  [[nodiscard]] bool isStripTrailingZeroesActive() const { return stripTrailingZeroes_; }
  // The exact amount as plain decimal text without trailing zeros; "" for
  // an estimate.
  [[nodiscard]] std::string getAmountText() const;
  [[nodiscard]] const std::optional<wallet_account::TokenAmount>& exactAmount() const {
    return exact_;
  }

  // {"amount", "amountText", "symbol", "displayDecimals", "stripTrailingZeroes"}; a
  // non-finite amount as the text "nan", "inf" or "-inf"; "amountText" only
  // for an exact amount.
  [[nodiscard]] nlohmann::ordered_json toJsonNode() const;
  // The same JSON form without making an object.
  [[nodiscard]] static nlohmann::ordered_json jsonNode(
      double amount, const std::optional<wallet_account::TokenAmount>& exact,
      const std::string& symbol, std::int64_t displayDecimals, bool stripTrailingZeroes);
  // "CurrencyAmount(\n      amount: 1.5,\n ..." (the `$` form).
  [[nodiscard]] std::string toString() const;

 private:
  double amount_;
  std::string symbol_;
  std::int64_t displayDecimals_;
  bool stripTrailingZeroes_;
  std::optional<wallet_account::TokenAmount> exact_;
};

using CurrencyAmountPtr = std::shared_ptr<CurrencyAmount>;

// Orders two amounts: exactly when both have an exact value, else by their
// doubles (a NaN is unordered).
[[nodiscard]] std::partial_ordering compareAmounts(const CurrencyAmount& a,
                                                   const CurrencyAmount& b);

}  // namespace velkor::shared_models
