#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/global/currency_amount.h"
#include "app_service/service/community_tokens/fee_arithmetic.h"

namespace velkor::community_tokens {

// One priced fee: in ETH and in the user's currency, how it ended, and the
// contract it belongs to (airdrop lines only).
struct ComputeFeeArgs : core::Args {
  shared_models::CurrencyAmountPtr ethCurrency;
  shared_models::CurrencyAmountPtr fiatCurrency;
  ComputeFeeErrorCode errorCode = ComputeFeeErrorCode::Success;
  std::string contractUniqueKey;
};

// The priced lines of an airdrop with their totals.
struct AirdropFeesArgs : core::Args {
  std::vector<ComputeFeeArgs> fees;
  shared_models::CurrencyAmountPtr totalEthFee;
  shared_models::CurrencyAmountPtr totalFiatFee;
  ComputeFeeErrorCode errorCode = ComputeFeeErrorCode::Success;
};

// {"ethFee", "fiatFee", "errorCode", "contractUniqueKey"}.
[[nodiscard]] nlohmann::ordered_json toJson(const ComputeFeeArgs& args);
[[nodiscard]] nlohmann::ordered_json computeFeeArgsToJsonArray(
    const std::vector<ComputeFeeArgs>& fees);
// {"fees", "totalEthFee", "totalFiatFee", "errorCode"}.
[[nodiscard]] nlohmann::ordered_json toJson(const AirdropFeesArgs& args);

}  // namespace velkor::community_tokens
