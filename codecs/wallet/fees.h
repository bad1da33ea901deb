#pragma once

#include <cstdint>

#include "codecs/json_values.h"
#include "codecs/wallet/token_amount.h"

namespace velkor::codecs {

// Totals of a suggested route; held by shared reference. Owned by the transaction service.
struct Fees {
  // The legs' gas fees in the native coin, exactly.
  wallet_account::TokenAmount totalFeesInEth;
  double totalTokenFees = 0.0;
  std::int64_t totalTime = 0;

  friend bool operator==(const Fees&, const Fees&) = default;
};

// {"totalFeesInEth", "totalFeesInEthText", "totalTokenFees", "totalTime"} in that order,
// every key always written: the coin total as its nearest double and, beside it, as its
// exact decimal text.
[[nodiscard]] Json toJson(const Fees& record);

}  // namespace velkor::codecs
