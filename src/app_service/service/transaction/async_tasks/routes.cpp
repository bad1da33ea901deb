/*
 * Turns the legs of a send into one route with totals, and reads the locked amounts that go into
 * the request for those legs. Locked amounts are parsed leniently, keeping what came before the
 * first bad entry, while fee arithmetic throws rather than give a wrong sum. Building a route
 * sorts the legs, marks them in sorted order, then adds up fees, time and amounts in a single
 * pass.
 */
#include "app_service/service/transaction/async_tasks/routes.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace velkor::transaction {

backend::chain::LockedAmounts readLockedAmounts(const std::string& text) {
  backend::chain::LockedAmounts out;
  // The last argument turns parse exceptions off: malformed text gives a discarded value, which is
  // no array and so yields an empty list.
  const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!parsed.is_array()) return out;
  for (const auto& entry : parsed) {
    if (!entry.is_object()) break;
    const auto chain = entry.find("chainID");
    const auto value = entry.find("value");
    if (chain == entry.end() || !chain->is_number_integer() || value == entry.end() ||
        !value->is_string()) {
      break;
    }
    // The entry {"chainID": 10, "value": "1f"} becomes "10" and "0x1f".
    out.emplace_back(std::to_string(chain->get<std::int64_t>()), "0x" + value->get<std::string>());
  }
  return out;
}

codecs::UInt256 legFeeWei(const codecs::TransactionPathDto& leg) {
  if (leg.gasFees == nullptr) throw std::invalid_argument("a leg has no fees");
  const codecs::UInt256 perGas = codecs::feePerGasWei(*leg.gasFees);
  const codecs::UInt256 gas(leg.gasAmount);
  // Dividing first finds the overflow before the product is formed, and the zero test keeps the
  // division valid. If the maximum were 7 and gas 2, the bound would be 3: a fee of 3 gives 6, a
  // fee of 4 would give 8 and throws.
  if (gas != 0 && perGas > std::numeric_limits<codecs::UInt256>::max() / gas) {
    throw std::overflow_error("the fee of a leg does not fit 256 bits");
  }
  return perGas * gas;
}

codecs::SuggestedRoutesDto buildSuggestedRoutes(
    std::vector<std::shared_ptr<codecs::TransactionPathDto>> legs) {
  // Sorting must precede the marking, which depends on position. Source chains 10, 1, 10 become 1,
  // 10, 10, with the two legs of chain 10 in their given order. Legs and their networks are
  // dereferenced unchecked, so none may be null.
  std::stable_sort(legs.begin(), legs.end(), [](const auto& a, const auto& b) {
    return a->fromNetwork->chainId < b->fromNetwork->chainId;
  });
  bool simpleSeen = false;
  for (const auto& leg : legs) {
    if (leg->bridgeName == "Simple") {
      // The marks are written into the shared leg objects, so other holders of the same pointers
      // see them too.
      leg->isFirstSimpleTx = !simpleSeen;
      simpleSeen = true;
    } else {
      leg->isFirstBridgeTx = true;
    }
  }
  auto totals = std::make_shared<codecs::Fees>();
  codecs::SuggestedRoutesDto routes;
  for (const auto& leg : legs) {
    // Wei carry 18 decimals: 21000 gas at 30 gwei is 630000000000000 wei, or 0.00063. The sum
    // stays in exact amounts, not floating point.
    totals->totalFeesInEth = wallet_account::add(totals->totalFeesInEth,
                                                 wallet_account::TokenAmount{legFeeWei(*leg), 18});
    totals->totalTokenFees += leg->tokenFees;
    totals->totalTime += leg->estimatedTime;
    routes.amountToReceive += leg->amountOut;
    const auto to = leg->toNetwork;
    // Destinations keep the order of first appearance. Legs delivering 5 and 7 to chain 10 and 2
    // to chain 1 give entries of 12 and 2, with 14 to receive in total.
    const auto found = std::find_if(routes.toNetworks.begin(), routes.toNetworks.end(),
                                    [&](const auto& n) { return n->chainId == to->chainId; });
    if (found == routes.toNetworks.end()) {
      auto destination = std::make_shared<codecs::SendToNetwork>();
      destination->chainId = to->chainId;
      destination->chainName = to->chainName;
      destination->iconUrl = to->iconURL;
      destination->amountOut = leg->amountOut;
      routes.toNetworks.push_back(destination);
    } else {
      (*found)->amountOut += leg->amountOut;
    }
  }
  // The move comes last because the loops above still need the legs. With no legs, the estimate is
  // still a valid object rather than null.
  routes.best = std::move(legs);
  routes.gasTimeEstimate = totals;
  return routes;
}

}  // namespace velkor::transaction
