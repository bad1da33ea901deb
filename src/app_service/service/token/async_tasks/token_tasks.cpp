/*
 * Fetches the two chart histories on a pool worker and answers through core::finish. Each task
 * decodes its JSON argument, calls the wallet backend and replies with an object that repeats the
 * request's fields and adds either "historicalData" or "error". Exceptions from the backend call
 * become error answers, and the tasks share no state with each other.
 */
#include <ctime>
#include <exception>
#include <stdexcept>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/token/async_tasks/token_task_args.h"
#include "backend/wallet/wallet.h"

namespace velkor::token {

namespace {

using Json = nlohmann::ordered_json;

// localtime_r fills the caller's own struct instead of a shared static buffer, which matters on a
// worker thread. tm_year counts from 1900 and tm_mon from 0, so 124 and 1 become February 2024.
std::chrono::year_month_day localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace

MarketHistoryRequest marketHistoryRequest(const std::string& symbol, const std::string& currency,
                                          std::int64_t range, std::chrono::year_month_day today) {
  using namespace std::chrono;
  // For a date in February 2024 this is 29, so range 1 asks for 29 * 24 = 696 hours.
  const auto daysInMonth = static_cast<std::int64_t>(
      unsigned(year_month_day_last{today.year(), month_day_last{today.month()}}.day()));
  const std::int64_t daysInYear = today.year().is_leap() ? 366 : 365;
  // The hourly arrays hold four elements and the daily ones five; getTokenHistoricalDataTask reads
  // them back by index, so order and types must change in both places together.
  switch (range) {
    case 0:
      return {"wallet_getHourlyMarketValues", Json::array({symbol, currency, 168, 1})};
    case 1:
      return {"wallet_getHourlyMarketValues", Json::array({symbol, currency, daysInMonth * 24, 2})};
    case 2:
      // Integer division: 365 gives 182 days and 366 gives 183.
      return {"wallet_getDailyMarketValues",
              Json::array({symbol, currency, daysInYear / 2, false, 1})};
    case 3:
      return {"wallet_getDailyMarketValues", Json::array({symbol, currency, daysInYear, false, 1})};
    case 4:
      return {"wallet_getDailyMarketValues", Json::array({symbol, currency, 1, true, 12})};
    default:
      // The empty method is the marker the task tests before it calls the backend.
      return {};
  }
}

void getTokenHistoricalDataTask(const std::string& argText) {
  const auto arg = core::decode<GetTokenHistoricalDataTaskArg>(argText);
  // Without a decoded argument there is no receiver to answer, so the task ends silently.
  if (!arg) return;
  try {
    const MarketHistoryRequest request =
        marketHistoryRequest(arg->symbol, arg->currency, arg->range, localToday());
    if (request.method.empty()) {
      core::finish(
          *arg,
          Json{{"symbol", arg->symbol}, {"range", arg->range}, {"error", "Range not defined"}});
      return;
    }
    const Json& p = request.params;
    const backend::RpcResponse response =
        request.method == "wallet_getHourlyMarketValues"
            ? backend::wallet::getHourlyMarketValues(
                  arg->symbol, arg->currency, p[2].get<std::int64_t>(), p[3].get<std::int64_t>())
            : backend::wallet::getDailyMarketValues(arg->symbol, arg->currency,
                                                    p[2].get<std::int64_t>(), p[3].get<bool>(),
                                                    p[4].get<std::int64_t>());
    // A reply without a result is sent as a null "historicalData", not as an error.
    core::finish(*arg, Json{{"symbol", arg->symbol},
                            {"range", arg->range},
                            {"historicalData", response.result.value_or(Json())}});
  } catch (const std::exception&) {
    core::finish(*arg, Json{{"symbol", arg->symbol},
                            {"range", arg->range},
                            {"error", "Historical market value not found"}});
  }
}

void getTokenBalanceHistoryDataTask(const std::string& argText) {
  const auto arg = core::decode<GetTokenBalanceHistoryDataTaskArg>(argText);
  if (!arg) return;
  const auto interval = static_cast<std::int64_t>(arg->timeInterval);
  // Filled before the try block so that the success and the failure answer repeat the same request
  // fields.
  Json answer{{"chainIds", arg->chainIds},
              {"address", arg->address},
              {"tokenSymbol", arg->tokenSymbol},
              {"currencySymbol", arg->currencySymbol},
              {"timeInterval", interval}};
  try {
    // The backend is sent the interval plus one, while the answer keeps the unshifted value: 0
    // goes out as 1 and comes back as 0.
    const backend::RpcResponse response = backend::wallet::getBalanceHistory(
        arg->chainIds, arg->address, arg->tokenSymbol, arg->currencySymbol, interval + 1);
    answer["historicalData"] = response.result.value_or(Json());
  } catch (const std::exception& e) {
    answer["error"] = e.what();
  }
  core::finish(*arg, answer);
}

}  // namespace velkor::token
