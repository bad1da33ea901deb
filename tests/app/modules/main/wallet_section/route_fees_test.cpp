// The route the send page shows: each leg's gas fee in its coin and in the
// user's currency, and the totals.
#include "app/modules/main/wallet_section/send/route_fees.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "codecs/wallet/suggested_routes_dto.h"

namespace velkor::wallet_section::test {
namespace {

using Json = nlohmann::ordered_json;

wallet_account::TokenAmount gwei(const char* text) {
  return wallet_account::parseTokenAmount(text).value();
}

// Builds one leg on a single network with 21000 gas. The coin has 18 decimals, so the fee is gwei
// × 21000 / 10^9: 2 gwei costs 0.000042. The unused fee is set to 1000 gwei, so reading the wrong
// field would give 0.021 and fail plainly.
Json leg(std::int64_t chainId, const char* coin, const char* feePerGas, bool eip1559 = true) {
  codecs::TransactionPathDto path;
  path.bridgeName = "Simple";
  path.fromNetwork = std::make_shared<codecs::NetworkDto>();
  path.fromNetwork->chainId = chainId;
  path.fromNetwork->nativeCurrencySymbol = coin;
  path.fromNetwork->nativeCurrencyDecimals = 18;
  path.toNetwork = path.fromNetwork;
  path.gasAmount = 21000;
  path.gasFees = std::make_shared<codecs::SuggestedFeesDto>();
  path.gasFees->eip1559Enabled = eip1559;
  (eip1559 ? path.gasFees->maxFeePerGasM : path.gasFees->gasPrice) = gwei(feePerGas);
  // The fee per gas that is not paid must not count.
  (eip1559 ? path.gasFees->gasPrice : path.gasFees->maxFeePerGasM) = gwei("1000");
  return codecs::toJson(path);
}

// Wraps the legs as the service's answer, with totals of its own already in place, so a test can
// tell added fields from kept ones.
std::string answer(Json legs) {
  return Json{{"suggestedRoutes",
               {{"best", std::move(legs)},
                {"gasTimeEstimate", {{"totalFeesInEth", 0.0}, {"totalTime", 0}}}}},
              {"error", ""}}
      .dump();
}

// USD shows 2 decimals and any other symbol 4. ETH is worth 2000 and any other coin 0.5.
const RoutePricing kPricing{
    [](const std::string& symbol) {
      return currency::CurrencyFormatDto{symbol, symbol == "USD" ? 2 : 4, false};
    },
    [](const std::string& coin) { return coin == "ETH" ? 2000.0 : 0.5; }, "USD"};

TEST(RouteFees, EachLegCostsItsGasTimesItsFeePerGas) {
  // 31.123456789012345678 gwei: whole wei per gas, 31123456789, then × 21000.
  const Json priced = Json::parse(priceRoutes(
      answer(Json::array({leg(1, "ETH", "31.123456789012345678"), leg(10, "ETH", "2", false)})),
      kPricing));
  const Json& legs = priced["suggestedRoutes"]["best"];
  // 31123456789 wei × 21000 is 653592592569000 wei. The text keeps every digit; the 4 display
  // decimals travel beside it and don't round it.
  EXPECT_EQ(legs[0]["fee"]["amountText"], "0.000653592592569");
  EXPECT_EQ(legs[0]["fee"]["symbol"], "ETH");
  EXPECT_EQ(legs[0]["fee"]["displayDecimals"], 4);
  EXPECT_DOUBLE_EQ(legs[0]["fiatFee"]["amount"].get<double>(), 0.000653592592569 * 2000.0);
  EXPECT_EQ(legs[0]["fiatFee"]["symbol"], "USD");
  EXPECT_FALSE(legs[0]["fiatFee"].contains("amountText"));
  // This leg has EIP-1559 off, so it pays its gas price of 2 gwei.
  EXPECT_EQ(legs[1]["fee"]["amountText"], "0.000042");
  const Json& totals = priced["suggestedRoutes"]["gasTimeEstimate"];
  EXPECT_EQ(totals["totalFee"]["amountText"], "0.000695592592569");
  EXPECT_DOUBLE_EQ(totals["totalFiatFee"]["amount"].get<double>(),
                   (0.000653592592569 + 0.000042) * 2000.0);
  // What the service wrote stays.
  EXPECT_EQ(totals["totalTime"], 0);
  EXPECT_EQ(priced["error"], "");
}

TEST(RouteFees, LegsInTwoCoinsHaveNoCoinTotal) {
  const Json priced = Json::parse(
      priceRoutes(answer(Json::array({leg(1, "ETH", "1"), leg(137, "POL", "30")})), kPricing));
  const Json& totals = priced["suggestedRoutes"]["gasTimeEstimate"];
  // Amounts in different coins can't be added, so the total is present but null.
  EXPECT_TRUE(totals["totalFee"].is_null());
  // 21000 gas at 1 gwei is 0.000021 ETH, worth 0.042; at 30 gwei it is 0.00063 POL, worth
  // 0.000315. Together they make 0.042315 USD.
  EXPECT_DOUBLE_EQ(totals["totalFiatFee"]["amount"].get<double>(),
                   0.000021 * 2000.0 + 0.00063 * 0.5);
  EXPECT_EQ(priced["suggestedRoutes"]["best"][1]["fee"]["symbol"], "POL");
}

TEST(RouteFees, WhatCannotBePricedStaysAsItCame) {
  Json noFees = leg(1, "ETH", "1");
  // A leg with null gas fees gets no fee and is left out of the total, which is then the second
  // leg's 0.000042 alone.
  noFees["gasFees"] = nullptr;
  const Json priced =
      Json::parse(priceRoutes(answer(Json::array({noFees, leg(1, "ETH", "2")})), kPricing));
  EXPECT_FALSE(priced["suggestedRoutes"]["best"][0].contains("fee"));
  EXPECT_EQ(priced["suggestedRoutes"]["gasTimeEstimate"]["totalFee"]["amountText"], "0.000042");

  // Text that is no JSON, a route object without legs and an answer without a route object must
  // each come back character for character, so the error inside still reaches the page.
  for (const char* text : {"not json", R"({"suggestedRoutes":{},"error":"no route"})",
                           R"({"error":"Error getting suggested routes: down"})"}) {
    EXPECT_EQ(priceRoutes(text, kPricing), text);
  }
}

}  // namespace
}  // namespace velkor::wallet_section::test
