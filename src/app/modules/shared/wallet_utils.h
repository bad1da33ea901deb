#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/global/currency_amount.h"
#include "app/modules/shared_models/balance_item.h"
#include "app/modules/shared_models/token_item.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "codecs/wallet/balance_dto.h"
#include "codecs/wallet/token_amount.h"
#include "codecs/wallet/wallet_token_dto.h"

// Stateless builders from the wallet services' records to the shared objects
// the wallet screens show; the sections build their own rows on them. Every
// call makes new objects that the caller owns. Token amounts keep their exact
// value; values in the user's currency are estimates. `currency` is the
// upper-case currency code.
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

}  // namespace velkor::shared::wallet_utils
