#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "json_util.h"

// What no local chain holds: prices, market figures, currency display
// formats and the on-ramp list. The figures are made up and fixed (see
// fixtures.cpp); the chart histories are generated from them by a rule, so
// every run sees the same values.
namespace velkor::standin::wallet::fixtures {

// Price of one unit of symbol in currency (upper case); nullopt when unknown.
[[nodiscard]] std::optional<double> price(const std::string& symbol, const std::string& currency);
// The market values of a token in a currency, as "marketValuesPerCurrency" holds them.
[[nodiscard]] Json marketValues(const std::string& symbol, const std::string& currency);
[[nodiscard]] std::string description(const std::string& symbol);
[[nodiscard]] std::string website(const std::string& symbol);
// Points of a price chart: count points, step hours (hourly) or days (daily), newest last.
[[nodiscard]] Json history(const std::string& symbol, const std::string& currency,
                           std::int64_t count, std::int64_t stepSeconds);
[[nodiscard]] const Json& currencyFormats();
[[nodiscard]] const Json& onRamps();

}  // namespace velkor::standin::wallet::fixtures
