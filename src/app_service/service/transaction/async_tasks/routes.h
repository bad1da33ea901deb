#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/chain/chain.h"
#include "codecs/wallet/suggested_routes_dto.h"
#include "codecs/wallet/transaction_path_dto.h"

namespace velkor::transaction {

// The locked amounts of the send dialog ([{"chainID", "value"}], value in hex
// digits) as chain id → "0x" value. Reading stops at the first entry that
// does not read; the entries before it stay.
[[nodiscard]] backend::chain::LockedAmounts readLockedAmounts(const std::string& text);

// What a leg pays for gas, in wei: its gas amount times the fee per gas it
// is sent with. Throws std::overflow_error past 256 bits and
// std::invalid_argument for a leg without fees.
[[nodiscard]] codecs::UInt256 legFeeWei(const codecs::TransactionPathDto& leg);

// The route of the given legs: sorted by source chain (stable), marked,
// with fee, time and per-destination totals.
[[nodiscard]] codecs::SuggestedRoutesDto buildSuggestedRoutes(
    std::vector<std::shared_ptr<codecs::TransactionPathDto>> legs);

}  // namespace velkor::transaction
