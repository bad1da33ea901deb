/*
 * Sends the group-chat requests through rpc with the full method name written out, prefix
 * included, and returns the response unchanged. Parameters are positional, so their order in each
 * call is part of the request format. Nothing is validated or remembered between calls.
 */
#include "backend/chat/group_chat.h"

#include "backend/rpc_call.h"

namespace velkor::backend::chat {

RpcResponse addMembers(const std::string& communityId, const std::string& chatId,
                       const std::vector<std::string>& pubKeys) {
  // The key list goes in as one argument, so two keys make one nested array in third place, not
  // two more parameters; an empty list is still sent.
  return rpc("chat_addMembers", communityId, chatId, pubKeys);
}
RpcResponse removeMember(const std::string& communityId, const std::string& chatId,
                         const std::string& pubKey) {
  return rpc("chat_removeMember", communityId, chatId, pubKey);
}
RpcResponse createOneToOneChat(const std::string& communityId, const std::string& chatId,
                               const std::string& ensName) {
  return rpc("chat_createOneToOneChat", communityId, chatId, ensName);
}
RpcResponse renameChat(const std::string& communityId, const std::string& chatId,
                       const std::string& name) {
  return rpc("chat_renameChat", communityId, chatId, name);
}
RpcResponse makeAdmin(const std::string& communityId, const std::string& chatId,
                      const std::string& pubKey) {
  return rpc("chat_makeAdmin", communityId, chatId, pubKey);
}
RpcResponse createGroupChat(const std::string& communityId, const std::string& groupName,
                            const std::vector<std::string>& pubKeys) {
  return rpc("chat_createGroupChat", communityId, groupName, pubKeys);
}
RpcResponse createGroupChatFromInvitation(const std::string& groupName, const std::string& chatId,
                                          const std::string& adminPubKey) {
  // The group name comes before the chat id, and this is the one call here without a community id.
  return rpc("chat_createGroupChatFromInvitation", groupName, chatId, adminPubKey);
}

}  // namespace velkor::backend::chat
