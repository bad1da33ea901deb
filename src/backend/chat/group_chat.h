/*
 * Declares the requests that create group chats and change who belongs to them, each a free
 * function that returns its RpcResponse to the caller. No state links them, so a caller that needs
 * one change to follow another has to order the calls itself.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Group-chat calls of the chat module ("chat_" methods): creating group and
// one-to-one chats, renaming, and managing members and admins.
namespace velkor::backend::chat {

// Takes several keys in one request, while removeMember takes a single key, so removing three
// members needs three calls.
[[nodiscard]] RpcResponse addMembers(const std::string& communityId, const std::string& chatId,
                                     const std::vector<std::string>& pubKeys);
[[nodiscard]] RpcResponse removeMember(const std::string& communityId, const std::string& chatId,
                                       const std::string& pubKey);
[[nodiscard]] RpcResponse createOneToOneChat(const std::string& communityId,
                                             const std::string& chatId, const std::string& ensName);
[[nodiscard]] RpcResponse renameChat(const std::string& communityId, const std::string& chatId,
                                     const std::string& name);
[[nodiscard]] RpcResponse makeAdmin(const std::string& communityId, const std::string& chatId,
                                    const std::string& pubKey);
[[nodiscard]] RpcResponse createGroupChat(const std::string& communityId,
                                          const std::string& groupName,
                                          const std::vector<std::string>& pubKeys);
// Has no communityId, and groupName precedes chatId; both are strings, so swapped arguments would
// still compile.
[[nodiscard]] RpcResponse createGroupChatFromInvitation(const std::string& groupName,
                                                        const std::string& chatId,
                                                        const std::string& adminPubKey);

}  // namespace velkor::backend::chat
