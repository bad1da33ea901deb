#include "backend/messages/messages.h"

#include "backend/call_forms.h"

namespace velkor::backend::messages {

RpcResponse fetchMessages(const std::string& chatId, const std::string& cursor,
                          std::int64_t limit) {
  return messagingRpc("chatMessages", chatId, cursor, limit);
}
RpcResponse fetchPinnedMessages(const std::string& chatId, const std::string& cursor,
                                std::int64_t limit) {
  return messagingRpc("chatPinnedMessages", chatId, cursor, limit);
}
RpcResponse fetchReactions(const std::string& chatId, const std::string& cursor,
                           std::int64_t limit) {
  return messagingRpc("emojiReactionsByChatID", chatId, cursor, limit);
}

RpcResponse addReaction(const std::string& chatId, const std::string& messageId,
                        std::int64_t emojiId) {
  return messagingRpc("sendEmojiReaction", chatId, messageId, emojiId);
}
RpcResponse removeReaction(const std::string& reactionId) {
  return messagingRpc("sendEmojiReactionRetraction", reactionId);
}
RpcResponse pinUnpinMessage(const std::string& chatId, const std::string& messageId, bool pin) {
  return messagingRpc("sendPinMessage",
                      object({{"message_id", messageId}, {"pinned", pin}, {"chat_id", chatId}}));
}
RpcResponse deleteMessageAndSend(const std::string& messageId) {
  return messagingRpc("deleteMessageAndSend", messageId);
}
RpcResponse editMessage(const std::string& messageId, std::int64_t contentType,
                        const std::string& text) {
  return messagingRpc("editMessage",
                      object({{"id", messageId}, {"text", text}, {"content-type", contentType}}));
}
RpcResponse resendChatMessage(const std::string& messageId) {
  return messagingRpc("reSendChatMessage", messageId);
}
RpcResponse firstUnseenMessageID(const std::string& chatId) {
  return messagingRpc("firstUnseenMessageID", chatId);
}
RpcResponse fetchMessageByMessageId(const std::string& messageId) {
  return messagingRpc("messageByMessageID", messageId);
}
RpcResponse markAllMessagesFromChatWithIdAsRead(const std::string& chatId) {
  return messagingRpc("markAllRead", chatId);
}
RpcResponse markCertainMessagesFromChatWithIdAsRead(const std::string& chatId,
                                                    const std::vector<std::string>& messageIds) {
  return messagingRpc("markMessagesSeen", chatId, messageIds);
}
RpcResponse fetchAllMessagesFromChatsAndCommunitiesWhichMatchTerm(
    const std::vector<std::string>& communityIds, const std::vector<std::string>& chatIds,
    const std::string& searchTerm, bool caseSensitive) {
  return messagingRpc("allMessagesFromChatsAndCommunitiesWhichMatchTerm", communityIds, chatIds,
                      searchTerm, caseSensitive);
}

}  // namespace velkor::backend::messages
