// Password checks that neither log in nor change anything.
#include <exception>

#include "app_service/common/error_member.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/accounts/service.h"
#include "backend/accounts/login.h"
#include "backend/accounts/wallet_accounts.h"
#include "backend/call_forms.h"
#include "logging/logger.h"

namespace velkor::accounts {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"accounts-service"};
  return logger;
}

}  // namespace

bool AccountsService::verifyPassword(const std::string& password) {
  try {
    const auto response = backend::accounts::verifyPassword(backend::hashPassword(password));
    return response.result && response.result->is_boolean() && response.result->get<bool>();
  } catch (const std::exception& failure) {
    logFailure(log(), "verifyPassword", failure);
    return false;
  }
}

bool AccountsService::verifyAccountPassword(const std::string& address,
                                            const std::string& password) {
  try {
    const auto response = backend::accounts::verifyAccountPassword(address, password, keyStoreDir_);
    const common::ErrorMember outcome =
        common::readErrorMember(response.result, common::kResponseWithoutError);
    if (outcome.ok) return true;
    if (outcome.present) logError(log(), "verifyAccountPassword", outcome.error);
    return false;
  } catch (const std::exception& failure) {
    logFailure(log(), "verifyAccountPassword", failure);
    return false;
  }
}

}  // namespace velkor::accounts
