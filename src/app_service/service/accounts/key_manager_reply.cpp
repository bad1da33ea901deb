#include "app_service/service/accounts/key_manager_reply.h"

namespace velkor::accounts {

Json keyManagerResult(const backend::RpcResponse& response) {
  Json result = response.result.value_or(Json());
  if (result.is_object()) {
    const auto it = result.find("error");
    if (it != result.end() && it->is_string() && !it->get<std::string>().empty()) {
      throw backend::RpcException(it->get<std::string>());
    }
  }
  return result;
}

}  // namespace velkor::accounts
