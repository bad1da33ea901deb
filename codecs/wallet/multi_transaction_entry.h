#pragma once

#include <cstdint>
#include <string>

#include "codecs/enums/multi_transaction_type.h"
#include "codecs/json_values.h"

namespace velkor::codecs {

// The record of the multi-transaction create call.
struct MultiTransactionEntry {
  std::string fromAddress;
  std::string toAddress;
  std::string fromAsset;
  std::string toAsset;
  std::string fromAmount;
  MultiTransactionType multiTxType;

  friend bool operator==(const MultiTransactionEntry&, const MultiTransactionEntry&) = default;
};

// {"fromAddress", "toAddress", "fromAsset", "toAsset", "fromAmount", "multiTxType"} in that order,
// every key always written.
[[nodiscard]] Json toJson(const MultiTransactionEntry& record);

}  // namespace velkor::codecs
