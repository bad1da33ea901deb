#include "app/modules/shared_models/balance_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

BalanceItem row(std::int64_t chainId, double amount, std::string address = "0xt") {
  return BalanceItem::initItem(CurrencyAmount::newCurrencyAmount(amount, "ETH", 4, true),
                               std::move(address), chainId);
}

BalanceItem exactRow(std::int64_t chainId, const char* amount) {
  return BalanceItem::initItem(
      CurrencyAmount::newCurrencyAmount(*wallet_account::parseTokenAmount(amount), "ETH", 4, true),
      "0xt", chainId);
}

std::string chainOrder(const BalanceModel& model) {
  std::string order;
  for (int i = 0; i < model.getCount(); ++i) order += model.rowData(i, "chainId") + " ";
  return order;
}

class BalanceModelTest : public ::testing::Test {
 protected:
  BalanceModelPtr model = BalanceModel::newModel();
  ModelLog log{*model};
};

TEST_F(BalanceModelTest, SortsLargestFirstAndKeepsTheOrderOfEqualAmounts) {
  struct Case {
    std::vector<BalanceItem> rows;
    const char* order;
  };
  const Case cases[] = {
      {{row(10, 1.5), row(1, 3), row(56, 1.5)}, "1 10 56 "},
      {{row(56, 1.5), row(10, 1.5), row(1, 3)}, "1 56 10 "},
      {{row(1, 0), row(2, 0), row(3, 0)}, "1 2 3 "},
      // Beyond a double's digits the exact amounts decide.
      {{exactRow(1, "1.000000000000000000001"), exactRow(2, "1.000000000000000000002")}, "2 1 "},
      {{}, ""},
  };
  for (const auto& c : cases) {
    model->setItems(c.rows);
    EXPECT_EQ(chainOrder(*model), c.order);
    EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
  }
  model->setItems({row(10, 1.5), row(1, 3), row(56, 1.5)});
  EXPECT_EQ(model->rowData(0, "chainId"), "1");
}

TEST_F(BalanceModelTest, RowDataColumns) {
  model->setItems({row(10, 2, "0xAb")});
  struct Case {
    int index;
    const char* column;
    std::string text;
  };
  const Case cases[] = {
      {0, "chainId", "10"},
      {0, "address", "0xAb"},
      {0, "balance", model->items()[0].balance->toString()},
      {0, "ChainId", ""},
      {0, "balances", ""},
      {1, "chainId", ""},
      {-1, "chainId", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(model->rowData(c.index, c.column), c.text) << c.column;
  EXPECT_NE(model->rowData(0, "balance").find("amount: 2.0,"), std::string::npos);
}

TEST_F(BalanceModelTest, RolesAndTheQtContract) {
  model->setItems({row(10, 2, "0xAb"), row(1, 1)});
  log.take();
  QAbstractItemModel* qt = qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "BalanceModel");
  const auto names = qt->roleNames();
  ASSERT_EQ(names.size(), 3);
  EXPECT_EQ(names.value(257), "chainId");
  EXPECT_EQ(names.value(258), "address");
  EXPECT_EQ(names.value(259), "balance");
  const QVariant chain = roleAt(*model, 0, 257);
  EXPECT_EQ(chain.userType(), QMetaType::LongLong);
  EXPECT_EQ(chain.toLongLong(), 10);
  EXPECT_EQ(roleAt(*model, 0, 258).toString(), "0xAb");
  auto* amount = roleAt(*model, 0, 259).value<QObject*>();
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->property("amount").toDouble(), 2.0);
  EXPECT_EQ(amount->property("symbol").toString(), "ETH");
  EXPECT_FALSE(roleAt(*model, 0, 260).isValid());
  EXPECT_FALSE(roleAt(*model, 0, 0).isValid());
  EXPECT_FALSE(roleAt(*model, 2, 257).isValid());
  EXPECT_EQ(qt->rowCount(), 2);
  EXPECT_EQ(qt->property("count").toInt(), 2);
  model->setItems(model->items());
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
}

}  // namespace
}  // namespace velkor::shared_models::test
