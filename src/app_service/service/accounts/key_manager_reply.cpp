#include "app_service/service/accounts/key_manager_reply.h"

namespace velkor::accounts {
namespace {
constexpr std::size_t kReceivedTextLimit = 200;
}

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

std::string receivedText(const std::optional<Json>& value) {
  if (!value) return "nothing";
  std::string text = value->dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kReceivedTextLimit) text = text.substr(0, kReceivedTextLimit) + "...";
  return text;
}

ErrorMember readErrorMember(const std::optional<Json>& result, std::string_view missingText) {
  ErrorMember outcome;
  const Json* member = nullptr;
  if (result && result->is_object()) {
    if (const auto it = result->find("error"); it != result->end()) member = &*it;
  }
  if (member == nullptr) {
    outcome.error = std::string(missingText);
    return outcome;
  }
  outcome.present = true;
  if (!member->is_string()) {
    outcome.error = "response \"error\" is not a text: " + receivedText(result);
    return outcome;
  }
  outcome.error = member->get<std::string>();
  outcome.ok = outcome.error.empty();
  return outcome;
}

}  // namespace velkor::accounts
