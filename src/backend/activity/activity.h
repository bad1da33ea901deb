#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/rpc_core.h"
#include "codecs/wallet/activity_filter.h"
#include "codecs/wallet/transaction_identity.h"

// The wallet activity calls and the filter's constructors. The filtering runs
// in the backend: filterActivityAsync only starts it, and the entries arrive
// later in the wallet signal "wallet-activity-filtering-done".
namespace velkor::backend::activity {

using ActivityFilter = codecs::ActivityFilter;
using ActivityPeriod = codecs::ActivityFilter::Period;
using ActivityTokens = codecs::ActivityFilter::Tokens;
using DateTime = std::chrono::system_clock::time_point;

// [addresses, chainIds, filter, offset, limit].
[[nodiscard]] RpcResponse filterActivityAsync(const std::vector<std::string>& addresses,
                                              const std::vector<std::int64_t>& chainIds,
                                              const ActivityFilter& filter, std::int64_t offset,
                                              std::int64_t limit);
// The same with the filter already in its JSON form (a task's argument).
[[nodiscard]] RpcResponse filterActivityAsync(const std::vector<std::string>& addresses,
                                              const std::vector<std::int64_t>& chainIds,
                                              const Json& filter, std::int64_t offset,
                                              std::int64_t limit);
// A page of recent counterparty addresses with a has-more flag.
[[nodiscard]] RpcResponse getAllRecipients(std::int64_t offset, std::int64_t limit);

// Unix seconds, taken unchanged; 0 leaves that side open.
[[nodiscard]] ActivityPeriod newPeriod(std::int64_t startTimestamp, std::int64_t endTimestamp);
// A present time becomes its Unix time in whole seconds, an absent one 0.
[[nodiscard]] ActivityPeriod newPeriod(const std::optional<DateTime>& start,
                                       const std::optional<DateTime>& end);
// No restriction by asset or collectible, no enabled kinds.
[[nodiscard]] ActivityTokens newAllTokens();
// The filter that keeps every entry: open period, empty lists, all tokens.
[[nodiscard]] ActivityFilter getIncludeAllActivityFilter();

// The "transaction" member of an activity entry: null gives no identity;
// anything else is read as an identity (a node that is not an object throws
// the reader's kind error).
[[nodiscard]] std::optional<codecs::TransactionIdentity> fromJson(const Json& node);

}  // namespace velkor::backend::activity
