/*
 * Derives addresses from a seed phrase and answers with one JSON object for success and failure
 * alike; an argument that cannot be decoded gets no answer.
 */
#include "app_service/service/accounts/async_tasks/fetch_addresses_task.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/accounts/key_manager_reply.h"
#include "backend/accounts/account_generation.h"

namespace velkor::accounts {

void fetchAddressesFromNotImportedMnemonicTask(const std::string& argText) {
  const auto arg = core::decode<FetchAddressesFromNotImportedMnemonicArg>(argText);
  if (!arg) return;
  nlohmann::ordered_json answer = {{"error", ""}};
  try {
    const auto response = backend::accounts::createAccountFromMnemonicAndDeriveAccountsForPaths(
        arg->mnemonic, arg->paths);
    // The right side is evaluated first, so when it throws, "derivedAddresses" is never added and
    // the answer holds only "error".
    answer["derivedAddresses"] = keyManagerResult(response);
  } catch (const std::exception& failure) {
    answer["error"] =
        std::string("Error fetching address from not imported mnemonic: ") + failure.what();
  }
  core::finish(*arg, answer);
}

}  // namespace velkor::accounts
