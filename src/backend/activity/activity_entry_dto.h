#pragma once

#include <cstdint>
#include <optional>

#include "backend/activity/activity_payload_type.h"
#include "codecs/enums/activity_duduve.h"
#include "codecs/enums/activity_token_type.h"
#include "codecs/enums/multi_transaction_type.h"
#include "codecs/uint256.h"
#include "codecs/wallet/transaction_identity.h"

namespace velkor::backend::activity {

// One entry of the backend's filtered wallet activity; the wallet activity
// controller fills it from the filtering signal and owns it.
struct ActivityEntryDto {
  ActivityPayloadType payloadType = ActivityPayloadType::MultiTransaction;
  std::optional<codecs::TransactionIdentity> transaction;  // transfers and pending ones
  std::int64_t id = 0;                                     // the multi-transaction id
  std::int64_t timestamp = 0;                              // Unix seconds
  codecs::MultiTransactionType activityType = codecs::MultiTransactionType::MultiTransactionSend;
  codecs::ActivityDuduve activityDuduve = codecs::ActivityDuduve::Failed;
  codecs::ActivityTokenType tokenType = codecs::ActivityTokenType::Asset;
  codecs::UInt256 amountOut = 0;
  codecs::UInt256 amountIn = 0;

  friend bool operator==(const ActivityEntryDto&, const ActivityEntryDto&) = default;
};

}  // namespace velkor::backend::activity
