#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codecs/json_values.h"

namespace velkor::codecs {

// One leg of a multi-chain send for the multi-transaction create call. The
// three transactions are already in the JSON form of the transaction service's
// transaction-data writer (an object; null until the leg fills one).
struct TransactionBridgeDto {
  std::string bridgeName;
  std::int64_t chainID = 0;
  Json simpleTx;
  Json hopTx;
  Json cbridgeTx;

  friend bool operator==(const TransactionBridgeDto&, const TransactionBridgeDto&) = default;
};

// {"bridgeName", "chainID", "simpleTx", "hopTx", "cbridgeTx"}.
[[nodiscard]] Json toJson(const TransactionBridgeDto& bridge);

}  // namespace velkor::codecs
