/*
 * Starts activity queries in the backend and builds the filters they take. A typed filter is
 * turned into JSON and passed to the second filterActivityAsync overload, so both forms send the
 * same request. The period helpers reduce optional times to whole Unix seconds, with 0 for an
 * absent one.
 */
#include "backend/activity/activity.h"

#include "backend/rpc_call.h"

namespace velkor::backend::activity {
namespace {

std::int64_t unixSeconds(const std::optional<DateTime>& time) {
  if (!time) return 0;
  // floor rounds towards the past, also before 1970: 1.9 s gives 1 and -0.5 s gives -1. A time
  // within the first second after the epoch gives 0, the same value as an absent time.
  return std::chrono::floor<std::chrono::seconds>(*time).time_since_epoch().count();
}

}  // namespace

RpcResponse filterActivityAsync(const std::vector<std::string>& addresses,
                                const std::vector<std::int64_t>& chainIds,
                                const ActivityFilter& filter, std::int64_t offset,
                                std::int64_t limit) {
  // toJson yields a Json, which selects the other overload; this is not recursion.
  return filterActivityAsync(addresses, chainIds, codecs::toJson(filter), offset, limit);
}

RpcResponse filterActivityAsync(const std::vector<std::string>& addresses,
                                const std::vector<std::int64_t>& chainIds, const Json& filter,
                                std::int64_t offset, std::int64_t limit) {
  return rpc("wallet_filterActivityAsync", addresses, chainIds, filter, offset, limit);
}

RpcResponse getAllRecipients(std::int64_t offset, std::int64_t limit) {
  return rpc("wallet_getAllRecipients", offset, limit);
}

ActivityPeriod newPeriod(std::int64_t startTimestamp, std::int64_t endTimestamp) {
  return ActivityPeriod{startTimestamp, endTimestamp};
}

ActivityPeriod newPeriod(const std::optional<DateTime>& start, const std::optional<DateTime>& end) {
  return newPeriod(unixSeconds(start), unixSeconds(end));
}

ActivityTokens newAllTokens() { return ActivityTokens{}; }

ActivityFilter getIncludeAllActivityFilter() {
  ActivityFilter filter;
  // Two absent times become 0 and 0, which leaves both ends open.
  filter.period = newPeriod(std::optional<DateTime>{}, std::optional<DateTime>{});
  filter.tokens = newAllTokens();
  return filter;
}

std::optional<codecs::TransactionIdentity> fromJson(const Json& node) {
  if (node.is_null()) return std::nullopt;
  return *codecs::readTransactionIdentity(node);
}

}  // namespace velkor::backend::activity
