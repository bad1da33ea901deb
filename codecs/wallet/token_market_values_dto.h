#pragma once

#include <nlohmann/json.hpp>

namespace velkor::wallet_account {

// Market data of a token in one currency. Shown, never used for money.
struct TokenMarketValuesDto {
  double marketCap = 0.0;
  double highDay = 0.0;
  double lowDay = 0.0;
  double changePctHour = 0.0;
  double changePctDay = 0.0;
  double changePct24hour = 0.0;
  double change24hour = 0.0;
  double price = 0.0;
  bool hasError = false;
};

// Lenient: floats read JSON floats and integers.
[[nodiscard]] TokenMarketValuesDto toTokenMarketValuesDto(const nlohmann::ordered_json& value);

}  // namespace velkor::wallet_account
