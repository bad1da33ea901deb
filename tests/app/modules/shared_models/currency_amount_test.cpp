#include "app/global/currency_amount.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <cmath>
#include <limits>
#include <string>

#include "app/global/float_text.h"
#include "app/modules/shared_models/german_locale.h"

namespace velkor::shared_models::test {
namespace {

wallet_account::TokenAmount exact(const char* text) {
  return wallet_account::parseTokenAmount(text).value();
}

std::string textOf(double amount, const std::string& symbol = "") {
  return CurrencyAmount::newCurrencyAmount(amount, symbol, 2, false)->toString();
}

std::string amountLine(double amount) {
  const std::string text = textOf(amount);
  const auto start = text.find("amount: ") + 8;
  return text.substr(start, text.find(',', start) - start);
}

TEST(CurrencyAmountTest, DefaultsAndTheirTextAndJsonForms) {
  auto amount = CurrencyAmount::newCurrencyAmount();
  EXPECT_EQ(amount->getAmount(), 0.0);
  EXPECT_EQ(amount->getSymbol(), "");
  EXPECT_EQ(amount->getDisplayDecimals(), 0);
  EXPECT_TRUE(amount->isStripTrailingZeroesActive());
  EXPECT_EQ(amount->getAmountText(), "");
  EXPECT_EQ(amount->toString(),
            "CurrencyAmount(\n"
            "      amount: 0.0,\n"
            "      symbol: ,\n"
            "      displayDecimals: 0,\n"
            "      stripTrailingZeroes: true\n"
            "      )");
  EXPECT_EQ(amount->toJsonNode().dump(),
            R"({"amount":0.0,"symbol":"","displayDecimals":0,"stripTrailingZeroes":true})");
}

TEST(CurrencyAmountTest, NumberTexts) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {100, "100.0"},
      {2.5, "2.5"},
      {1e16, "1e+16"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {123456789.123456789, "123456789.1234568"},
      {1e-7, "1e-07"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "nan"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(floatText(c.value), c.text);
    EXPECT_EQ(amountLine(c.value), c.text);
  }
}

TEST(CurrencyAmountTest, SymbolIsCopiedUnchangedAndNonFiniteJsonIsText) {
  EXPECT_EQ(textOf(1, "a,\n\"b\""),
            "CurrencyAmount(\n      amount: 1.0,\n      symbol: a,\n\"b\",\n"
            "      displayDecimals: 2,\n      stripTrailingZeroes: false\n      )");
  const auto json =
      CurrencyAmount::newCurrencyAmount(-std::numeric_limits<double>::infinity(), "ETH", 4, false)
          ->toJsonNode();
  EXPECT_EQ(json.dump(),
            R"({"amount":"-inf","symbol":"ETH","displayDecimals":4,"stripTrailingZeroes":false})");
  EXPECT_EQ(CurrencyAmount::newCurrencyAmount(std::nan(""), "", 0, true)->toJsonNode()["amount"],
            "nan");
}

TEST(CurrencyAmountTest, NegativeDecimalsShowAsNone) {
  EXPECT_EQ(CurrencyAmount::newCurrencyAmount(1, "X", -3, true)->getDisplayDecimals(), 0);
  EXPECT_EQ(CurrencyAmount::newCurrencyAmount(exact("1"), "X", -1, true)->getDisplayDecimals(), 0);
}

TEST(CurrencyAmountTest, ExactAmountsKeepEveryDigit) {
  auto amount =
      CurrencyAmount::newCurrencyAmount(exact("123456789.123456789000000000"), "ETH", 4, true);
  EXPECT_EQ(amount->getAmountText(), "123456789.123456789");
  EXPECT_DOUBLE_EQ(amount->getAmount(), 123456789.123456789);
  // The text and JSON forms stay those of the double.
  EXPECT_NE(amount->toString().find("amount: 123456789.1234568,"), std::string::npos);
  EXPECT_EQ(CurrencyAmount::newCurrencyAmount(exact("0"), "", 0, true)->getAmountText(), "0");
  auto huge = CurrencyAmount::newCurrencyAmount(
      exact("115792089237316195423570985008687907853269984665640564039457584007913129639935"), "",
      0, true);
  EXPECT_EQ(huge->getAmountText(),
            "115792089237316195423570985008687907853269984665640564039457584007913129639935");
}

TEST(CurrencyAmountTest, ComparesExactlyWhenBothAreExact) {
  auto a = CurrencyAmount::newCurrencyAmount(exact("1.000000000000000000001"), "", 0, true);
  auto b = CurrencyAmount::newCurrencyAmount(exact("1.000000000000000000002"), "", 0, true);
  auto estimate = CurrencyAmount::newCurrencyAmount(1.0, "", 0, true);
  EXPECT_EQ(a->getAmount(), b->getAmount());
  EXPECT_EQ(compareAmounts(*a, *b), std::partial_ordering::less);
  EXPECT_EQ(compareAmounts(*b, *estimate), std::partial_ordering::equivalent);
  auto nan = CurrencyAmount::newCurrencyAmount(std::nan(""), "", 0, true);
  EXPECT_EQ(compareAmounts(*nan, *estimate), std::partial_ordering::unordered);
}

TEST(CurrencyAmountTest, TextFormsIgnoreTheProcessLocale) {
  GermanLocale german;
  if (!german.active()) GTEST_SKIP() << "no German locale on this machine";
  EXPECT_EQ(floatText(2.5), "2.5");
  EXPECT_EQ(floatText(1234567.25), "1234567.25");
  EXPECT_EQ(amountLine(0.25), "0.25");
  EXPECT_EQ(CurrencyAmount::newCurrencyAmount(0.5, "", 0, true)->toJsonNode().dump(),
            R"({"amount":0.5,"symbol":"","displayDecimals":0,"stripTrailingZeroes":true})");
  EXPECT_EQ(wallet_account::toText(exact("1234.5")), "1234.5");
  EXPECT_FALSE(wallet_account::parseTokenAmount("1,5").has_value());
}

}  // namespace
}  // namespace velkor::shared_models::test
