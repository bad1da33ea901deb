#include "backend/library_call.h"

namespace velkor::backend {

RpcResponse libraryResponse(const std::string& reply) {
  RpcResponse response;
  response.result = codecs::readJsonValue(reply);
  return response;
}

std::string compactText(const Json& value) { return value.dump(); }

}  // namespace velkor::backend
