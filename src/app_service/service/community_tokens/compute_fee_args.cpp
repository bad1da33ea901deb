/*
 * Turns priced fees into JSON: the airdrop form nests the array form, which in turn uses the
 * single-fee form. Error codes are written as their numbers, and amounts go through one helper
 * that copes with missing ones.
 */
#include "app_service/service/community_tokens/compute_fee_args.h"

#include <cstdint>

namespace velkor::community_tokens {

namespace {

using Json = nlohmann::ordered_json;

// A null amount is written as a freshly created CurrencyAmount, so a fee that ended in an error
// keeps the same JSON shape as a priced one.
Json amountJson(const shared_models::CurrencyAmountPtr& amount) {
  return amount ? amount->toJsonNode()
                : shared_models::CurrencyAmount::newCurrencyAmount()->toJsonNode();
}

}  // namespace

Json toJson(const ComputeFeeArgs& args) {
  return Json{{"ethFee", amountJson(args.ethCurrency)},
              {"fiatFee", amountJson(args.fiatCurrency)},
              {"errorCode", static_cast<std::int64_t>(args.errorCode)},
              {"contractUniqueKey", args.contractUniqueKey}};
}

Json computeFeeArgsToJsonArray(const std::vector<ComputeFeeArgs>& fees) {
  // Starts as an explicit array because a default Json is null; no fees must give [].
  Json out = Json::array();
  for (const auto& fee : fees) out.push_back(toJson(fee));
  return out;
}

Json toJson(const AirdropFeesArgs& args) {
  return Json{{"fees", computeFeeArgsToJsonArray(args.fees)},
              {"totalEthFee", amountJson(args.totalEthFee)},
              {"totalFiatFee", amountJson(args.totalFiatFee)},
              {"errorCode", static_cast<std::int64_t>(args.errorCode)}};
}

}  // namespace velkor::community_tokens
