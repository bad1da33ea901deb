#include "app_service/service/wallet_account/response_check.h"

#include <string>

#include "app_service/common/error_member.h"
#include "app_service/service/accounts/failure_log.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

bool responseHasNoErrors(std::string_view procName, const codecs::RpcResponse& reply) {
  std::string failure;
  if (reply.error) {
    failure = "(" + std::to_string(reply.error->code) + ") " + reply.error->message;
  } else if (const common::ErrorMember error = common::readErrorMember(reply.result, {});
             error.present && !error.ok) {
    // A result without "error" is the normal answer; one holding it
    // succeeds only with the empty text.
    failure = error.error;
  }
  if (failure.empty()) return true;
  accounts::logError(logging::Logger{"wallet-account-service"}, procName, failure);
  return false;
}

}  // namespace velkor::wallet_account
