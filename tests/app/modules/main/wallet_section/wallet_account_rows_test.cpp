/*
 * Checks how one account record becomes the rows used for sending, for the account section and for
 * the assets page. The same record goes through three functions, and the differences lie in which
 * fields each row takes over and over which chains its balance is summed. Expected amounts rest on
 * the values of the shared record.
 */
#include "app/modules/main/wallet_section/wallet_account_rows.h"

#include <gtest/gtest.h>

#include "app/modules/shared/wallet_records.h"
#include "app/modules/shared_models/token_model.h"

namespace velkor::wallet_section::test {
namespace {

using shared::wallet_utils::test::accountRecord;
using shared::wallet_utils::test::kEth;
using shared::wallet_utils::test::kUsd;

// The first chain list says which chains belong to the row, the second which of them count towards
// its balance.
TEST(WalletAccountRowsTest, SendAccountRow) {
  const auto account = accountRecord();
  const auto row =
      walletAccountToWalletSendAccountItem(*account, {1, 10}, {1}, "USD", kUsd, {{"ETH", kEth}});
  EXPECT_EQ(row->name(), "Main");
  EXPECT_EQ(row->address(), "0xAcc");
  EXPECT_EQ(row->colorId(), "PRIMARY");
  EXPECT_EQ(row->walletType(), "generated");
  // Path, key uid and the account flag stay at their empty values in a send row, although the
  // record has them; the section row below shows them filled.
  EXPECT_EQ(row->path(), "");
  EXPECT_EQ(row->keyUid(), "");
  EXPECT_FALSE(row->mondrelAccount());
  // Over the enabled chain: 1 ETH and 0.75 UNI at 10 USD each.
  EXPECT_EQ(row->getCurrencyBalance()->getAmount(), 17.5);
  const auto& assets = *row->getAssets();
  ASSERT_EQ(assets.getCount(), 2);
  EXPECT_EQ(assets.rowData(0, "symbol"), "ETH");
  // Comes from the format passed in for ETH, the only token in that map.
  EXPECT_EQ(assets.items()[0].getTotalBalance()->getDisplayDecimals(), 4);
  // A token without a format keeps its digits rather than reading 0.75 as "1".
  const auto& uni = *assets.items()[1].getTotalBalance();
  EXPECT_EQ(uni.getSymbol(), "UNI");
  EXPECT_EQ(uni.getDisplayDecimals(), 8);
  EXPECT_TRUE(uni.isStripTrailingZeroesActive());
  // Chain 10 is outside the balance list {1}, over which ETH adds up to 1, yet its own balance
  // covers 2.0. The row thus keeps balances of chains that its total leaves out.
  EXPECT_TRUE(assets.hasGas(10, "ETH", 2.0));

  auto empty = accountRecord();
  empty->tokens.clear();
  const auto bare = walletAccountToWalletSendAccountItem(*empty, {1}, {1}, "USD", kUsd, {});
  // An account without tokens gets an empty token model, not a null one, so the pointer can be
  // followed.
  EXPECT_EQ(bare->getAssets()->getCount(), 0);
  EXPECT_EQ(bare->getCurrencyBalance()->getAmount(), 0.0);
}

TEST(WalletAccountRowsTest, SectionAndAssetsRows) {
  auto account = accountRecord();
  const auto row = walletAccountToWalletAccountsItem(*account, true, {1, 10}, "USD", kUsd);
  EXPECT_EQ(row->path(), "m/44'/60'/0'/0/0");
  EXPECT_EQ(row->keyUid(), "uid");
  EXPECT_TRUE(row->mondrelAccount());
  EXPECT_EQ(row->createdAt(), 42);
  // Both chains count here: 17.5 from chain 1, as in the send row, and another 20 from chain 10.
  EXPECT_EQ(row->currencyBalance()->getAmount(), 37.5);
  EXPECT_EQ(row->currencyBalance()->getSymbol(), "USD");

  // The record has all three flags set. The row reports that assets are loading and answers false
  // for both caches.
  account->hasBalanceCache = true;
  account->hasMarketValuesCache = true;
  account->assetsLoading = true;
  const auto assets = walletAccountToWalletAssetsItem(*account);
  EXPECT_TRUE(assets.getAssetsLoading());
  EXPECT_FALSE(assets.getHasBalanceCache());
  EXPECT_FALSE(assets.getHasMarketValuesCache());
}

}  // namespace
}  // namespace velkor::wallet_section::test
