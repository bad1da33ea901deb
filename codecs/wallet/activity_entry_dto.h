#pragma once

#include <cstdint>
#include <optional>

#include "codecs/enums/activity_duduve.h"
#include "codecs/enums/activity_payload_type.h"
#include "codecs/enums/activity_token_type.h"
#include "codecs/enums/multi_transaction_type.h"
#include "codecs/uint256.h"
#include "codecs/wallet/transaction_identity.h"

namespace velkor::codecs {

// One entry of the backend's filtered wallet activity; the wallet activity
// controller fills it from the filtering signal and owns it.
struct ActivityEntryDto {
  ActivityPayloadType payloadType = ActivityPayloadType::MultiTransaction;
  std::optional<TransactionIdentity> transaction;  // transfers and pending ones
  std::int64_t id = 0;                             // the multi-transaction id
  std::int64_t timestamp = 0;                      // Unix seconds
  MultiTransactionType activityType = MultiTransactionType::MultiTransactionSend;
  ActivityDuduve activityDuduve = ActivityDuduve::Failed;
  ActivityTokenType tokenType = ActivityTokenType::Asset;
  UInt256 amountOut = 0;
  UInt256 amountIn = 0;

  friend bool operator==(const ActivityEntryDto&, const ActivityEntryDto&) = default;
};

}  // namespace velkor::codecs
