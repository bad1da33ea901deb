#include "backend/node_config/node_config.h"

#include "backend/bindings/libvelkor.h"
#include "backend/call_forms.h"
#include "backend/library_call.h"
#include "backend/rpc_call.h"
#include "logging/logger.h"

namespace velkor::backend::node_config {
namespace {

const logging::Logger logger{"rpc-node-config"};

}  // namespace

RpcResponse getNodeConfig() { return libraryResponse(libvelkor::getNodeConfig()); }

RpcResponse switchFleet(const std::string& fleet, const Json& nodeConfig) {
  logger.info("switching fleet", {{"fleet", fleet}});
  return libraryResponse(libvelkor::switchFleet(fleet, compactText(nodeConfig)));
}

RpcResponse enableCommunityHistoryArchiveSupport() {
  constexpr std::string_view kMethod = "enableCommunityHistoryArchiveProtocol";
  try {
    return rpc(prefix(kMethod));
  } catch (const RpcException& e) {
    logger.error("error doing rpc request", {{"methodName", kMethod}, {"exception", e.what()}});
    throw RpcException(e.what(), e.methodName(), e.code());
  }
}

}  // namespace velkor::backend::node_config
