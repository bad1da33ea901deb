#pragma once

#include <cstdint>

#include "codecs/json_values.h"

namespace velkor::codecs {

// The fee suggestion of one chain; held by shared reference. Owned by the transaction service; the
// readers of route legs and community-token fees look up the short keys "maxFeePerGasL/M/H".
struct SuggestedFeesDto {
  double gasPrice = 0.0;
  double baseFee = 0.0;
  double maxPriorityFeePerGas = 0.0;
  double maxFeePerGasL = 0.0;
  double maxFeePerGasM = 0.0;
  double maxFeePerGasH = 0.0;
  bool eip1559Enabled = false;

  friend bool operator==(const SuggestedFeesDto&, const SuggestedFeesDto&) = default;
};

// {"gasPrice", "baseFee", "maxPriorityFeePerGas", "maxFeePerGasL", "maxFeePerGasM",
// "maxFeePerGasH", "eip1559Enabled"} in that order, every key always written.
[[nodiscard]] Json toJson(const SuggestedFeesDto& record);

}  // namespace velkor::codecs
