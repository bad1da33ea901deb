// Muting, clearing and leaving chats.
#include <exception>

#include "app_service/service/chat/service.h"
#include "backend/chat/chat.h"
#include "logging/logger.h"

namespace velkor::chat {

namespace {

// Each operation calls the backend first, then adjusts the local tables where needed, and
// announces the result last, so listeners find the new state. A chat is stored twice, in chats_
// and in its channel group, and both copies must change together. Failures are only logged here;
// no failure event is sent.
const logging::Logger kLog{"chat-service"};

// Needs a reply whose error is set, as it is read without a test.
std::string replyError(const RpcResponse& response, const std::string& chatId) {
  return response.error->message + " chatId=" + chatId;
}

}  // namespace

void ChatService::leaveChat(const std::string& chatId) {
  // With no chats stored there is nothing to leave, so this returns without logging the error
  // below.
  if (chats_.empty()) return;
  if (!hasChannel(chatId)) {
    kLog.error("trying to leave chat for an unexisting chat id", {{"chatId", chatId}});
    return;
  }
  try {
    // A copy, so the chat's type and group can still be read whatever emitUpdate does to the
    // tables.
    const ChatDto chat = getChatById(chatId);
    // Only a private group chat has the extra leave step; every other type is just deactivated.
    if (chat.chatType == ChatType::PrivateGroupChat)
      emitUpdate(backend::chat::leaveGroupChat(chatId));
    (void)backend::chat::deactivateChat(chatId);
    // A chat the section lost track of is still left for good.
    if (ChannelGroupDto* group = findGroup(groupIdOf(chat)); group != nullptr) {
      std::erase_if(group->chats, [&](const ChatDto& c) { return c.id == chatId; });
    }
    // Reached only once the calls above have returned, so an exception from them leaves the chat
    // in chats_.
    chats_.erase(chatId);
    (void)backend::chat::deleteMessagesByChatId(chatId);
    emitChatArgs(kEventChannelLeft, chatId);
  } catch (const std::exception& e) {
    kLog.error("Error deleting channel", {{"chatId", chatId}, {"msg", e.what()}});
  }
}

void ChatService::setMuted(const std::string& chatId, bool muted) {
  const auto stored = chats_.find(chatId);
  // An unknown chat changes nothing, not even a copy in a group, because the group is found
  // through the stored record.
  if (stored == chats_.end()) return;
  stored->second.muted = muted;
  if (ChannelGroupDto* group = findGroup(groupIdOf(stored->second)); group != nullptr) {
    for (ChatDto& chat : group->chats) {
      if (chat.id == chatId) chat.muted = muted;
    }
  }
}

void ChatService::muteChat(const std::string& chatId, std::int64_t interval) {
  if (chatId.empty()) {
    kLog.error("error trying to mute chat with an empty id");
    return;
  }
  try {
    // The interval goes to the backend alone; locally only the muted flag is kept.
    const auto response = backend::chat::muteChat(chatId, interval);
    if (response.error) {
      kLog.error("error while mute chat ", {{"msg", replyError(response, chatId)}});
      return;
    }
    // Both copies are changed before the event, so a listener that reads the chat sees it muted.
    setMuted(chatId, true);
    emitChatArgs(kEventChatMuted, chatId);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

void ChatService::unmuteChat(const std::string& chatId) {
  if (chatId.empty()) {
    kLog.error("error trying to unmute chat with an empty id");
    return;
  }
  try {
    const auto response = backend::chat::unmuteChat(chatId);
    // On a refusal the flag keeps its old value and no event is sent.
    if (response.error) {
      kLog.error("error while unmute chat ", {{"msg", replyError(response, chatId)}});
      return;
    }
    setMuted(chatId, false);
    emitChatArgs(kEventChatUnmuted, chatId);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

void ChatService::clearChatHistory(const std::string& chatId) {
  try {
    const auto response = backend::chat::clearChatHistory(chatId);
    if (response.error) {
      kLog.error("error while clearing chat history ", {{"msg", replyError(response, chatId)}});
      return;
    }
    // No table is changed here; dropping messages already shown is left to the listeners of this
    // event.
    emitChatArgs(kEventChatHistoryCleared, chatId);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

}  // namespace velkor::chat
