/*
 * Adds gas prices to a routes answer by editing the parsed JSON tree in place and dumping it
 * again, so fields it does not touch survive in their order. Each leg is converted to a path, its
 * fee worked out in the chain's coin and then in fiat, and both are written back before the
 * running totals move. Coin fees are summed as exact token amounts, fiat fees as doubles.
 */
#include "app/modules/main/wallet_section/send/route_fees.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "app/global/currency_amount.h"
#include "app_service/service/transaction/async_tasks/routes.h"
#include "app_service/service/transaction/dto/route_readers.h"
#include "logging/logger.h"

namespace velkor::wallet_section {

namespace {

using Json = nlohmann::ordered_json;
using wallet_account::TokenAmount;

const logging::Logger kLog{"wallet-section-module"};

Json amountJson(double amount, const std::optional<TokenAmount>& exact,
                const currency::CurrencyFormatDto& format) {
  return shared_models::CurrencyAmount::jsonNode(
      amount, exact, format.symbol, format.displayDecimals, format.stripTrailingZeroes);
}

}  // namespace

std::string priceRoutes(const std::string& answer, const RoutePricing& pricing) {
  // With exceptions off, bad text gives a discarded value, which is no object and so takes the
  // return below.
  Json parsed = Json::parse(answer, nullptr, false);
  if (!parsed.is_object()) return answer;
  const auto routes = parsed.find("suggestedRoutes");
  if (routes == parsed.end() || !routes->is_object()) return answer;
  const auto best = routes->find("best");
  if (best == routes->end() || !best->is_array()) return answer;

  std::optional<TokenAmount> totalCoin;
  std::string totalSymbol;
  bool oneCoin = true;
  double totalFiat = 0.0;
  const currency::CurrencyFormatDto fiatFormat = pricing.format(pricing.currency);
  for (auto& leg : *best) {
    try {
      // A leg without fees would read as costing nothing.
      if (!leg.is_object() || !leg.contains("gasFees") || !leg["gasFees"].is_object()) {
        throw std::invalid_argument("a leg has no fees");
      }
      const auto path = transaction::convertToTransactionPathDto(leg);
      const std::string& symbol = path->fromNetwork->nativeCurrencySymbol;
      // Clamped before the cast: -1 would otherwise become 4294967295 decimals.
      const auto decimals = static_cast<std::uint32_t>(
          std::max<std::int64_t>(0, path->fromNetwork->nativeCurrencyDecimals));
      const TokenAmount fee{transaction::legFeeWei(*path), decimals};
      // A fee of 0.002 coins at a price of 1500 gives 3.0; an unknown price of 0 gives a fiat fee
      // of 0, and the leg still counts in the coin total.
      const double fiat = wallet_account::toDouble(fee) * pricing.price(symbol);
      leg["fee"] = amountJson(wallet_account::toDouble(fee), fee, pricing.format(symbol));
      leg["fiatFee"] = amountJson(fiat, std::nullopt, fiatFormat);
      if (!totalCoin) {
        totalCoin = fee;
        totalSymbol = symbol;
      } else if (symbol == totalSymbol) {
        totalCoin = wallet_account::add(*totalCoin, fee);
      } else {
        // One differing symbol settles it for the whole answer, since the flag is not set back.
        oneCoin = false;
      }
      totalFiat += fiat;
    } catch (const std::exception& e) {
      kLog.error("a route leg could not be priced", {{"error", e.what()}});
    }
  }
  // Looked up after the loop because inserting a key into an ordered object can move its members,
  // among them the array `best` points to.
  Json& totals = (*routes)["gasTimeEstimate"];
  if (!totals.is_object()) totals = Json::object();
  // With no priced leg the coin total is empty too, so "totalFee" is null while "totalFiatFee" is
  // a zero amount.
  if (totalCoin && oneCoin) {
    totals["totalFee"] =
        amountJson(wallet_account::toDouble(*totalCoin), totalCoin, pricing.format(totalSymbol));
  } else {
    totals["totalFee"] = nullptr;
  }
  totals["totalFiatFee"] = amountJson(totalFiat, std::nullopt, fiatFormat);
  return parsed.dump();
}

}  // namespace velkor::wallet_section
