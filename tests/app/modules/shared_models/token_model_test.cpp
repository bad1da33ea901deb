/*
 * Checks wallet token rows and the list model that holds them, from construction through text
 * lookup, chain and gas queries, to the roles Qt sees. The helpers build rows whose amounts carry
 * distinct numbers, so an argument that lands in the wrong field shows up as a wrong value. The
 * model tests share a fixture that pairs a fresh model with a log of its announcements. Taking the
 * log also empties it, so each expectation covers just what happened since the last take.
 */
#include "app/modules/shared_models/token_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <set>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

// The value passes through a double, so it is no more exact than one. Tests that need finer digits
// use exactAmount.
CurrencyAmountPtr amount(double value, const char* symbol = "") {
  return CurrencyAmount::newCurrencyAmount(value, symbol, 2, false);
}

// Parses the text straight into an amount without a double in between. The parse result is
// dereferenced unchecked, so the text must be a readable number.
CurrencyAmountPtr exactAmount(const char* value) {
  return CurrencyAmount::newCurrencyAmount(*wallet_account::parseTokenAmount(value), "ETH", 4,
                                           true);
}

// A token row whose amounts each say which parameter they came from.
WalletTokenItem token(std::string symbol, std::vector<BalanceItem> balances,
                      double changePctDay = 2) {
  // The amounts count from 1 to 8 in parameter order, and the two visibility flags are opposites,
  // so a swap of neighbours is visible. The change figures 0.25, changePctDay, -1.5 and 1e16
  // differ for the same reason.
  return WalletTokenItem::initItem("Name", std::move(symbol), amount(1), amount(2), amount(3),
                                   amount(4), true, false, balances, "desc", "https://x", "ETH",
                                   "0xToken", amount(5), amount(6), amount(7), 0.25, changePctDay,
                                   -1.5, 1e16, amount(8), 18, false);
}

BalanceItem on(std::int64_t chainId, CurrencyAmountPtr value) {
  return BalanceItem::initItem(std::move(value), "0xToken", chainId);
}

TEST(WalletTokenItemTest, ParametersLandInTheFieldsOfTheirNames) {
  const auto item = token("ETH", {on(1, amount(0.5)), on(10, amount(2))});
  EXPECT_EQ(item.getTotalBalance()->getAmount(), 1);
  EXPECT_EQ(item.getTotalCurrencyBalance()->getAmount(), 2);
  // The fifth parameter is the enabled-chain amount, the sixth its value.
  EXPECT_EQ(item.getEnabledNetworkBalance()->getAmount(), 3);
  EXPECT_EQ(item.getEnabledNetworkCurrencyBalance()->getAmount(), 4);
  EXPECT_EQ(item.getMarketCap()->getAmount(), 5);
  EXPECT_EQ(item.getCurrencyPrice()->getAmount(), 8);
  // The balances went in as chain 1 with 0.5, then chain 10 with 2, yet row 0 is chain 10, the
  // larger holding. The list does not keep the argument order.
  EXPECT_EQ(item.getBalances()->rowData(0, "chainId"), "10");
  EXPECT_EQ(item.getDecimals(), 18);
  EXPECT_FALSE(item.getLoading());
}

TEST(WalletTokenItemTest, LoadingItemHasEightDistinctZeroAmounts) {
  const auto item = WalletTokenItem::initLoadingItem();
  EXPECT_TRUE(item.getLoading());
  EXPECT_EQ(item.getBalances()->getCount(), 0);
  const CurrencyAmountPtr amounts[] = {item.getTotalBalance(),
                                       item.getTotalCurrencyBalance(),
                                       item.getEnabledNetworkBalance(),
                                       item.getEnabledNetworkCurrencyBalance(),
                                       item.getMarketCap(),
                                       item.getHighDay(),
                                       item.getLowDay(),
                                       item.getCurrencyPrice()};
  // Gathers addresses, not values. Eight fields sharing one zero object would pass the text
  // comparison below but leave a single entry here.
  std::set<const CurrencyAmount*> distinct;
  for (const auto& a : amounts) {
    // Stops the test on null, since the next line dereferences the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->toString(), CurrencyAmount::newCurrencyAmount()->toString());
    distinct.insert(a.get());
  }
  EXPECT_EQ(distinct.size(), 8u);
  EXPECT_FALSE(item.getVisibleForNetwork());
  EXPECT_EQ(item.getName(), "");
  EXPECT_EQ(item.getChangePctDay(), 0.0);
}

// The log is built from the model, so it has to be declared after it. Members are destroyed in
// reverse, which also lets the log go first.
class WalletTokenModelTest : public ::testing::Test {
 protected:
  WalletTokenModelPtr model = WalletTokenModel::newModel();
  ModelLog log{*model};
};

TEST_F(WalletTokenModelTest, SetItemsKeepsTheOrderAndAlwaysAnnounces) {
  const std::vector<WalletTokenItem> rows{token("B", {}), token("A", {}), token("C", {})};
  model->setItems(rows);
  // Setting identical rows again must still give a second reset and count; the model does not
  // compare old and new.
  model->setItems(rows);
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "reset", "count"}));
  // Joining the three one-letter symbols shows the order at once: "BAC" is the order given,
  // unsorted.
  EXPECT_EQ(model->rowData(0, "symbol") + model->rowData(1, "symbol") + model->rowData(2, "symbol"),
            "BAC");
}

TEST_F(WalletTokenModelTest, RowDataColumns) {
  model->setItems({token("ETH", {}, 2)});
  const auto& item = model->items()[0];
  struct Case {
    const char* column;
    std::string text;
  };
  // Column names are case-sensitive: "Address" finds the address while "address" yields empty
  // text, as does "balances". Most amount texts are taken from the row itself, so they prove that
  // the right field is picked; totalBalance spells the written form out. Whole doubles keep their
  // ".0", as in "2.0".
  const Case cases[] = {
      {"name", "Name"},
      {"symbol", "ETH"},
      {"description", "desc"},
      {"assetWebsiteUrl", "https://x"},
      {"builtOn", "ETH"},
      {"Address", "0xToken"},
      {"address", ""},
      {"balances", ""},
      {"totalBalance",
       R"({"amount":1.0,"symbol":"","displayDecimals":2,"stripTrailingZeroes":false})"},
      {"totalCurrencyBalance", item.getTotalCurrencyBalance()->toJsonNode().dump()},
      {"enabledNetworkBalance", item.getEnabledNetworkBalance()->toString()},
      {"enabledNetworkCurrencyBalance", item.getEnabledNetworkCurrencyBalance()->toString()},
      {"marketCap", item.getMarketCap()->toString()},
      {"highDay", item.getHighDay()->toString()},
      {"lowDay", item.getLowDay()->toString()},
      {"currencyPrice", item.getCurrencyPrice()->toString()},
      {"changePctHour", "0.25"},
      {"changePctDay", "2.0"},
      {"changePct24hour", "-1.5"},
      {"change24hour", "1e+16"},
      {"visibleForNetwork", "true"},
      {"visibleForNetworkWithPositiveBalance", "false"},
      {"loading", "false"},
      {"decimals", "18"},
  };
  for (const auto& c : cases) EXPECT_EQ(model->rowData(0, c.column), c.text) << c.column;
  // With one row, index 1 is just past the end and -1 lies before the start. Both give empty text
  // instead of failing.
  EXPECT_EQ(model->rowData(1, "name"), "");
  EXPECT_EQ(model->rowData(-1, "name"), "");
}

TEST_F(WalletTokenModelTest, HasChainAndHasGas) {
  model->setItems({token("ETH", {on(1, amount(0.001)), on(10, amount(0.01))}),
                   token("ETH", {on(1, amount(5))}),
                   token("DAI", {on(1, exactAmount("0.000000000000000000000000000001"))})});
  // The first argument is a row index, the second a chain id. Row 1 holds only chain 1, and index
  // 3 is past the last of the three rows.
  EXPECT_TRUE(model->hasChain(0, 10));
  EXPECT_FALSE(model->hasChain(1, 10));
  EXPECT_FALSE(model->hasChain(3, 1));
  EXPECT_FALSE(model->hasChain(-1, 1));
  struct Case {
    std::int64_t chainId;
    const char* symbol;
    double required;
    bool answer;
  };
  // The first ETH row holds 0.001 on chain 1 and 0.01 on chain 10. A requirement of 0.0 still
  // fails where there is no balance entry or no matching symbol, so a missing balance does not
  // count as zero.
  const Case cases[] = {
      {.chainId = 1,
       .symbol = "ETH",
       .required = 0.01,
       .answer = false},  // the second ETH row is never looked at
      {.chainId = 10, .symbol = "ETH", .required = 0.01, .answer = true},  // equal is enough
      {.chainId = 5,
       .symbol = "ETH",
       .required = 0.0,
       .answer = false},  // no balance on that chain
      {.chainId = 1, .symbol = "eth", .required = 0.0, .answer = false},  // symbols match exactly
      {.chainId = 1, .symbol = "OP", .required = 0.0, .answer = false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(model->hasGas(c.chainId, c.symbol, c.required), c.answer)
        << c.chainId << " " << c.symbol;
  }
  const auto units = [](const char* text) { return *wallet_account::parseTokenAmount(text); };
  // Both amounts lie far below eighteen decimals. If they were cut to that many, the next check
  // would compare zero with zero and wrongly come out true.
  EXPECT_TRUE(model->hasGas(1, "DAI", units("0.000000000000000000000000000001")));
  EXPECT_FALSE(model->hasGas(1, "DAI", units("0.000000000000000000000000000002")));
  // Compares a balance stored from the double 0.01 with a requirement parsed from text; equal is
  // still enough.
  EXPECT_TRUE(model->hasGas(10, "ETH", units("0.01")));
}

TEST_F(WalletTokenModelTest, RolesAndTheQtContract) {
  model->setItems({token("ETH", {on(1, amount(1))}, 2.1)});
  QAbstractItemModel* qt = qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "Model");
  const auto names = qt->roleNames();
  // The 23 roles run from 257 to 279. The numbers are written out so that a role inserted or moved
  // in the middle fails here.
  ASSERT_EQ(names.size(), 23);
  EXPECT_EQ(names.value(257), "name");
  EXPECT_EQ(names.value(265), "balances");
  EXPECT_EQ(names.value(269), "address");
  EXPECT_EQ(names.value(279), "loading");
  EXPECT_EQ(roleAt(*model, 0, 258).toString(), "ETH");
  // Change figures reach QML as doubles.
  const QVariant change = roleAt(*model, 0, 274);
  EXPECT_EQ(change.userType(), QMetaType::Double);
  EXPECT_EQ(change.toDouble(), 2.1);
  EXPECT_EQ(roleAt(*model, 0, 278).userType(), QMetaType::LongLong);
  EXPECT_EQ(roleAt(*model, 0, 278).toLongLong(), 18);
  auto* balances = roleAt(*model, 0, 265).value<QObject*>();
  ASSERT_NE(balances, nullptr);
  EXPECT_EQ(balances->property("count").toInt(), 1);
  auto* total = roleAt(*model, 0, 259).value<QObject*>();
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->property("amount").toDouble(), 1.0);
  // 280 is one past the last role and 256 is Qt::UserRole itself, just below the first. The line
  // after next uses a good role on a row that does not exist.
  EXPECT_FALSE(roleAt(*model, 0, 280).isValid());
  EXPECT_FALSE(roleAt(*model, 0, 256).isValid());
  EXPECT_FALSE(roleAt(*model, 1, 257).isValid());
  EXPECT_EQ(qt->property("count").toInt(), 1);
}

}  // namespace
}  // namespace velkor::shared_models::test
