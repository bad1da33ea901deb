/*
 * Carries one amount to QML as read-only properties, and to logs and JSON as text. The factories
 * all end in one constructor; the one taking a `TokenAmount` also fills `exact_`, and whether that
 * is set decides what `getAmountText`, the JSON and `compareAmounts` do. Both JSON functions share
 * `jsonNode`, so an object and loose values give the same output.
 */
#include "app/global/currency_amount.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/global/float_text.h"

namespace velkor::shared_models {

const qml::BridgedType<CurrencyAmount>& CurrencyAmount::bridgedType() {
  using B = qml::BridgedType<CurrencyAmount>;
  // The last argument of each property is the text name of a slot in the list above it, so a
  // renamed slot must be changed in both places.
  static const B type{
      "CurrencyAmount",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("getAmountFloat", &CurrencyAmount::getAmountFloat),
       B::slot("getSymbol", &CurrencyAmount::getSymbol),
       B::slot("getDisplayDecimals", &CurrencyAmount::getDisplayDecimals),
       B::slot("isStripTrailingZeroesActive", &CurrencyAmount::isStripTrailingZeroesActive),
       B::slot("getAmountText", &CurrencyAmount::getAmountText)},
      {B::property("amount", qml::QMetaType::Double, "getAmountFloat"),
       B::property("symbol", qml::QMetaType::QString, "getSymbol"),
       B::property("displayDecimals", qml::QMetaType::Int, "getDisplayDecimals"),
       B::property("stripTrailingZeroes", qml::QMetaType::Bool, "isStripTrailingZeroesActive"),
       B::property("amountText", qml::QMetaType::QString, "getAmountText")}};
  return type;
}

CurrencyAmount::CurrencyAmount(double amount, std::string symbol, std::int64_t displayDecimals,
                               bool stripTrailingZeroes,
                               std::optional<wallet_account::TokenAmount> exact)
    : amount_(amount),
      symbol_(std::move(symbol)),
      // A screen cannot show fewer than no decimals.
      displayDecimals_(std::max<std::int64_t>(displayDecimals, 0)),
      stripTrailingZeroes_(stripTrailingZeroes),
      exact_(std::move(exact)) {}

std::shared_ptr<CurrencyAmount> CurrencyAmount::newCurrencyAmount() {
  return qml::makeBridged<CurrencyAmount>(0.0, std::string(), 0, true, std::nullopt);
}

std::shared_ptr<CurrencyAmount> CurrencyAmount::newCurrencyAmount(double amount, std::string symbol,
                                                                  std::int64_t displayDecimals,
                                                                  bool stripTrailingZeroes) {
  return qml::makeBridged<CurrencyAmount>(amount, std::move(symbol), displayDecimals,
                                          stripTrailingZeroes, std::nullopt);
}

std::shared_ptr<CurrencyAmount> CurrencyAmount::newCurrencyAmount(
    const wallet_account::TokenAmount& exact, std::string symbol, std::int64_t displayDecimals,
    bool stripTrailingZeroes) {
  // A double holds each whole number only up to 2^53, so a larger amount may be rounded in
  // `amount`; passing `exact` along as well is what keeps its digits.
  return qml::makeBridged<CurrencyAmount>(wallet_account::toDouble(exact), std::move(symbol),
                                          displayDecimals, stripTrailingZeroes, exact);
}

std::string CurrencyAmount::getAmountText() const {
  return exact_ ? wallet_account::toText(*exact_) : std::string();
}

nlohmann::ordered_json CurrencyAmount::toJsonNode() const {
  return jsonNode(amount_, exact_, symbol_, displayDecimals_, stripTrailingZeroes_);
}

nlohmann::ordered_json CurrencyAmount::jsonNode(
    double amount, const std::optional<wallet_account::TokenAmount>& exact,
    const std::string& symbol, std::int64_t displayDecimals, bool stripTrailingZeroes) {
  // An ordered object keeps its keys as inserted, so the order of these assignments is the order
  // in the output.
  nlohmann::ordered_json node = nlohmann::ordered_json::object();
  // JSON has no NaN or infinity, and the library would write them as null; the text keeps the
  // three cases apart.
  if (std::isfinite(amount)) {
    node["amount"] = amount;
  } else {
    node["amount"] = floatText(amount);
  }
  // An estimate gets no key at all here, whereas the QML property gives an empty text.
  if (exact) node["amountText"] = wallet_account::toText(*exact);
  node["symbol"] = symbol;
  // Clamped here too, since callers of the static form bypass the constructor: -2 is written as 0.
  node["displayDecimals"] = std::max<std::int64_t>(displayDecimals, 0);
  node["stripTrailingZeroes"] = stripTrailingZeroes;
  return node;
}

std::string CurrencyAmount::toString() const {
  // Also used before the closing parenthesis, which therefore stands on its own indented line.
  constexpr const char* kIndent = "\n      ";
  std::string text = "CurrencyAmount(";
  text += kIndent;
  text += "amount: " + floatText(amount_) + ",";
  text += kIndent;
  text += "symbol: " + symbol_ + ",";
  text += kIndent;
  text += "displayDecimals: " + std::to_string(displayDecimals_) + ",";
  text += kIndent;
  text += std::string("stripTrailingZeroes: ") + (stripTrailingZeroes_ ? "true" : "false");
  text += kIndent;
  text += ")";
  return text;
}

std::partial_ordering compareAmounts(const CurrencyAmount& a, const CurrencyAmount& b) {
  // Comparing doubles could tie amounts that differ: 9007199254740993 and 9007199254740992 become
  // the same double. One exact side is not enough, as an estimate has nothing exact to compare
  // with.
  if (a.exactAmount() && b.exactAmount()) {
    return wallet_account::compare(*a.exactAmount(), *b.exactAmount());
  }
  return a.getAmount() <=> b.getAmount();
}

}  // namespace velkor::shared_models
