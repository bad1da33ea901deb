#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/io_interface.h"
#include "app/modules/shared_models/message_item.h"
#include "codecs/chat/chat_type.h"
#include "codecs/community/community_dto.h"
#include "codecs/message/message_dto.h"
#include "codecs/message/pinned_message_dto.h"
#include "codecs/message/reaction_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

// How the chat content module, the messages view and the messages
// controller reach one chat's messages module. Every default body raises
// ValueError. GUI thread only.
class MessagesInterface {
 public:
  MessagesInterface() = default;
  MessagesInterface(const MessagesInterface&) = delete;
  MessagesInterface& operator=(const MessagesInterface&) = delete;
  virtual ~MessagesInterface() = default;

  virtual void dispose() { fail(); }
  virtual void load() { fail(); }
  virtual bool isLoaded() { fail(); }
  virtual qml::QVariant getModuleAsVariant() { fail(); }
  virtual void updateChatIdentifier() { fail(); }
  virtual void updateChatFetchMoreMessages() { fail(); }
  virtual void newMessagesLoaded(const std::vector<message::MessageDto>& /*messages*/,
                                 const std::vector<message::ReactionDto>& /*reactions*/) {
    fail();
  }
  virtual void newPinnedMessagesLoaded(
      const std::vector<message::PinnedMessageDto>& /*pinnedMessages*/) {
    fail();
  }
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
  virtual void onPinMessage(const std::string& /*messageId*/,
                            const std::string& /*actionInitiatedBy*/) {
    fail();
  }
  virtual void onUnpinMessage(const std::string& /*messageId*/) { fail(); }
  virtual void messagesAdded(const std::vector<message::MessageDto>& /*messages*/) { fail(); }
  virtual void onSendingMessageSuccess(const message::MessageDto& /*message*/) { fail(); }
  virtual void onSendingMessageError() { fail(); }
  virtual void onEnvelopeSent(const std::vector<std::string>& /*messagesIds*/) { fail(); }
  virtual void onEnvelopeExpired(const std::vector<std::string>& /*messagesIds*/) { fail(); }
  virtual void onMessageDelivered(const std::string& /*messageId*/) { fail(); }
  virtual void updateContactDetails(const std::string& /*contactId*/) { fail(); }
  virtual void onMessageEdited(const message::MessageDto& /*message*/) { fail(); }
  virtual void scrollToMessage(const std::string& /*messageId*/) { fail(); }
  virtual void onChatMemberUpdated(const std::string& /*memberId*/, chat::MemberRole /*role*/,
                                   bool /*joined*/) {
    fail();
  }
  virtual void viewDidLoad() { fail(); }
  virtual void loadMoreMessages() { fail(); }
  virtual void toggleReaction(const std::string& /*messageId*/, std::int64_t /*emojiId*/) {
    fail();
  }
  virtual void pinUnpinMessage(const std::string& /*messageId*/, bool /*pin*/) { fail(); }
  virtual std::string getSectionId() { fail(); }
  virtual std::string getChatId() { fail(); }
  virtual chat::ChatType getChatType() { fail(); }
  virtual std::string getChatColor() { fail(); }
  virtual std::string getChatIcon() { fail(); }
  virtual bool amIChatAdmin() { fail(); }
  virtual bool pinMessageAllowedForMembers() { fail(); }
  virtual std::int64_t getNumberOfPinnedMessages() { fail(); }
  virtual void deleteMessage(const std::string& /*messageId*/) { fail(); }
  virtual void onMessageDeleted(const std::string& /*messageId*/) { fail(); }
  virtual void editMessage(const std::string& /*messageId*/, std::int64_t /*contentType*/,
                           const std::string& /*updatedMsg*/) {
    fail();
  }
  virtual void onHistoryCleared() { fail(); }
  virtual std::string getLinkPreviewData(const std::string& /*link*/, const std::string& /*uuid*/,
                                         const std::string& /*whiteListedSites*/,
                                         const std::string& /*whiteListedImgExtensions*/,
                                         bool /*unfurlImages*/) {
    fail();
  }
  virtual void onPreviewDataLoaded(const std::string& /*previewData*/,
                                   const std::string& /*uuid*/) {
    fail();
  }
  virtual void requestMoreMessages() { fail(); }
  virtual void fillGaps(const std::string& /*messageId*/) { fail(); }
  virtual void leaveChat() { fail(); }
  virtual bool didIJoinedChat() { fail(); }
  virtual std::vector<shared_models::MessageModelItemPtr> getMessages() { fail(); }
  virtual void onMailserverSynced(std::int64_t /*syncedFrom*/) { fail(); }
  virtual std::string resendChatMessage(const std::string& /*messageId*/) { fail(); }
  virtual void resetNewMessagesMarker() { fail(); }
  virtual void removeNewMessagesMarker() { fail(); }
  virtual void resetAndScrollToNewMessagesMarker() { fail(); }
  virtual void markAllMessagesRead() { fail(); }
  virtual void markMessagesAsRead(const std::vector<std::string>& /*messagesIds*/) { fail(); }
  virtual void updateCommunityDetails(const community::CommunityDto& /*community*/) { fail(); }
  virtual void onFirstUnseenMessageLoaded(const std::string& /*messageId*/) { fail(); }
  virtual bool isFirstUnseenMessageInitialized() { fail(); }
  virtual void reevaluateViewLoadingState() { fail(); }

 private:
  [[noreturn]] static void fail() { throw ValueError(); }
};

}  // namespace velkor::chat_section
