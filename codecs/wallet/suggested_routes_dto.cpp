/*
 * Writes a route result as JSON and builds the empty result used after a failed search.
 */
#include "codecs/wallet/suggested_routes_dto.h"

namespace velkor::codecs {

Json toJson(const SuggestedRoutesDto& r) {
  Json out = emptyObject();
  out["best"] = toJsonArray(r.best);
  out["gasTimeEstimate"] = toJsonOrNull(r.gasTimeEstimate);
  out["amountToReceive"] = jsonU256(r.amountToReceive);
  out["toNetworks"] = toJsonArray(r.toNetworks);
  return out;
}

SuggestedRoutesDto failedRoutes() {
  SuggestedRoutesDto routes;
  // A default Fees object is set because an absent pointer would be written as null.
  routes.gasTimeEstimate = std::make_shared<Fees>();
  return routes;
}

}  // namespace velkor::codecs
