/*
 * Fetches the currency formats on a pool worker and hands them to the receiver named in the
 * argument.
 */
#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/currency/async_tasks/currency_task_args.h"
#include "backend/wallet/wallet.h"
#include "logging/logger.h"

namespace velkor::currency {

void fetchAllCurrencyFormatsTask(const std::string& argText) {
  const auto arg = core::decode<FetchAllCurrencyFormatsTaskArg>(argText);
  // Without a decoded argument there is no receiver to answer.
  if (!arg) return;
  nlohmann::ordered_json answer{{"formats", ""}};
  try {
    // A reply without a result gives null; an exception leaves the initial empty string, and the
    // answer is sent either way.
    answer["formats"] = backend::wallet::fetchAllCurrencyFormats().result.value_or(nullptr);
  } catch (const std::exception& e) {
    logging::Logger{""}.error("error fetchAllCurrencyFormatsTaskArg: ",
                              {{"errDesription", e.what()}});
  }
  core::finish(*arg, answer);
}

}  // namespace velkor::currency
