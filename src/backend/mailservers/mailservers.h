#pragma once

#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Calls of the history-node ("mailserver") module: asking for history, syncing
// a chat, filling gaps, and the custom history nodes. The two sync calls also
// write one INFO record under "mailserver" once the backend answered (none on
// failure); the others only send and return.
namespace velkor::backend::mailservers {

// The general service passes true.
[[nodiscard]] RpcResponse requestAllHistoricMessagesWithRetries(bool forceFetchingBackup);
[[nodiscard]] RpcResponse syncChatFromSyncedFrom(const std::string& chatId);
[[nodiscard]] RpcResponse fillGaps(const std::string& chatId,
                                   const std::vector<std::string>& messageIds);
// [{"id", "name", "address", "fleet"}].
[[nodiscard]] RpcResponse saveMailserver(const std::string& id, const std::string& name,
                                         const std::string& address, const std::string& fleet);
[[nodiscard]] RpcResponse getMailservers();

}  // namespace velkor::backend::mailservers
