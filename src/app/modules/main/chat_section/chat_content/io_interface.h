#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/io_interface.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/message/pinned_message_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

class ChatSectionItem;

// How the chat section, the chat content view and controller and the
// chat's sub-modules reach one chat's content module. Every default body
// raises ValueError. GUI thread only.
class ChatContentInterface {
 public:
  ChatContentInterface() = default;
  ChatContentInterface(const ChatContentInterface&) = delete;
  ChatContentInterface& operator=(const ChatContentInterface&) = delete;
  virtual ~ChatContentInterface() = default;

  virtual void dispose() { fail(); }
  virtual void load(const ChatSectionItem& /*item*/) { fail(); }
  virtual bool isLoaded() { fail(); }
  virtual qml::QVariant getModuleAsVariant() { fail(); }
  virtual void onNotificationsUpdated(bool /*hasUnreadMessages*/,
                                      std::int64_t /*notificationCount*/) {
    fail();
  }
  virtual void newPinnedMessagesLoaded(
      const std::vector<message::PinnedMessageDto>& /*pinnedMessages*/) {
    fail();
  }
  virtual void onUnpinMessage(const std::string& /*messageId*/) { fail(); }
  virtual void onPinMessage(const std::string& /*messageId*/,
                            const std::string& /*actionInitiatedBy*/) {
    fail();
  }
  virtual void onChatMuted() { fail(); }
  virtual void onChatUnmuted() { fail(); }
  virtual void onReactionAdded(const std::string& /*messageId*/, std::int64_t /*emojiId*/,
                               const std::string& /*reactionId*/) {
    fail();
  }
  virtual void onReactionRemoved(const std::string& /*messageId*/, std::int64_t /*emojiId*/,
                                 const std::string& /*reactionId*/) {
    fail();
  }
  virtual void toggleReactionFromOthers(const std::string& /*messageId*/, std::int64_t /*emojiId*/,
                                        const std::string& /*reactionId*/,
                                        const std::string& /*reactedBy*/) {
    fail();
  }
  virtual void onContactDetailsUpdated(const std::string& /*contactId*/) { fail(); }
  virtual void onChatEdited(const chat::ChatDto& /*chat*/) { fail(); }
  virtual void onChatRenamed(const std::string& /*newName*/) { fail(); }
  virtual void onGroupChatDetailsUpdated(const std::string& /*newName*/,
                                         const std::string& /*newColor*/,
                                         const std::string& /*newImage*/) {
    fail();
  }
  virtual void inputAreaDidLoad() { fail(); }
  virtual void messagesDidLoad() { fail(); }
  virtual void usersDidLoad() { fail(); }
  virtual void viewDidLoad() { fail(); }
  virtual qml::QVariant getInputAreaModule() { fail(); }
  virtual qml::QVariant getMessagesModule() { fail(); }
  virtual qml::QVariant getUsersModule() { fail(); }
  virtual void unpinMessage(const std::string& /*messageId*/) { fail(); }
  virtual std::string getMyChatId() { fail(); }
  virtual bool isMyContact(const std::string& /*contactId*/) { fail(); }
  virtual void muteChat(std::int64_t /*interval*/) { fail(); }
  virtual void unmuteChat() { fail(); }
  virtual void unblockChat() { fail(); }
  virtual void markAllMessagesRead() { fail(); }
  virtual void markMessageRead(const std::string& /*msgID*/) { fail(); }
  virtual void clearChatHistory() { fail(); }
  virtual void leaveChat() { fail(); }
  virtual std::string getCurrentFleet() { fail(); }
  virtual bool amIChatAdmin() { fail(); }
  virtual void downloadMessages(const std::string& /*filePath*/) { fail(); }
  virtual void onMutualContactChanged() { fail(); }
  virtual void onMadeActive() { fail(); }
  virtual void onMadeInactive() { fail(); }
  virtual void onUpdateViewOnlyPermissionsSatisfied(bool /*value*/) { fail(); }
  virtual void onUpdateViewAndPostPermissionsSatisfied(bool /*value*/) { fail(); }

 private:
  [[noreturn]] static void fail() { throw ValueError(); }
};

}  // namespace velkor::chat_section
