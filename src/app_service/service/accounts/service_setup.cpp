// Profile setup: storing the chosen key set, creating the profile and the
// first login.
#include <exception>

#include "app_service/common/error_member.h"
#include "app_service/service/accounts/derivation_paths.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/accounts/installation_id.h"
#include "app_service/service/accounts/service.h"
#include "backend/accounts/account_generation.h"
#include "backend/accounts/login.h"
#include "backend/call_forms.h"
#include "backend/rpc_exception.h"
#include "codecs/accounts/lenient_json.h"
#include "logging/logger.h"

namespace velkor::accounts {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"accounts-service"};
  return logger;
}

constexpr std::string_view kDocumentsNotPrepared = "at least one json object is not prepared well";

// The store calls refuse through an "error" member, whatever its text.
void throwOnErrorMember(const backend::RpcResponse& response) {
  if (!response.result || !response.result->is_object()) return;
  const auto it = response.result->find("error");
  if (it == response.result->end()) return;
  const std::string text = it->is_string() ? it->get<std::string>() : std::string();
  // An empty text must not turn into an empty (successful) setup result.
  throw backend::RpcException(text.empty() ? "the backend refused to store the keys" : text);
}

}  // namespace

std::string AccountsService::setupAccount(const std::string& accountId, const std::string& password,
                                          const std::string& displayName) {
  try {
    const std::string installationId = newInstallationId();
    const auto accountData = getAccountDataForAccountId(accountId, displayName);
    setKeyStoreDir(accountData ? lenient::text(*accountData, "key-uid") : std::string());
    const auto subaccounts = getSubaccountDataForAccountId(accountId, displayName);
    const auto settings = getAccountSettings(accountId, installationId, displayName);
    const Json nodeConfig = getDefaultNodeConfig(installationId);
    if (!accountData || !subaccounts || !settings) {
      logError(log(), "setupAccount", kDocumentsNotPrepared);
      return std::string(kDocumentsNotPrepared);
    }
    const std::string hashedPassword = backend::hashPassword(password);
    (void)storeAccount(accountId, hashedPassword);
    (void)storeDerivedAccounts(accountId, hashedPassword, defaultPathList());
    loggedInAccount_ =
        saveAccountAndLogin(hashedPassword, *accountData, *subaccounts, *settings, nodeConfig);
    setLocalAccountSettingsFile();
    return getLoggedInAccount().isValid() ? std::string()
                                          : std::string("logged in account is not valid");
  } catch (const std::exception& failure) {
    logFailure(log(), "setupAccount", failure);
    return failure.what();
  }
}

GeneratedAccountDto AccountsService::storeAccount(const std::string& accountId,
                                                  const std::string& hashedPassword) {
  const auto response = backend::accounts::storeAccounts(accountId, hashedPassword);
  throwOnErrorMember(response);
  return toGeneratedAccountDto(response.result.value_or(Json()));
}

DerivedAccounts AccountsService::storeDerivedAccounts(const std::string& accountId,
                                                      const std::string& hashedPassword,
                                                      const std::vector<std::string>& paths) {
  const auto response = backend::accounts::storeDerivedAccounts(accountId, hashedPassword, paths);
  throwOnErrorMember(response);
  return toDerivedAccounts(response.result.value_or(Json()));
}

AccountDto AccountsService::saveAccountAndLogin(const std::string& hashedPassword,
                                                const Json& account, const Json& subaccounts,
                                                const Json& settings, const Json& nodeConfig) {
  try {
    const auto response = backend::accounts::saveAccountAndLogin(hashedPassword, account,
                                                                 subaccounts, settings, nodeConfig);
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, common::kResponseWithoutError);
    if (outcome.ok) {
      log().debug("Account saved succesfully");
      return toAccountDto(account);
    }
    logError(log(), "saveAccountAndLogin", "Error saving account and logging in: " + outcome.error);
  } catch (const std::exception& failure) {
    logFailure(log(), "saveAccountAndLogin", failure);
  }
  return {};
}

}  // namespace velkor::accounts
