#pragma once

#include <cstdint>
#include <string>

#include "app/modules/main/wallet_section/transactions/item.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/currency/dto/currency_format_dto.h"
#include "app_service/service/transaction/dto/transaction_dto.h"

// Builders of history rows from transfer records. Amounts are exact: the
// hexadecimal base units become a decimal amount by moving the point, never
// through a float. A text that does not read, a gas figure beyond 64 bits or
// a format with negative decimals throws; no partial row is made.
namespace velkor::wallet_section::transactions_utils {

inline constexpr std::int64_t kEtherDecimals = 18;
inline constexpr std::int64_t kGweiDecimals = 9;

[[nodiscard]] shared_models::CurrencyAmountPtr hex2EthCurrencyAmount(
    const std::string& hexWei, const currency::CurrencyFormatDto& format);
[[nodiscard]] shared_models::CurrencyAmountPtr hex2GweiCurrencyAmount(
    const std::string& hexWei, const currency::CurrencyFormatDto& format);
// Base units of a token with `decimals` decimals.
[[nodiscard]] shared_models::CurrencyAmountPtr hex2TokenCurrencyAmount(
    const std::string& hexUnits, std::int64_t decimals, const currency::CurrencyFormatDto& format);

// `tokenDecimals` are those of `symbol`.
[[nodiscard]] TransactionsItem transactionToItem(const transaction::TransactionDto& tx,
                                                 const std::string& symbol,
                                                 std::int64_t tokenDecimals,
                                                 const currency::CurrencyFormatDto& tokenFormat,
                                                 const currency::CurrencyFormatDto& ethFormat,
                                                 const currency::CurrencyFormatDto& gweiFormat);
[[nodiscard]] TransactionsItem transactionToNFTItem(const transaction::TransactionDto& tx,
                                                    const collectible::CollectibleDto& collectible,
                                                    const currency::CurrencyFormatDto& ethFormat,
                                                    const currency::CurrencyFormatDto& gweiFormat);

}  // namespace velkor::wallet_section::transactions_utils
