/*
 * Checks how walletTokenToItem turns a token record into an item with totals, a row per chain and
 * market values, and how currencyAmountToItem applies a format. Balances are summed as exact
 * decimals, kept as text beside a double, while amounts in the currency are estimates without a
 * text. The call takes two chain lists, one for the rows and the total and one for the enabled
 * networks, and the tests vary them separately.
 */
#include "app/modules/shared/wallet_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "app/modules/shared/wallet_records.h"
#include "app/modules/shared_models/token_model.h"

namespace velkor::shared::wallet_utils::test {
namespace {

using currency::CurrencyFormatDto;

// Chain ids in row order with a space after each, so no rows give "".
std::string chainOrder(const shared_models::WalletTokenItem& item) {
  std::string order;
  for (const auto& balance : item.getBalances()->items()) {
    order += std::to_string(balance.chainId) + " ";
  }
  return order;
}

TEST(WalletUtilsTest, TokenTotalsRowsAndFormats) {
  // Chains 1 and 10 count for the total, 2 + 3 = 5, and chain 1 alone for the enabled networks, 2.
  // At a price of 10 that makes 50 and 20 USD.
  const auto item =
      walletTokenToItem(token("ETH", {{1, "2"}, {10, "3"}}), {1, 10}, {1}, "USD", kUsd, kEth);
  EXPECT_EQ(item.getTotalBalance()->getAmount(), 5);
  EXPECT_EQ(item.getTotalBalance()->getAmountText(), "5");
  EXPECT_EQ(item.getTotalBalance()->getSymbol(), "ETH");
  EXPECT_EQ(item.getTotalBalance()->getDisplayDecimals(), 4);
  EXPECT_EQ(item.getEnabledNetworkBalance()->getAmountText(), "2");
  EXPECT_EQ(item.getTotalCurrencyBalance()->getAmount(), 50);
  EXPECT_EQ(item.getTotalCurrencyBalance()->getSymbol(), "USD");
  EXPECT_EQ(item.getTotalCurrencyBalance()->getAmountText(), "");  // an estimate
  EXPECT_EQ(item.getEnabledNetworkCurrencyBalance()->getAmount(), 20);
  // The larger balance comes first: 3 on chain 10 stands before 2 on chain 1, although the chain
  // list names 1 first.
  EXPECT_EQ(chainOrder(item), "10 1 ");
  EXPECT_EQ(item.getBalances()->items()[0].balance->getSymbol(), "ETH");
  EXPECT_EQ(item.getBalances()->items()[0].address, "0xc10");
  EXPECT_TRUE(item.getVisibleForNetwork());
  EXPECT_EQ(item.getMarketCap()->getAmount(), 1e9);
  EXPECT_EQ(item.getCurrencyPrice()->getAmount(), 10);
  EXPECT_EQ(item.getHighDay()->getSymbol(), "USD");
  EXPECT_EQ(item.getChangePctDay(), 2);
  EXPECT_EQ(item.getChange24hour(), 3);
  EXPECT_EQ(item.getDecimals(), 18);
  EXPECT_EQ(item.getName(), "ETH token");
  EXPECT_FALSE(item.getLoading());
  // The lowest chain's address, whatever the table's order.
  EXPECT_EQ(item.getAddress(), "0xc1");
}

TEST(WalletUtilsTest, ChainListsDecideRowsAndOrder) {
  struct Case {
    std::vector<std::pair<int, std::string>> balances;
    ChainIds chainIds;
    const char* order;
    const char* total;
  };
  // Equal balances keep the order of the chain list, so sorting the rows must not swap ties. With
  // no chains there are no rows, but the total is still an exact "0" and not an empty text.
  const Case cases[] = {
      {.balances = {{1, "2"}, {10, "2"}}, .chainIds = {10, 1}, .order = "10 1 ", .total = "4"},
      {.balances = {{1, "2"}, {10, "2"}}, .chainIds = {1, 10}, .order = "1 10 ", .total = "4"},
      {.balances = {{1, "2"}},
       .chainIds = {1, 5},
       .order = "1 ",
       .total = "2"},  // no balance on chain 5: no row
      {.balances = {{1, "2"}}, .chainIds = {}, .order = "", .total = "0"},
  };
  for (const auto& c : cases) {
    const auto item =
        walletTokenToItem(token("ETH", c.balances), c.chainIds, {1}, "USD", kUsd, kEth);
    EXPECT_EQ(chainOrder(item), c.order);
    EXPECT_EQ(item.getTotalBalance()->getAmountText(), c.total);
  }
}

TEST(WalletUtilsTest, ExactSumsKeepEveryDigit) {
  // Sums of doubles would give 0.30000000000000004 for the first two balances. Chain 56 is just in
  // the enabled list, so it adds nothing to the total and yet makes up the whole enabled balance;
  // its 18 digits are more than a double can hold.
  const auto item =
      walletTokenToItem(token("ETH", {{1, "0.1"}, {10, "0.2"}, {56, "123456789.123456789"}}),
                        {1, 10}, {56}, "USD", kUsd, kEth);
  EXPECT_EQ(item.getTotalBalance()->getAmountText(), "0.3");
  EXPECT_EQ(item.getEnabledNetworkBalance()->getAmountText(), "123456789.123456789");
  // Index 1 is chain 1, because 0.2 on chain 10 sorts before it.
  EXPECT_EQ(item.getBalances()->items()[1].balance->getAmountText(), "0.1");
}

TEST(WalletUtilsTest, ATotalPastTheRangeFallsBackToTheEstimate) {
  // Has to exist before the conversion, which is what logs the error.
  velkor::test::LogCapture logs;
  // One such balance still fits the exact range, but the sum of two does not.
  const std::string max =
      "115792089237316195423570985008687907853269984665640564039457584007913129639935";
  const auto item =
      walletTokenToItem(token("ETH", {{1, max}, {10, max}}), {1, 10}, {1}, "USD", kUsd, kEth);
  // An empty text tells that there is no exact value; the amount beside it is the sum taken in
  // doubles.
  EXPECT_EQ(item.getTotalBalance()->getAmountText(), "");
  EXPECT_DOUBLE_EQ(item.getTotalBalance()->getAmount(), 2 * 1.157920892373162e77);
  EXPECT_EQ(item.getEnabledNetworkBalance()->getAmountText(), max);
  // One error is expected, for the total. The enabled balance covers chain 1 alone and stays in
  // range.
  EXPECT_EQ(logs.count(logging::LogLevel::Error, {"token total out of range", "ETH"}), 1);
}

TEST(WalletUtilsTest, TokenWithoutMarketValuesShowsZerosInTheCurrency) {
  // The balance of 2 has no price to be multiplied by, so its value in the currency is 0. The
  // amounts still exist as items and carry the symbol and decimals of kUsd, so a view can show
  // them like any other.
  const auto item = walletTokenToItem(token("ETH", {{1, "2"}}, false), {1}, {1}, "USD", kUsd, kEth);
  for (const auto& amount :
       {item.getMarketCap(), item.getHighDay(), item.getLowDay(), item.getCurrencyPrice(),
        item.getTotalCurrencyBalance(), item.getEnabledNetworkCurrencyBalance()}) {
    EXPECT_EQ(amount->getAmount(), 0.0);
    EXPECT_EQ(amount->getSymbol(), "USD");
    EXPECT_EQ(amount->getDisplayDecimals(), 2);
  }
  EXPECT_EQ(item.getChangePctHour() + item.getChangePctDay() + item.getChangePct24hour() +
                item.getChange24hour(),
            0.0);
}

TEST(WalletUtilsTest, NegativeDecimalsFromAFormatShowAsNone) {
  // A negative count is raised to 0 and not passed on, while the symbol is kept as given.
  const auto amount = currencyAmountToItem(1.5, CurrencyFormatDto{"X", -2, true});
  EXPECT_EQ(amount->getDisplayDecimals(), 0);
  EXPECT_EQ(amount->getSymbol(), "X");
}

}  // namespace
}  // namespace velkor::shared::wallet_utils::test
