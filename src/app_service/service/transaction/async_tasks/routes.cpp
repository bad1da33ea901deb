#include "app_service/service/transaction/async_tasks/routes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app_service/service/eth/number_text.h"
#include "codecs/conversion.h"

namespace velkor::transaction {

backend::chain::LockedAmounts readLockedAmounts(const std::string& text) {
  backend::chain::LockedAmounts out;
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
    out.emplace_back(std::to_string(chain->get<std::int64_t>()), "0x" + value->get<std::string>());
  }
  return out;
}

codecs::SuggestedRoutesDto buildSuggestedRoutes(
    std::vector<std::shared_ptr<codecs::TransactionPathDto>> legs) {
  std::stable_sort(legs.begin(), legs.end(), [](const auto& a, const auto& b) {
    return a->fromNetwork->chainId < b->fromNetwork->chainId;
  });
  bool simpleSeen = false;
  for (const auto& leg : legs) {
    if (leg->bridgeName == "Simple") {
      leg->isFirstSimpleTx = !simpleSeen;
      simpleSeen = true;
    } else {
      leg->isFirstBridgeTx = true;
    }
  }
  auto totals = std::make_shared<codecs::Fees>();
  codecs::SuggestedRoutesDto routes;
  for (const auto& leg : legs) {
    const auto& fees = *leg->gasFees;
    const double gwei = fees.eip1559Enabled ? fees.maxFeePerGasM : fees.gasPrice;
    const codecs::UInt256 wei = common::gwei2Wei(gwei) * leg->gasAmount;
    totals->totalFeesInEth += eth::readFloat(common::wei2Eth(wei, 18));
    totals->totalTokenFees += leg->tokenFees;
    totals->totalTime += leg->estimatedTime;
    routes.amountToReceive += leg->amountOut;
    const auto to = leg->toNetwork;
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
  routes.best = std::move(legs);
  routes.gasTimeEstimate = totals;
  return routes;
}

}  // namespace velkor::transaction
