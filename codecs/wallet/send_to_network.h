#pragma once

#include <cstdint>
#include <string>

#include "codecs/json_values.h"
#include "codecs/uint256.h"

namespace velkor::codecs {

// A destination chain of a suggested route; held by shared reference. Owned by the transaction
// service.
struct SendToNetwork {
  std::int64_t chainId = 0;
  std::string chainName;
  std::string iconUrl;
  UInt256 amountOut = 0;

  friend bool operator==(const SendToNetwork&, const SendToNetwork&) = default;
};

// {"chainId", "chainName", "iconUrl", "amountOut"} in that order, every key always written.
[[nodiscard]] Json toJson(const SendToNetwork& record);

}  // namespace velkor::codecs
