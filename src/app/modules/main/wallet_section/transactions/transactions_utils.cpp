/*
 * Turns transfer records into history rows, with amounts kept as integers plus a decimal scale.
 * Both public row builders start from commonFields and feeFields and then add what is particular
 * to a token or an NFT. The hex helpers all end in exactAmount, where scale and format are
 * checked. Failures travel as exceptions to the caller, which gets either a complete row or none.
 */
#include "app/modules/main/wallet_section/transactions/transactions_utils.h"

#include <limits>
#include <stdexcept>

#include "codecs/wallet/token_amount.h"

namespace velkor::wallet_section::transactions_utils {

namespace {

using shared_models::CurrencyAmount;
using shared_models::CurrencyAmountPtr;

// The one place where hexadecimal base units become an amount. The format supplies only the symbol
// and the display settings, while decimals fixes the value: 0xde0b6b3a7640000 with 18 decimals is
// exactly 1.
CurrencyAmountPtr exactAmount(const std::string& hex, std::int64_t decimals,
                              const currency::CurrencyFormatDto& format) {
  if (format.displayDecimals < 0) {
    throw std::invalid_argument("negative display decimals for " + format.symbol);
  }
  // Has to come before the cast below, where a negative number would wrap to a huge unsigned
  // scale: -1 would become 4294967295.
  if (decimals < 0 || decimals > static_cast<std::int64_t>(wallet_account::kMaxAmountScale)) {
    throw std::invalid_argument("token decimals out of range: " + std::to_string(decimals));
  }
  const wallet_account::TokenAmount amount{transaction::parseHexUInt256(hex),
                                           static_cast<std::uint32_t>(decimals)};
  return CurrencyAmount::newCurrencyAmount(amount, format.symbol, format.displayDecimals,
                                           format.stripTrailingZeroes);
}

// Strict conversion for the gas figures: 0x5208 gives 21000, while 0x8000000000000000 is one above
// the largest signed value and throws instead of turning negative.
std::int64_t hexToInt64(const std::string& hex) {
  const codecs::UInt256 value = transaction::parseHexUInt256(hex);
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw std::out_of_range("does not fit 64 bits: " + hex);
  }
  return static_cast<std::int64_t>(value);
}

// Lenient counterpart of hexToInt64: it keeps the lowest 64 bits and does not throw for size. A
// value of 2^64 + 5 becomes 5, and one with bit 63 set comes out negative.
std::int64_t low64(const codecs::UInt256& value) {
  const codecs::UInt256 mask = std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(value & mask));
}

// The fields both kinds of row share, in the order the conversions run.
TransactionsItem::Fields commonFields(const transaction::TransactionDto& tx,
                                      const currency::CurrencyFormatDto& ethFormat) {
  TransactionsItem::Fields f;
  f.id = tx.id;
  f.txType = tx.typeValue;
  f.address = tx.address;
  f.blockNumber = tx.blockNumber;
  f.blockHash = tx.blockHash;
  f.timestamp = low64(tx.timestamp);
  // The gas price is scaled as ether with 18 decimals, unlike the fee fields, which use the Gwei
  // scale. A price of 0x3b9aca00 wei is therefore held as 0.000000001.
  f.gasPrice = hex2EthCurrencyAmount(tx.gasPrice, ethFormat);
  f.gasLimit = hexToInt64(tx.gasLimit);
  f.gasUsed = hexToInt64(tx.gasUsed);
  f.nonce = tx.nonce;
  f.txDuduve = tx.txDuduve;
  f.fro = tx.fromAddress;
  f.to = tx.to;
  f.contract = tx.contract;
  f.chainId = tx.chainId;
  f.input = tx.input;
  f.txHash = tx.txHash;
  f.multiTransactionID = tx.multiTransactionID;
  return f;
}

// These fields are scaled by 9 decimals, so 0x3b9aca00 wei reads as 1. One unreadable fee throws
// and costs the whole row.
void feeFields(TransactionsItem::Fields& f, const transaction::TransactionDto& tx,
               const currency::CurrencyFormatDto& gweiFormat) {
  f.maxFeePerGas = hex2GweiCurrencyAmount(tx.maxFeePerGas, gweiFormat);
  f.maxPriorityFeePerGas = hex2GweiCurrencyAmount(tx.maxPriorityFeePerGas, gweiFormat);
  f.baseGasFees = hex2GweiCurrencyAmount(tx.baseGasFees, gweiFormat);
  f.totalFees = hex2GweiCurrencyAmount(tx.totalFees, gweiFormat);
  f.maxTotalFees = hex2GweiCurrencyAmount(tx.maxTotalFees, gweiFormat);
}

}  // namespace

CurrencyAmountPtr hex2EthCurrencyAmount(const std::string& hexWei,
                                        const currency::CurrencyFormatDto& format) {
  return exactAmount(hexWei, kEtherDecimals, format);
}

CurrencyAmountPtr hex2GweiCurrencyAmount(const std::string& hexWei,
                                         const currency::CurrencyFormatDto& format) {
  return exactAmount(hexWei, kGweiDecimals, format);
}

CurrencyAmountPtr hex2TokenCurrencyAmount(const std::string& hexUnits, std::int64_t decimals,
                                          const currency::CurrencyFormatDto& format) {
  return exactAmount(hexUnits, decimals, format);
}

// The amount is converted before the fees, so when several fields are bad, the first in this order
// decides which error is reported. The decimals and the token format must belong to the same
// symbol, as nothing here compares them.
TransactionsItem transactionToItem(const transaction::TransactionDto& tx, const std::string& symbol,
                                   std::int64_t tokenDecimals,
                                   const currency::CurrencyFormatDto& tokenFormat,
                                   const currency::CurrencyFormatDto& ethFormat,
                                   const currency::CurrencyFormatDto& gweiFormat) {
  TransactionsItem::Fields f = commonFields(tx, ethFormat);
  f.value = hex2TokenCurrencyAmount(tx.value, tokenDecimals, tokenFormat);
  feeFields(f, tx, gweiFormat);
  f.symbol = symbol;
  return initItem(std::move(f));
}

// Leaves value and symbol unset, so readers of such a row must be ready for a null amount. The
// token id comes from the transfer itself, and only the name and image from the collectible; a row
// without a match therefore still carries its id.
TransactionsItem transactionToNFTItem(const transaction::TransactionDto& tx,
                                      const collectible::CollectibleDto& collectible,
                                      const currency::CurrencyFormatDto& ethFormat,
                                      const currency::CurrencyFormatDto& gweiFormat) {
  TransactionsItem::Fields f = commonFields(tx, ethFormat);
  feeFields(f, tx, gweiFormat);
  f.tokenID = tx.tokenId;
  f.nftName = collectible.name;
  f.nftImageUrl = collectible.imageUrl;
  return initNFTItem(std::move(f));
}

}  // namespace velkor::wallet_section::transactions_utils
