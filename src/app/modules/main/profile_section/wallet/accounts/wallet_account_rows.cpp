/*
 * Turns wallet account records into rows for the settings list. The related accounts of a record
 * are converted first and put in a new list model, which is then moved into the row.
 */
#include "app/modules/main/profile_section/wallet/accounts/wallet_account_rows.h"

#include <utility>
#include <vector>

#include "app/modules/main/profile_section/wallet/accounts/related_accounts_model.h"

namespace velkor::profile_section::wallet_accounts {

RelatedAccountItem walletAccountToRelatedAccountItem(
    const wallet_account::WalletAccountDto& account) {
  return initItem(account.name, account.colorId, account.emoji);
}

WalletSettingsAccountsItemPtr walletAccountToWalletSettingsAccountsItem(
    const wallet_account::WalletAccountDtoPtr& account, bool mondrelAccount) {
  // A missing record still yields a row, but its related model is null. A record without related
  // accounts gets an empty model instead, so readers must handle both.
  if (!account) {
    return WalletSettingsAccountsItem::initItem("", "", "", "", "", "", nullptr, "", false);
  }
  auto related = RelatedAccountsModel::newModel();
  std::vector<RelatedAccountItem> rows;
  for (const auto& relatedAccount : account->relatedAccounts) {
    // Null entries are dropped: three related accounts with one null give two rows.
    if (relatedAccount) rows.push_back(walletAccountToRelatedAccountItem(*relatedAccount));
  }
  related->setItems(rows);
  return WalletSettingsAccountsItem::initItem(account->name, account->address, account->path,
                                              account->colorId, account->walletType, account->emoji,
                                              std::move(related), account->keyUid, mondrelAccount);
}

}  // namespace velkor::profile_section::wallet_accounts
