#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "app/global/currency_amount.h"

namespace velkor::shared_models {

// A token's holding on one chain: the amount there (token units, token
// format), the token's contract address there and the chain. A plain value;
// copies share the amount object.
struct BalanceItem {
  [[nodiscard]] static BalanceItem initItem(CurrencyAmountPtr balance, std::string address,
                                            std::int64_t chainId) {
    return BalanceItem{std::move(balance), std::move(address), chainId};
  }

  CurrencyAmountPtr balance;
  std::string address;
  std::int64_t chainId = 0;
};

}  // namespace velkor::shared_models
