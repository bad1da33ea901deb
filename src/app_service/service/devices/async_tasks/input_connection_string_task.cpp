/*
 * Runs the receiving side of local pairing on a pool worker and sends the resulting text back to
 * the service.
 */
#include "app_service/service/devices/async_tasks/input_connection_string_task.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "backend/installations/local_pairing.h"

namespace velkor::devices {

// The error text is dumped with invalid UTF-8 replaced, since a strict dump would throw out of the
// handler and no answer would be sent.
void inputConnectionStringTask(const std::string& argText) {
  const auto arg = core::decode<AsyncInputConnectionStringArg>(argText);
  if (arg == nullptr) return;
  std::string answer;
  try {
    answer = backend::installations::inputConnectionStringForBootstrapping(arg->connectionString,
                                                                           arg->configJSON);
  } catch (const std::exception& e) {
    // The service must still hear that the transfer did not happen.
    answer = nlohmann::json{{"error", e.what()}}.dump(-1, ' ', false,
                                                      nlohmann::json::error_handler_t::replace);
  }
  core::finish(*arg, answer);
}

}  // namespace velkor::devices
