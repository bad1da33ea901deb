#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"
#include "codecs/enums/balance_history_time_interval.h"

namespace velkor::token {

using BalanceHistoryTimeInterval = codecs::BalanceHistoryTimeInterval;

// The market-price history of one symbol in one currency over one range
// (0 to 4); answers "tokenHistoricalDataResolved".
struct GetTokenHistoricalDataTaskArg : core::QObjectTaskArg {
  std::string symbol;
  std::string currency;
  std::int64_t range = 0;
  static constexpr std::string_view typeName = "GetTokenHistoricalDataTaskArg";
  static constexpr auto fields() {
    using A = GetTokenHistoricalDataTaskArg;
    return std::tuple{core::field("symbol", &A::symbol), core::field("currency", &A::currency),
                      core::field("range", &A::range)};
  }
};

// The balance history of an address for one token across the chains that
// carry it; answers "tokenBalanceHistoryDataResolved".
struct GetTokenBalanceHistoryDataTaskArg : core::QObjectTaskArg {
  std::vector<std::int64_t> chainIds;
  std::string address;
  std::string tokenSymbol;
  std::string currencySymbol;
  BalanceHistoryTimeInterval timeInterval = BalanceHistoryTimeInterval::BalanceHistory7Hours;
  static constexpr std::string_view typeName = "GetTokenBalanceHistoryDataTaskArg";
  static constexpr auto fields() {
    using A = GetTokenBalanceHistoryDataTaskArg;
    return std::tuple{core::field("chainIds", &A::chainIds), core::field("address", &A::address),
                      core::field("tokenSymbol", &A::tokenSymbol),
                      core::field("currencySymbol", &A::currencySymbol),
                      core::field("timeInterval", &A::timeInterval)};
  }
};

// One backend request of the market history.
struct MarketHistoryRequest {
  std::string method;  // empty for a range that is not defined
  nlohmann::ordered_json params;
};

// The request of a range on a given local date: the month's and the year's
// lengths are those of that date.
[[nodiscard]] MarketHistoryRequest marketHistoryRequest(const std::string& symbol,
                                                        const std::string& currency,
                                                        std::int64_t range,
                                                        std::chrono::year_month_day today);

// The task procedures (pool worker); each takes the argument's JSON text.
void getTokenHistoricalDataTask(const std::string& argText);
void getTokenBalanceHistoryDataTask(const std::string& argText);

}  // namespace velkor::token
