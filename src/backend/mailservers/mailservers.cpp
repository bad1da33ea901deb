#include "backend/mailservers/mailservers.h"

#include "backend/call_forms.h"
#include "codecs/rpc_response.h"
#include "logging/logger.h"

namespace velkor::backend::mailservers {
namespace {

const logging::Logger logger{"mailserver"};

// Compact text for a log property; text that is not valid UTF-8 is replaced
// rather than failing the call that already succeeded.
std::string logText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

RpcResponse requestAllHistoricMessagesWithRetries(bool forceFetchingBackup) {
  return messagingRpc("requestAllHistoricMessagesWithRetries", forceFetchingBackup);
}

RpcResponse syncChatFromSyncedFrom(const std::string& chatId) {
  RpcResponse response = messagingRpc("syncChatFromSyncedFrom", chatId);
  logger.info("syncChatFromSyncedFrom", {{"rpc_method", "zuvoext_syncChatFromSyncedFrom"},
                                         {"chatId", chatId},
                                         {"result", logText(codecs::toJson(response))}});
  return response;
}

RpcResponse fillGaps(const std::string& chatId, const std::vector<std::string>& messageIds) {
  RpcResponse response = messagingRpc("fillGaps", chatId, messageIds);
  logger.info("fillGaps", {{"rpc_method", "zuvoext_fillGaps"},
                           {"chatId", chatId},
                           {"messageIds", logText(Json(messageIds))},
                           {"result", logText(codecs::toJson(response))}});
  return response;
}

RpcResponse saveMailserver(const std::string& id, const std::string& name,
                           const std::string& address, const std::string& fleet) {
  return rpc("mailservers_addMailserver",
             object({{"id", id}, {"name", name}, {"address", address}, {"fleet", fleet}}));
}

RpcResponse getMailservers() { return rpc("mailservers_getMailservers"); }

}  // namespace velkor::backend::mailservers
