/*
 * Sets out the calls that can be made on one chat's content module, from loading and disposal
 * through event notices to the actions a user takes on the chat. The methods have throwing bodies
 * instead of being pure virtual, so an implementation can override just the part it supports. The
 * price is that a forgotten override is not noticed by the compiler but shows up as an exception
 * on the first call. Callers hold the interface by reference and need no header of the concrete
 * module.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/io_interface.h"
#include "app/modules/shared/value_error.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/message/pinned_message_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

using shared::unimplemented;

// Used by reference in load() only, so the full type is not needed here.
class ChatSectionItem;

// How the chat section, the chat content view and controller and the
// chat's sub-modules reach one chat's content module. Every default body
// raises ValueError. GUI thread only.
class ChatContentInterface {
 public:
  // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
  // default constructor.
  ChatContentInterface() = default;
  // Sub-modules such as the input area keep a reference to this object, so it has an identity that
  // a copy would not share. Deleting the copy operations also leaves the class without move
  // operations.
  ChatContentInterface(const ChatContentInterface&) = delete;
  ChatContentInterface& operator=(const ChatContentInterface&) = delete;
  // Lets an implementation be destroyed correctly through a pointer to this interface.
  virtual ~ChatContentInterface() = default;

  // Cannot be noexcept, since the default body throws and would then terminate the program; an
  // override may still add noexcept.
  virtual void dispose() { unimplemented(); }
  virtual void load(const ChatSectionItem& /*item*/) { unimplemented(); }
  // There is no return statement because unimplemented() leaves by exception. If it ever returned
  // normally, running off the end of this and the other non-void methods would be undefined
  // behavior.
  virtual bool isLoaded() { unimplemented(); }
  virtual qml::QVariant getModuleAsVariant() { unimplemented(); }
  virtual void onNotificationsUpdated(bool /*hasUnreadMessages*/,
                                      std::int64_t /*notificationCount*/) {
    unimplemented();
  }
  virtual void newPinnedMessagesLoaded(
      const std::vector<message::PinnedMessageDto>& /*pinnedMessages*/) {
    unimplemented();
  }
  virtual void onUnpinMessage(const std::string& /*messageId*/) { unimplemented(); }
  virtual void onPinMessage(const std::string& /*messageId*/,
                            const std::string& /*actionInitiatedBy*/) {
    unimplemented();
  }
  virtual void onChatMuted() { unimplemented(); }
  virtual void onChatUnmuted() { unimplemented(); }
  virtual void onReactionAdded(const std::string& /*messageId*/, std::int64_t /*emojiId*/,
                               const std::string& /*reactionId*/) {
    unimplemented();
  }
  virtual void onReactionRemoved(const std::string& /*messageId*/, std::int64_t /*emojiId*/,
                                 const std::string& /*reactionId*/) {
    unimplemented();
  }
  virtual void toggleReactionFromOthers(const std::string& /*messageId*/, std::int64_t /*emojiId*/,
                                        const std::string& /*reactionId*/,
                                        const std::string& /*reactedBy*/) {
    unimplemented();
  }
  virtual void onContactDetailsUpdated(const std::string& /*contactId*/) { unimplemented(); }
  virtual void onChatEdited(const chat::ChatDto& /*chat*/) { unimplemented(); }
  virtual void onChatRenamed(const std::string& /*newName*/) { unimplemented(); }
  // The order is name, color, image; all three are strings, so the compiler cannot catch a mix-up.
  virtual void onGroupChatDetailsUpdated(const std::string& /*newName*/,
                                         const std::string& /*newColor*/,
                                         const std::string& /*newImage*/) {
    unimplemented();
  }
  // Each sub-module has its own load notice, so the receiver can tell which one has finished;
  // viewDidLoad() is separate from these three.
  virtual void inputAreaDidLoad() { unimplemented(); }
  virtual void messagesDidLoad() { unimplemented(); }
  virtual void usersDidLoad() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual qml::QVariant getInputAreaModule() { unimplemented(); }
  virtual qml::QVariant getMessagesModule() { unimplemented(); }
  virtual qml::QVariant getUsersModule() { unimplemented(); }
  virtual void unpinMessage(const std::string& /*messageId*/) { unimplemented(); }
  virtual std::string getMyChatId() { unimplemented(); }
  virtual bool isMyContact(const std::string& /*contactId*/) { unimplemented(); }
  virtual void muteChat(std::int64_t /*interval*/) { unimplemented(); }
  virtual void unmuteChat() { unimplemented(); }
  virtual void unblockChat() { unimplemented(); }
  virtual void markAllMessagesRead() { unimplemented(); }
  virtual void markMessageRead(const std::string& /*msgID*/) { unimplemented(); }
  virtual void clearChatHistory() { unimplemented(); }
  virtual void leaveChat() { unimplemented(); }
  virtual std::string getCurrentFleet() { unimplemented(); }
  virtual bool amIChatAdmin() { unimplemented(); }
  virtual void downloadMessages(const std::string& /*filePath*/) { unimplemented(); }
  virtual void onMutualContactChanged() { unimplemented(); }
  virtual void onMadeActive() { unimplemented(); }
  virtual void onMadeInactive() { unimplemented(); }
  virtual void onUpdateViewOnlyPermissionsSatisfied(bool /*value*/) { unimplemented(); }
  virtual void onUpdateViewAndPostPermissionsSatisfied(bool /*value*/) { unimplemented(); }
};

}  // namespace velkor::chat_section
