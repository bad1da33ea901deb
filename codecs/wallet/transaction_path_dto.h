#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "codecs/json_values.h"
#include "codecs/uint256.h"
#include "codecs/wallet/network_dto.h"
#include "codecs/wallet/suggested_fees_dto.h"

namespace velkor::codecs {

// One leg of a suggested route; held by shared reference. Owned by the
// transaction service, which reads legs back from QML by these keys.
struct TransactionPathDto {
  std::string bridgeName;
  std::shared_ptr<NetworkDto> fromNetwork;
  std::shared_ptr<NetworkDto> toNetwork;
  UInt256 maxAmountIn = 0;
  UInt256 amountIn = 0;
  UInt256 amountOut = 0;
  std::uint64_t gasAmount = 0;
  std::shared_ptr<SuggestedFeesDto> gasFees;
  double tokenFees = 0.0;
  std::string bonderFees;
  double cost = 0.0;
  std::int64_t estimatedTime = 0;
  bool amountInLocked = false;
  bool isFirstSimpleTx = false;
  bool isFirstBridgeTx = false;
  bool approvalRequired = false;
  double approvalGasFees = 0.0;
  UInt256 approvalAmountRequired = 0;
  std::string approvalContractAddress;
};

// The 19 keys in field order: networks as network objects (or null), 256-bit
// amounts as decimal strings, "gasAmount" as an unquoted integer, the fee
// record as its object (or null), non-finite floats as "nan"/"inf"/"-inf".
[[nodiscard]] Json toJson(const TransactionPathDto& path);

}  // namespace velkor::codecs
