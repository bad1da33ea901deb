#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Message calls: paging messages, pins and reactions, reacting, pinning,
// deleting, editing and resending, the first unseen message, read marks and
// the search across chats and communities. All are messaging methods.
namespace velkor::backend::messages {

// The paging family: [chatId, cursor, limit].
[[nodiscard]] RpcResponse fetchMessages(const std::string& chatId, const std::string& cursor,
                                        std::int64_t limit);
[[nodiscard]] RpcResponse fetchPinnedMessages(const std::string& chatId, const std::string& cursor,
                                              std::int64_t limit);
[[nodiscard]] RpcResponse fetchReactions(const std::string& chatId, const std::string& cursor,
                                         std::int64_t limit);

[[nodiscard]] RpcResponse addReaction(const std::string& chatId, const std::string& messageId,
                                      std::int64_t emojiId);
// Only the reaction id travels.
[[nodiscard]] RpcResponse removeReaction(const std::string& reactionId);
// [{"message_id", "pinned", "chat_id"}]; the same method pins and unpins.
[[nodiscard]] RpcResponse pinUnpinMessage(const std::string& chatId, const std::string& messageId,
                                          bool pin);
[[nodiscard]] RpcResponse deleteMessageAndSend(const std::string& messageId);
// [{"id", "text", "content-type"}].
[[nodiscard]] RpcResponse editMessage(const std::string& messageId, std::int64_t contentType,
                                      const std::string& text);
[[nodiscard]] RpcResponse resendChatMessage(const std::string& messageId);
[[nodiscard]] RpcResponse firstUnseenMessageID(const std::string& chatId);
[[nodiscard]] RpcResponse fetchMessageByMessageId(const std::string& messageId);
[[nodiscard]] RpcResponse markAllMessagesFromChatWithIdAsRead(const std::string& chatId);
[[nodiscard]] RpcResponse markCertainMessagesFromChatWithIdAsRead(
    const std::string& chatId, const std::vector<std::string>& messageIds);
[[nodiscard]] RpcResponse fetchAllMessagesFromChatsAndCommunitiesWhichMatchTerm(
    const std::vector<std::string>& communityIds, const std::vector<std::string>& chatIds,
    const std::string& searchTerm, bool caseSensitive);

}  // namespace velkor::backend::messages
