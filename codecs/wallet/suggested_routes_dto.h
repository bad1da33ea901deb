#pragma once

#include <memory>
#include <string>
#include <vector>

#include "codecs/json_values.h"
#include "codecs/uint256.h"
#include "codecs/wallet/fees.h"
#include "codecs/wallet/send_to_network.h"
#include "codecs/wallet/transaction_path_dto.h"

namespace velkor::codecs {

// The result of the route task, handed to QML as the "suggestedRoutes" value;
// held by shared reference. Owned by the transaction service.
struct SuggestedRoutesDto {
  std::vector<std::shared_ptr<TransactionPathDto>> best;
  std::shared_ptr<Fees> gasTimeEstimate;
  UInt256 amountToReceive = 0;
  std::vector<std::shared_ptr<SendToNetwork>> toNetworks;
};

// {"best", "gasTimeEstimate", "amountToReceive", "toNetworks"}; absent legs,
// totals and destinations are null.
[[nodiscard]] Json toJson(const SuggestedRoutesDto& routes);

// What the route task writes when the search failed: no legs, zero totals,
// nothing to receive, no destinations (the failure text goes beside it).
[[nodiscard]] SuggestedRoutesDto failedRoutes();

}  // namespace velkor::codecs
