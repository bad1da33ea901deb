#pragma once

#include <cstdint>
#include <string>

#include "codecs/enums/multi_transaction_type.h"

namespace velkor::codecs {

// A stored multi-transaction as the transaction service reads it from the
// answer of getMultiTransactions (its kind comes from the answer's "type").
// Amounts stay texts as the backend wrote them.
struct MultiTransactionDto {
  std::int64_t id = 0;
  std::int64_t timestamp = 0;
  std::string fromAddress;
  std::string toAddress;
  std::string fromAsset;
  std::string toAsset;
  std::string fromAmount;
  std::string toAmount;
  MultiTransactionType multiTxType = MultiTransactionType::MultiTransactionSend;

  friend bool operator==(const MultiTransactionDto&, const MultiTransactionDto&) = default;
};

}  // namespace velkor::codecs
