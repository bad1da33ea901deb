#pragma once

#include <functional>
#include <string>

#include "app_service/service/currency/dto/currency_format_dto.h"

namespace velkor::wallet_section {

// What the send page needs to price a route's gas: how each symbol is
// shown, the price of one coin in the user's currency (0 when unknown) and
// that currency's code.
struct RoutePricing {
  std::function<currency::CurrencyFormatDto(const std::string& symbol)> format;
  std::function<double(const std::string& coinSymbol)> price;
  std::string currency;
};

// The routes answer as the send page shows it. Each leg gets "fee", its gas
// fee (gas × fee per gas) exactly in its source chain's coin, and
// "fiatFee", that fee in the user's currency; "gasTimeEstimate" gets their
// sums, "totalFee" (when every leg pays in the same coin, else null) and
// "totalFiatFee". Each is a currency amount's JSON. An answer without
// routes, or one that does not read, comes back unchanged; a leg that
// cannot be priced gets no fee and counts in no total.
[[nodiscard]] std::string priceRoutes(const std::string& answer, const RoutePricing& pricing);

}  // namespace velkor::wallet_section
