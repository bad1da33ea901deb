#include "app/modules/main/profile_section/wallet/accounts/wallet_account_rows.h"

#include <gtest/gtest.h>

#include "app/modules/main/profile_section/wallet/accounts/related_accounts_model.h"
#include "app/modules/shared/wallet_records.h"

namespace velkor::profile_section::wallet_accounts::test {
namespace {

using shared::wallet_utils::test::accountRecord;

TEST(WalletAccountRowsTest, SettingsRows) {
  auto account = accountRecord();
  auto related = accountRecord();
  related->name = "Other";
  account->relatedAccounts = {related, nullptr};
  const auto settings = walletAccountToWalletSettingsAccountsItem(account, true);
  EXPECT_EQ(settings->name(), "Main");
  EXPECT_EQ(settings->path(), "m/44'/60'/0'/0/0");
  EXPECT_TRUE(settings->mondrelAccount());
  ASSERT_NE(settings->relatedAccounts(), nullptr);
  ASSERT_EQ(settings->relatedAccounts()->getCount(), 1);
  EXPECT_EQ(settings->relatedAccounts()->items()[0].getName(), "Other");

  const auto none = walletAccountToWalletSettingsAccountsItem(nullptr, true);
  EXPECT_EQ(none->name() + none->address() + none->path() + none->keyUid() + none->emoji(), "");
  EXPECT_FALSE(none->mondrelAccount());
  EXPECT_EQ(none->relatedAccounts(), nullptr);
}

}  // namespace
}  // namespace velkor::profile_section::wallet_accounts::test
