#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::wallet_account {

// The balance of one token on one chain, in whole token units. Shown, never
// sent or compared for money.
struct BalanceDto {
  double balance = 0.0;
  std::string address;
  std::int64_t chainId = 0;
  bool hasError = false;
};

// "balance" must be a text holding a decimal number (plain or scientific);
// otherwise throws std::invalid_argument naming the text. The other members
// are read leniently.
[[nodiscard]] BalanceDto toBalanceDto(const nlohmann::ordered_json& value);

// balance x currencyPrice.
[[nodiscard]] double getCurrencyBalance(const BalanceDto& balance, double currencyPrice);

}  // namespace velkor::wallet_account
