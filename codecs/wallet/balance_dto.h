#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "codecs/wallet/token_amount.h"

namespace velkor::wallet_account {

// The balance of one token on one chain, in whole token units: the exact
// amount as received, and its nearest double for display (never sent or
// compared for money).
struct BalanceDto {
  double balance = 0.0;
  TokenAmount amount;
  std::string address;
  std::int64_t chainId = 0;
  bool hasError = false;
};

// "balance" must be a text holding a non-negative decimal number (plain or
// scientific, read exactly); otherwise throws std::invalid_argument naming the
// text. The other members
// are read leniently.
[[nodiscard]] BalanceDto toBalanceDto(const nlohmann::ordered_json& value);

// balance x currencyPrice.
[[nodiscard]] double getCurrencyBalance(const BalanceDto& balance, double currencyPrice);

}  // namespace velkor::wallet_account
