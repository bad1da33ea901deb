/*
 * Runs the profile conversion on behalf of a task: decodes the argument, calls the backend and
 * hands the serialized reply to finish(). Failures after decoding are logged and answered with an
 * empty text, so the receiver still hears of them.
 */
#include "app_service/service/accounts/async_tasks/convert_to_mondrel_account_task.h"

#include <exception>
#include <stdexcept>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "backend/accounts/mondrel_conversion.h"
#include "codecs/rpc_response.h"
#include "logging/logger.h"

namespace velkor::accounts {

void convertToMondrelAccountTask(const std::string& argText) {
  const auto arg = core::decode<ConvertToMondrelAccountTaskArg>(argText);
  // Without a decoded argument there is nothing to address an answer to, so the task ends
  // silently.
  if (!arg) return;
  try {
    // Only a text made by hand lacks one: nothing to hand to the library.
    if (arg->accountDataJson.is_discarded() || arg->settingsJson.is_discarded()) {
      // Thrown inside the try so that a missing member takes the same path as a failed call.
      throw std::invalid_argument("the account or settings JSON is missing");
    }
    const auto response = backend::accounts::convertToMondrelAccount(
        arg->accountDataJson, arg->settingsJson, arg->mondrelUid, arg->hashedCurrentPassword,
        arg->newPassword);
    core::finish(*arg, codecs::writeRpcResponse(response));
  } catch (const std::exception& failure) {
    static const logging::Logger log{"accounts-service"};
    log.error("error converting profile keypair: ", {{"message", failure.what()}});
    core::finish(*arg, std::string());
  }
}

}  // namespace velkor::accounts
