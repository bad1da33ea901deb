/*
 * Defines the abstract face of one chat's messages module, shared by its parent, its view and its
 * controller. Calls from the controller report backend news, calls from the view carry user
 * actions, and calls from the parent drive the life cycle and ask for data. Every operation has a
 * default body, so an implementer overrides what it supports and any other call raises an error
 * when it is made instead of failing to compile. The usual order is load(), then viewDidLoad(),
 * after which isLoaded() answers true in MessagesModule.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/io_interface.h"
#include "app/modules/shared/value_error.h"
#include "app/modules/shared_models/message_item.h"
#include "codecs/chat/chat_type.h"
#include "codecs/community/community_dto.h"
#include "codecs/message/message_dto.h"
#include "codecs/message/pinned_message_dto.h"
#include "codecs/message/reaction_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

using shared::unimplemented;

// How the chat content module, the messages view and the messages
// controller reach one chat's messages module. Every default body raises
// ValueError. GUI thread only.
class MessagesInterface {
 public:
  // Needed because declaring the deleted copy constructor stops the compiler from supplying a
  // default one.
  MessagesInterface() = default;
  // Copying is ruled out for implementers too, since a derived class cannot copy this base by
  // default.
  MessagesInterface(const MessagesInterface&) = delete;
  MessagesInterface& operator=(const MessagesInterface&) = delete;
  // Lets an implementation be destroyed correctly through a pointer to this interface.
  virtual ~MessagesInterface() = default;

  // MessagesModule overrides this as noexcept and calls it from its own destructor, where the call
  // still resolves to its own version. From this base's destructor it would reach the raising
  // default.
  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // Default bodies that have a result type contain no return statement, so they rely on
  // unimplemented() never coming back.
  virtual bool isLoaded() { unimplemented(); }
  virtual qml::QVariant getModuleAsVariant() { unimplemented(); }
  virtual void updateChatIdentifier() { unimplemented(); }
  virtual void updateChatFetchMoreMessages() { unimplemented(); }
  // Parameter names stay inside comments, here and below, because the default bodies do not use
  // them; this documents the arguments without unused-parameter warnings.
  virtual void newMessagesLoaded(const std::vector<message::MessageDto>& /*messages*/,
                                 const std::vector<message::ReactionDto>& /*reactions*/) {
    unimplemented();
  }
  virtual void newPinnedMessagesLoaded(
      const std::vector<message::PinnedMessageDto>& /*pinnedMessages*/) {
    unimplemented();
  }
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
  virtual void onPinMessage(const std::string& /*messageId*/,
                            const std::string& /*actionInitiatedBy*/) {
    unimplemented();
  }
  virtual void onUnpinMessage(const std::string& /*messageId*/) { unimplemented(); }
  virtual void messagesAdded(const std::vector<message::MessageDto>& /*messages*/) {
    unimplemented();
  }
  virtual void onSendingMessageSuccess(const message::MessageDto& /*message*/) { unimplemented(); }
  virtual void onSendingMessageError() { unimplemented(); }
  virtual void onEnvelopeSent(const std::vector<std::string>& /*messagesIds*/) { unimplemented(); }
  virtual void onEnvelopeExpired(const std::vector<std::string>& /*messagesIds*/) {
    unimplemented();
  }
  virtual void onMessageDelivered(const std::string& /*messageId*/) { unimplemented(); }
  virtual void updateContactDetails(const std::string& /*contactId*/) { unimplemented(); }
  virtual void onMessageEdited(const message::MessageDto& /*message*/) { unimplemented(); }
  virtual void scrollToMessage(const std::string& /*messageId*/) { unimplemented(); }
  virtual void onChatMemberUpdated(const std::string& /*memberId*/, chat::MemberRole /*role*/,
                                   bool /*joined*/) {
    unimplemented();
  }
  // The second half of loading. MessagesModule adds its synthetic rows and sets the admin and pin
  // rights here, and only then marks itself loaded and tells its parent.
  virtual void viewDidLoad() { unimplemented(); }
  // MessagesModule passes this straight to its controller; requestMoreMessages() below also tracks
  // progress in the view and later counts what arrived.
  virtual void loadMoreMessages() { unimplemented(); }
  virtual void toggleReaction(const std::string& /*messageId*/, std::int64_t /*emojiId*/) {
    unimplemented();
  }
  virtual void pinUnpinMessage(const std::string& /*messageId*/, bool /*pin*/) { unimplemented(); }
  virtual std::string getSectionId() { unimplemented(); }
  virtual std::string getChatId() { unimplemented(); }
  virtual chat::ChatType getChatType() { unimplemented(); }
  virtual std::string getChatColor() { unimplemented(); }
  virtual std::string getChatIcon() { unimplemented(); }
  // In MessagesModule an owner counts as an admin. The role comes from the community for a
  // community channel, and from the chat's member list otherwise.
  virtual bool amIChatAdmin() { unimplemented(); }
  // MessagesModule answers false for any chat outside a community, whatever the chat's own
  // settings are.
  virtual bool pinMessageAllowedForMembers() { unimplemented(); }
  virtual std::int64_t getNumberOfPinnedMessages() { unimplemented(); }
  virtual void deleteMessage(const std::string& /*messageId*/) { unimplemented(); }
  virtual void onMessageDeleted(const std::string& /*messageId*/) { unimplemented(); }
  // The content type travels as a plain integer, so the compiler does not check that it matches a
  // known type.
  virtual void editMessage(const std::string& /*messageId*/, std::int64_t /*contentType*/,
                           const std::string& /*updatedMsg*/) {
    unimplemented();
  }
  virtual void onHistoryCleared() { unimplemented(); }
  virtual std::string getLinkPreviewData(const std::string& /*link*/, const std::string& /*uuid*/,
                                         const std::string& /*whiteListedSites*/,
                                         const std::string& /*whiteListedImgExtensions*/,
                                         bool /*unfurlImages*/) {
    unimplemented();
  }
  virtual void onPreviewDataLoaded(const std::string& /*previewData*/,
                                   const std::string& /*uuid*/) {
    unimplemented();
  }
  virtual void requestMoreMessages() { unimplemented(); }
  virtual void fillGaps(const std::string& /*messageId*/) { unimplemented(); }
  virtual void leaveChat() { unimplemented(); }
  // Declared for the screens; no module answers it.
  virtual bool didIJoinedChat() { unimplemented(); }
  // The vector is returned by value, so adding or removing entries in it leaves the model's list
  // alone. It can include synthetic rows, such as the chat identifier, besides real messages.
  virtual std::vector<shared_models::MessageModelItemPtr> getMessages() { unimplemented(); }
  // `error` is not empty when the request failed.
  virtual void onMailserverSynced(std::int64_t /*syncedFrom*/, const std::string& /*error*/) {
    unimplemented();
  }
  virtual std::string resendChatMessage(const std::string& /*messageId*/) { unimplemented(); }
  virtual void resetNewMessagesMarker() { unimplemented(); }
  virtual void removeNewMessagesMarker() { unimplemented(); }
  virtual void resetAndScrollToNewMessagesMarker() { unimplemented(); }
  virtual void markAllMessagesRead() { unimplemented(); }
  virtual void markMessagesAsRead(const std::vector<std::string>& /*messagesIds*/) {
    unimplemented();
  }
  // Takes the community as an argument, so a caller that already holds a copy can pass it on
  // without a second fetch.
  virtual void updateCommunityDetails(const community::CommunityDto& /*community*/) {
    unimplemented();
  }
  virtual void onFirstUnseenMessageLoaded(const std::string& /*messageId*/) { unimplemented(); }
  // One of the conditions that MessagesModule weighs before it lets the view leave its loading
  // state.
  virtual bool isFirstUnseenMessageInitialized() { unimplemented(); }
  // Recomputes the loading state from scratch, so it can be called at any time and repeatedly. In
  // MessagesModule it has to follow a change to one of the flags it reads, or the view keeps
  // showing the old state.
  virtual void reevaluateViewLoadingState() { unimplemented(); }
};

}  // namespace velkor::chat_section
