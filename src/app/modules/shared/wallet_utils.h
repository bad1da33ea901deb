#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/global/currency_amount.h"
#include "app/modules/main/profile_section/wallet/accounts/related_account_item.h"
#include "app/modules/main/profile_section/wallet/accounts/wallet_settings_accounts_item.h"
#include "app/modules/main/wallet_section/accounts/wallet_section_accounts_item.h"
#include "app/modules/main/wallet_section/assets/assets_item.h"
#include "app/modules/main/wallet_section/send/account_item.h"
#include "app/modules/shared_models/balance_item.h"
#include "app/modules/shared_models/token_item.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "codecs/wallet/balance_dto.h"
#include "codecs/wallet/token_amount.h"
#include "codecs/wallet/wallet_account_dto.h"
#include "codecs/wallet/wallet_token_dto.h"

// Stateless builders from the wallet services' records to the objects the
// wallet screens show. Every call makes new objects that the caller owns.
// Token amounts keep their exact value; values in the user's currency are
// estimates. `currency` is the upper-case currency code.
namespace velkor::shared::wallet_utils {

using ChainIds = std::vector<std::int64_t>;

// An estimate in the format's symbol and decimals.
[[nodiscard]] shared_models::CurrencyAmountPtr currencyAmountToItem(
    double amount, const currency::CurrencyFormatDto& format);
// An exact amount in the format's symbol and decimals.
[[nodiscard]] shared_models::CurrencyAmountPtr currencyAmountToItem(
    const wallet_account::TokenAmount& amount, const currency::CurrencyFormatDto& format);

[[nodiscard]] shared_models::BalanceItem balanceToItemBalanceItem(
    const wallet_account::BalanceDto& balance, const currency::CurrencyFormatDto& format);

// Totals and balance rows over `chainIds`, the enabled totals and the
// visibility over `enabledChainIds`; token amounts in `tokenFormat`, values
// in the currency in `currencyFormat`.
[[nodiscard]] shared_models::WalletTokenItem walletTokenToItem(
    const wallet_account::WalletTokenDto& token, const ChainIds& chainIds,
    const ChainIds& enabledChainIds, const std::string& currency,
    const currency::CurrencyFormatDto& currencyFormat,
    const currency::CurrencyFormatDto& tokenFormat);

[[nodiscard]] wallet_section::WalletSectionAccountsItemPtr walletAccountToWalletAccountsItem(
    const wallet_account::WalletAccountDto& account, bool mondrelAccount, const ChainIds& chainIds,
    const std::string& currency, const currency::CurrencyFormatDto& currencyFormat);

// The record's cache flags are not carried over.
[[nodiscard]] wallet_section::AssetsItem walletAccountToWalletAssetsItem(
    const wallet_account::WalletAccountDto& account);

// A token missing from `tokenFormats` gets the default format of its
// symbol. The account's total is over the enabled chains.
[[nodiscard]] wallet_section::AccountItemPtr walletAccountToWalletSendAccountItem(
    const wallet_account::WalletAccountDto& account, const ChainIds& chainIds,
    const ChainIds& enabledChainIds, const std::string& currency,
    const currency::CurrencyFormatDto& currencyFormat,
    const currency::CurrencyFormatsTable& tokenFormats);

[[nodiscard]] profile_section::wallet_accounts::RelatedAccountItem
walletAccountToRelatedAccountItem(const wallet_account::WalletAccountDto& account);

// Without an account: empty texts, no related accounts, not on a card.
[[nodiscard]] profile_section::wallet_accounts::WalletSettingsAccountsItemPtr
walletAccountToWalletSettingsAccountsItem(const wallet_account::WalletAccountDtoPtr& account,
                                          bool mondrelAccount);

}  // namespace velkor::shared::wallet_utils
