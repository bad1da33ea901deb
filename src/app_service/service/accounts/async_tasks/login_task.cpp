#include "app_service/service/accounts/async_tasks/login_task.h"

#include <exception>
#include <filesystem>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/common/utils.h"
#include "app_service/service/accounts/failure_log.h"
#include "backend/accounts/login.h"
#include "backend/privacy/privacy.h"
#include "backend/rpc_exception.h"
#include "codecs/rpc_response.h"
#include "logging/logger.h"

namespace velkor::accounts {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"accounts-service"};
  return logger;
}

nlohmann::ordered_json answer(std::string_view outcome, const std::string& error = {}) {
  return nlohmann::ordered_json{{"outcome", outcome}, {"error", error}};
}

// Keys of profiles made before per-profile folders are moved there once. The
// folder is made only after the move succeeded, so that a failed move is
// tried again at the next login.
void moveKeyStore(const LoginTaskArg& arg) {
  nlohmann::ordered_json keyUidOnly = nlohmann::ordered_json::object();
  keyUidOnly["key-uid"] = arg.keyUid;
  // The library reports a refused move inside its reply; it must not pass for
  // a move that worked, or the keys would never be moved.
  const std::string reply = backend::accounts::migrateKeyStoreDir(
      keyUidOnly.dump(), arg.password, arg.rootKeyStoreDir, arg.profileKeyStoreDir);
  const std::optional<nlohmann::ordered_json> parsed = codecs::readJsonValue(reply);
  const common::ErrorMember outcome = common::readErrorMember(
      parsed, std::string(common::kResponseWithoutError) + ": " + common::receivedText(parsed));
  if (!outcome.ok) throw backend::RpcException(outcome.error, "migrateKeyStoreDir");
  std::filesystem::create_directories(arg.profileKeyStoreDir);
}

// A probe: almost every database refuses the old form, and that refusal is
// no error of anyone's.
bool opensWithLegacyPassword(const LoginTaskArg& arg) {
  try {
    const auto response = backend::accounts::verifyDatabasePassword(
        arg.keyUid, common::hashedPasswordToUpperCase(arg.password));
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, common::kResponseWithoutError);
    if (!outcome.ok) {
      log().debug("the database does not open with the upper-case password form",
                  {{"errDescription", outcome.error}});
    }
    return outcome.ok;
  } catch (const std::exception& failure) {
    logFailure(log(), "verifyDatabasePassword", failure);
    return false;
  }
}

nlohmann::ordered_json logIn(const LoginTaskArg& arg) {
  if (arg.moveKeyStore) moveKeyStore(arg);
  // Its reply says nothing the login needs; a failed call throws.
  (void)backend::accounts::initKeystore(arg.profileKeyStoreDir);
  if (arg.reencrypt) {
    // Its reply is not needed: the login below reports whether the database opens.
    (void)backend::privacy::changeDatabaseHashedPassword(
        arg.keyUid, common::hashedPasswordToUpperCase(arg.password), arg.password);
  } else if (opensWithLegacyPassword(arg)) {
    return answer(kLoginLegacyPassword);
  }
  const auto response =
      backend::accounts::login(arg.name, arg.keyUid, arg.kdfIterations, arg.password,
                               arg.thumbnailImage, arg.largeImage, arg.nodeConfig.dump());
  const common::ErrorMember outcome =
      common::readErrorMember(response.result, std::string(common::kResponseWithoutError) + ": " +
                                                   common::receivedText(response.result));
  return outcome.ok ? answer(kLoginLoggedIn) : answer(kLoginFailed, outcome.error);
}

}  // namespace

void loginTask(const std::string& argText) {
  const auto arg = core::decode<LoginTaskArg>(argText);
  if (!arg) return;
  nlohmann::ordered_json result;
  try {
    result = logIn(*arg);
  } catch (const std::exception& failure) {
    logFailure(log(), "login", failure);
    result = answer(kLoginFailed, failure.what());
  }
  core::finish(*arg, result);
}

}  // namespace velkor::accounts
