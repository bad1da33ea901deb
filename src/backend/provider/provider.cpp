#include "backend/provider/provider.h"

#include <stdexcept>

#include "backend/call_forms.h"

namespace velkor::backend::provider {
namespace {

void hashPayloadPassword(Json& payload) {
  auto password = payload.find("password");
  if (password == payload.end()) return;
  const std::string clear = password->is_string() ? password->get<std::string>() : std::string();
  *password = hashPassword(clear);
}

}  // namespace

RpcResponse providerRequest(const std::string& requestType, const std::string& request) {
  Json parsed = parseArgument(request);
  const bool readOnly = requestType == kReadOnlyRequestType;
  if (readOnly && !parsed.is_object()) {
    throw std::invalid_argument("provider request is not a JSON object");
  }
  if (parsed.is_object()) {
    auto payload = parsed.find("payload");
    if (payload != parsed.end()) {
      if (payload->is_object()) {
        hashPayloadPassword(*payload);
      } else if (readOnly) {
        throw std::invalid_argument("provider request payload is not a JSON object");
      }
    }
  }
  return rpc("provider_processRequest", requestType, std::move(parsed));
}

}  // namespace velkor::backend::provider
