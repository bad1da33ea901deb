#pragma once

#include "app/modules/main/profile_section/wallet/accounts/related_account_item.h"
#include "app/modules/main/profile_section/wallet/accounts/wallet_settings_accounts_item.h"
#include "codecs/wallet/wallet_account_dto.h"

// The wallet settings' rows of one wallet account record. Every call makes
// new objects that the caller owns.
namespace velkor::profile_section::wallet_accounts {

[[nodiscard]] RelatedAccountItem walletAccountToRelatedAccountItem(
    const wallet_account::WalletAccountDto& account);

// Without an account: empty texts, no related accounts, not on a card.
[[nodiscard]] WalletSettingsAccountsItemPtr walletAccountToWalletSettingsAccountsItem(
    const wallet_account::WalletAccountDtoPtr& account, bool mondrelAccount);

}  // namespace velkor::profile_section::wallet_accounts
