#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/accounts/wallet_section_accounts_item.h"
#include "app/modules/main/wallet_section/assets/assets_item.h"
#include "app/modules/main/wallet_section/send/account_item.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

// The wallet section's rows of one wallet account record, built on the
// shared wallet builders. Every call makes new objects that the caller owns.
namespace velkor::wallet_section {

[[nodiscard]] WalletSectionAccountsItemPtr walletAccountToWalletAccountsItem(
    const wallet_account::WalletAccountDto& account, bool mondrelAccount,
    const std::vector<std::int64_t>& chainIds, const std::string& currency,
    const currency::CurrencyFormatDto& currencyFormat);

// The record's cache flags are not carried over.
[[nodiscard]] AssetsItem walletAccountToWalletAssetsItem(
    const wallet_account::WalletAccountDto& account);

// A token missing from `tokenFormats` gets the default format of its
// symbol. The account's total is over the enabled chains.
[[nodiscard]] AccountItemPtr walletAccountToWalletSendAccountItem(
    const wallet_account::WalletAccountDto& account, const std::vector<std::int64_t>& chainIds,
    const std::vector<std::int64_t>& enabledChainIds, const std::string& currency,
    const currency::CurrencyFormatDto& currencyFormat,
    const currency::CurrencyFormatsTable& tokenFormats);

}  // namespace velkor::wallet_section
