#include "app/modules/shared/wallet_utils.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/support/log_capture.h"
#include "app/modules/shared_models/token_model.h"

namespace velkor::shared::wallet_utils::test {
namespace {

using currency::CurrencyFormatDto;

const CurrencyFormatDto kUsd{"USD", 2, false};
const CurrencyFormatDto kEth{"ETH", 4, true};

// A token record as the wallet service reads it: {chain: balance text}.
wallet_account::WalletTokenDto token(const std::string& symbol,
                                     const std::vector<std::pair<int, std::string>>& balances,
                                     bool withMarket = true) {
  nlohmann::ordered_json perChain = nlohmann::ordered_json::object();
  for (const auto& [chain, amount] : balances) {
    perChain[std::to_string(chain)] = {
        {"balance", amount}, {"address", "0xc" + std::to_string(chain)}, {"chainId", chain}};
  }
  nlohmann::ordered_json json = {{"name", symbol + " token"},
                                 {"symbol", symbol},
                                 {"decimals", 18},
                                 {"description", "d"},
                                 {"assetWebsiteUrl", "https://t"},
                                 {"builtOn", "ETH"},
                                 {"balancesPerChain", perChain}};
  if (withMarket) {
    json["marketValuesPerCurrency"] = {{"USD",
                                        {{"marketCap", 1e9},
                                         {"highDay", 11},
                                         {"lowDay", 9},
                                         {"changePctHour", 0.5},
                                         {"changePctDay", 2},
                                         {"changePct24hour", -1.5},
                                         {"change24hour", 3},
                                         {"price", 10}}}};
  }
  return wallet_account::toWalletTokenDto(json);
}

std::string chainOrder(const shared_models::WalletTokenItem& item) {
  std::string order;
  for (const auto& balance : item.getBalances()->items()) {
    order += std::to_string(balance.chainId) + " ";
  }
  return order;
}

TEST(WalletUtilsTest, TokenTotalsRowsAndFormats) {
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
  const auto item =
      walletTokenToItem(token("ETH", {{1, "0.1"}, {10, "0.2"}, {56, "123456789.123456789"}}),
                        {1, 10}, {56}, "USD", kUsd, kEth);
  EXPECT_EQ(item.getTotalBalance()->getAmountText(), "0.3");
  EXPECT_EQ(item.getEnabledNetworkBalance()->getAmountText(), "123456789.123456789");
  EXPECT_EQ(item.getBalances()->items()[1].balance->getAmountText(), "0.1");
}

TEST(WalletUtilsTest, ATotalPastTheRangeFallsBackToTheEstimate) {
  velkor::test::LogCapture logs;
  const std::string max =
      "115792089237316195423570985008687907853269984665640564039457584007913129639935";
  const auto item =
      walletTokenToItem(token("ETH", {{1, max}, {10, max}}), {1, 10}, {1}, "USD", kUsd, kEth);
  EXPECT_EQ(item.getTotalBalance()->getAmountText(), "");
  EXPECT_DOUBLE_EQ(item.getTotalBalance()->getAmount(), 2 * 1.157920892373162e77);
  EXPECT_EQ(item.getEnabledNetworkBalance()->getAmountText(), max);
  EXPECT_EQ(logs.count(logging::LogLevel::Error, {"token total out of range", "ETH"}), 1);
}

TEST(WalletUtilsTest, TokenWithoutMarketValuesShowsZerosInTheCurrency) {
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
  const auto amount = currencyAmountToItem(1.5, CurrencyFormatDto{"X", -2, true});
  EXPECT_EQ(amount->getDisplayDecimals(), 0);
  EXPECT_EQ(amount->getSymbol(), "X");
}

wallet_account::WalletAccountDtoPtr accountRecord() {
  auto account = wallet_account::toWalletAccountDto({{"name", "Main"},
                                                     {"address", "0xAcc"},
                                                     {"key-uid", "uid"},
                                                     {"path", "m/44'/60'/0'/0/0"},
                                                     {"colorId", "primary"},
                                                     {"type", "generated"},
                                                     {"emoji", "🙂"},
                                                     {"createdAt", 42}});
  account->tokens = {token("ETH", {{1, "1"}, {10, "2"}}), token("UNI", {{1, "0.75"}})};
  return account;
}

TEST(WalletUtilsTest, SendAccountRow) {
  const auto account = accountRecord();
  const auto row =
      walletAccountToWalletSendAccountItem(*account, {1, 10}, {1}, "USD", kUsd, {{"ETH", kEth}});
  EXPECT_EQ(row->name(), "Main");
  EXPECT_EQ(row->address(), "0xAcc");
  EXPECT_EQ(row->colorId(), "PRIMARY");
  EXPECT_EQ(row->walletType(), "generated");
  EXPECT_EQ(row->path(), "");
  EXPECT_EQ(row->keyUid(), "");
  EXPECT_FALSE(row->mondrelAccount());
  // Over the enabled chain: 1 ETH and 0.75 UNI at 10 USD each.
  EXPECT_EQ(row->getCurrencyBalance()->getAmount(), 17.5);
  const auto& assets = *row->getAssets();
  ASSERT_EQ(assets.getCount(), 2);
  EXPECT_EQ(assets.rowData(0, "symbol"), "ETH");
  EXPECT_EQ(assets.items()[0].getTotalBalance()->getDisplayDecimals(), 4);
  // A token without a format keeps its digits rather than reading 0.75 as "1".
  const auto& uni = *assets.items()[1].getTotalBalance();
  EXPECT_EQ(uni.getSymbol(), "UNI");
  EXPECT_EQ(uni.getDisplayDecimals(), 8);
  EXPECT_TRUE(uni.isStripTrailingZeroesActive());
  EXPECT_TRUE(assets.hasGas(10, "ETH", 2.0));

  auto empty = accountRecord();
  empty->tokens.clear();
  const auto bare = walletAccountToWalletSendAccountItem(*empty, {1}, {1}, "USD", kUsd, {});
  EXPECT_EQ(bare->getAssets()->getCount(), 0);
  EXPECT_EQ(bare->getCurrencyBalance()->getAmount(), 0.0);
}

TEST(WalletUtilsTest, SectionAssetsAndSettingsRows) {
  auto account = accountRecord();
  const auto row = walletAccountToWalletAccountsItem(*account, true, {1, 10}, "USD", kUsd);
  EXPECT_EQ(row->path(), "m/44'/60'/0'/0/0");
  EXPECT_EQ(row->keyUid(), "uid");
  EXPECT_TRUE(row->mondrelAccount());
  EXPECT_EQ(row->createdAt(), 42);
  EXPECT_EQ(row->currencyBalance()->getAmount(), 37.5);
  EXPECT_EQ(row->currencyBalance()->getSymbol(), "USD");

  account->hasBalanceCache = true;
  account->hasMarketValuesCache = true;
  account->assetsLoading = true;
  const auto assets = walletAccountToWalletAssetsItem(*account);
  EXPECT_TRUE(assets.assetsLoading);
  EXPECT_FALSE(assets.hasBalanceCache);
  EXPECT_FALSE(assets.hasMarketValuesCache);

  auto related = accountRecord();
  related->name = "Other";
  account->relatedAccounts = {related, nullptr};
  const auto settings = walletAccountToWalletSettingsAccountsItem(account, true);
  EXPECT_EQ(settings->name(), "Main");
  EXPECT_EQ(settings->path(), "m/44'/60'/0'/0/0");
  EXPECT_TRUE(settings->mondrelAccount());
  ASSERT_NE(settings->relatedAccounts(), nullptr);
  ASSERT_EQ(settings->relatedAccounts()->getCount(), 1);
  EXPECT_EQ(settings->relatedAccounts()->items()[0].name, "Other");

  const auto none = walletAccountToWalletSettingsAccountsItem(nullptr, true);
  EXPECT_EQ(none->name() + none->address() + none->path() + none->keyUid() + none->emoji(), "");
  EXPECT_FALSE(none->mondrelAccount());
  EXPECT_EQ(none->relatedAccounts(), nullptr);
}

}  // namespace
}  // namespace velkor::shared::wallet_utils::test
