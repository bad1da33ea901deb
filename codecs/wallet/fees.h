#pragma once

#include <cstdint>

#include "codecs/json_values.h"

namespace velkor::codecs {

// Totals of a suggested route; held by shared reference. Owned by the transaction service.
struct Fees {
  double totalFeesInEth = 0.0;
  double totalTokenFees = 0.0;
  std::int64_t totalTime = 0;

  friend bool operator==(const Fees&, const Fees&) = default;
};

// {"totalFeesInEth", "totalTokenFees", "totalTime"} in that order, every key always written.
[[nodiscard]] Json toJson(const Fees& record);

}  // namespace velkor::codecs
