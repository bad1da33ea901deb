/*
 * Builds the kinds of history row by overwriting the fields that define each kind and moving the
 * others into the item as given.
 */
#include "app/modules/main/wallet_section/transactions/item.h"

#include <utility>

namespace velkor::wallet_section {

using shared_models::CurrencyAmount;

TransactionsItem initItem(TransactionsItem::Fields fields) {
  fields.isNFT = false;
  fields.tokenID = 0;
  fields.nftName.clear();
  fields.nftImageUrl.clear();
  return TransactionsItem(std::move(fields));
}

TransactionsItem initNFTItem(TransactionsItem::Fields fields) {
  // Whatever value, symbol or time-stamp flag the caller set is replaced; the fee amounts and
  // collectible fields pass through.
  fields.value = CurrencyAmount::newCurrencyAmount();
  fields.isTimeStamp = false;
  fields.isNFT = true;
  fields.symbol.clear();
  return TransactionsItem(std::move(fields));
}

TransactionsItem initLoadingItem() {
  TransactionsItem::Fields fields;
  fields.loadingTransaction = true;
  // Amount pointers start out null, so each is filled for readers that dereference them.
  for (auto* amount :
       {&fields.gasPrice, &fields.value, &fields.maxFeePerGas, &fields.maxPriorityFeePerGas,
        &fields.baseGasFees, &fields.totalFees, &fields.maxTotalFees}) {
    *amount = CurrencyAmount::newCurrencyAmount();
  }
  return TransactionsItem(std::move(fields));
}

}  // namespace velkor::wallet_section
