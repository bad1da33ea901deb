#include "app_service/service/wallet_account/response_check.h"

#include <string>

#include "app_service/service/accounts/failure_log.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

bool responseHasNoErrors(std::string_view procName, const codecs::RpcResponse& reply) {
  std::string failure;
  if (reply.error) {
    failure = "(" + std::to_string(reply.error->code) + ") " + reply.error->message;
  } else if (reply.result && reply.result->is_object()) {
    if (const auto it = reply.result->find("error"); it != reply.result->end()) {
      // Only the empty text says no error; null or a number is no success.
      failure = it->is_string() ? it->get<std::string>() : "error is not a text: " + it->dump();
    }
  }
  if (failure.empty()) return true;
  accounts::logError(logging::Logger{"wallet-account-service"}, procName, failure);
  return false;
}

}  // namespace velkor::wallet_account
