#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/timers/delayed_call.h"
#include "app/modules/main/chat_section/chat_content/messages/controller.h"
#include "app/modules/main/chat_section/chat_content/messages/io_interface.h"
#include "app/modules/main/chat_section/chat_content/messages/view.h"
#include "app/modules/shared_models/message_item.h"

namespace velkor::chat_section {

class ChatContentInterface;

// The message list of one chat: turns the backend's message records into
// rows, keeps them current as reactions, pins, edits, deletions, send states
// and contact changes arrive, keeps the new-messages marker and scrolls to a
// message, paging older history in as needed. Owned by the chat content
// module; GUI thread only.
class MessagesModule final : public MessagesInterface {
 public:
  static constexpr const char* kFetchMoreMessagesId = "fetch-more_messages-message-id";
  static constexpr const char* kChatIdentifierId = "chat-identifier-message-id";

  MessagesModule(ChatContentInterface& delegate, core::EventEmitter& events, std::string sectionId,
                 std::string chatId, bool belongsToCommunity,
                 contacts::ContactsService& contactService,
                 community::CommunityService& communityService, chat::ChatService& chatService,
                 message::MessageService& messageService,
                 mailservers::MailserversService& mailserversService);
  ~MessagesModule() override;

  [[nodiscard]] MessagesView& view() const { return *view_; }
  [[nodiscard]] MessagesController& controller() const { return *controller_; }
  [[nodiscard]] bool isInitialMessagesLoaded() const { return initialMessagesLoaded_; }
  void setChatDetails(const chat::ChatDto& chat);

  void dispose() noexcept override;
  void load() override;
  bool isLoaded() override { return moduleLoaded_; }
  qml::QVariant getModuleAsVariant() override { return viewVariant_; }
  void updateChatIdentifier() override;
  void updateChatFetchMoreMessages() override;
  void newMessagesLoaded(const std::vector<message::MessageDto>& messages,
                         const std::vector<message::ReactionDto>& reactions) override;
  void newPinnedMessagesLoaded(
      const std::vector<message::PinnedMessageDto>& pinnedMessages) override;
  void onReactionAdded(const std::string& messageId, std::int64_t emojiId,
                       const std::string& reactionId) override;
  void onReactionRemoved(const std::string& messageId, std::int64_t emojiId,
                         const std::string& reactionId) override;
  void toggleReactionFromOthers(const std::string& messageId, std::int64_t emojiId,
                                const std::string& reactionId,
                                const std::string& reactedBy) override;
  void onPinMessage(const std::string& messageId, const std::string& actionInitiatedBy) override;
  void onUnpinMessage(const std::string& messageId) override;
  void messagesAdded(const std::vector<message::MessageDto>& messages) override;
  void onSendingMessageSuccess(const message::MessageDto& message) override;
  void onSendingMessageError() override { view_->emitSendingMessageErrorSignal(); }
  void onEnvelopeSent(const std::vector<std::string>& messagesIds) override;
  void onEnvelopeExpired(const std::vector<std::string>& messagesIds) override;
  void onMessageDelivered(const std::string& messageId) override;
  void updateContactDetails(const std::string& contactId) override;
  void onMessageEdited(const message::MessageDto& message) override;
  void scrollToMessage(const std::string& messageId) override;
  void onChatMemberUpdated(const std::string& memberId, chat::MemberRole role,
                           bool joined) override;
  void viewDidLoad() override;
  void loadMoreMessages() override { controller_->loadMoreMessages(); }
  void toggleReaction(const std::string& messageId, std::int64_t emojiId) override;
  void pinUnpinMessage(const std::string& messageId, bool pin) override {
    controller_->pinUnpinMessage(messageId, pin);
  }
  std::string getSectionId() override { return controller_->getMySectionId(); }
  std::string getChatId() override { return controller_->getMyChatId(); }
  chat::ChatType getChatType() override { return controller_->getChatDetails().chatType; }
  std::string getChatColor() override { return controller_->getChatDetails().color; }
  std::string getChatIcon() override { return controller_->getChatDetails().icon; }
  bool amIChatAdmin() override;
  bool pinMessageAllowedForMembers() override;
  std::int64_t getNumberOfPinnedMessages() override {
    return controller_->getNumOfPinnedMessages();
  }
  void deleteMessage(const std::string& messageId) override {
    controller_->deleteMessage(messageId);
  }
  void onMessageDeleted(const std::string& messageId) override;
  void editMessage(const std::string& messageId, std::int64_t contentType,
                   const std::string& updatedMsg) override {
    controller_->editMessage(messageId, contentType, updatedMsg);
  }
  void onHistoryCleared() override;
  std::string getLinkPreviewData(const std::string& link, const std::string& uuid,
                                 const std::string& whiteListedSites,
                                 const std::string& whiteListedImgExtensions,
                                 bool unfurlImages) override {
    return controller_->getLinkPreviewData(link, uuid, whiteListedSites, whiteListedImgExtensions,
                                           unfurlImages);
  }
  void onPreviewDataLoaded(const std::string& previewData, const std::string& uuid) override {
    view_->onPreviewDataLoaded(previewData, uuid);
  }
  void requestMoreMessages() override;
  void fillGaps(const std::string& messageId) override { controller_->fillGaps(messageId); }
  void leaveChat() override { controller_->leaveChat(); }
  std::vector<shared_models::MessageModelItemPtr> getMessages() override;
  void onMailserverSynced(std::int64_t syncedFrom, const std::string& error) override;
  std::string resendChatMessage(const std::string& messageId) override {
    return controller_->resendChatMessage(messageId);
  }
  void resetNewMessagesMarker() override;
  void removeNewMessagesMarker() override;
  void resetAndScrollToNewMessagesMarker() override;
  void markAllMessagesRead() override;
  void markMessagesAsRead(const std::vector<std::string>& messagesIds) override;
  void updateCommunityDetails(const community::CommunityDto& community) override;
  void onFirstUnseenMessageLoaded(const std::string& messageId) override;
  bool isFirstUnseenMessageInitialized() override { return firstUnseen_.initialized; }
  void reevaluateViewLoadingState() override;

  // A pending search for a message ends with a scroll when the message is
  // loaded, asks for the next page when it is not, and gives up once the
  // chat has no older page left.
  void checkIfMessageLoadedAndScrollToItIfItIs();
  // A search asks again after a page that brought nothing only after a
  // pause that doubles each time, and gives up, telling the person, after
  // this many such pages in a row.
  static constexpr int kMaxEmptySearchPages = 4;
  static constexpr std::int32_t kFirstSearchRetryMs = 250;
  [[nodiscard]] bool currentUserWalletContainsAddress(const std::string& address);

 private:
  struct FirstUnseenMessageState {
    bool initialized = false;
    bool requestPending = false;
    bool scrollOnArrival = false;
  };

  [[nodiscard]] shared_models::MessageModel& model() const { return view_->model(); }
  [[nodiscard]] shared_models::MessageModelItemPtr createFetchMoreMessagesItem() const;
  [[nodiscard]] shared_models::MessageModelItemPtr createChatIdentifierItem();
  [[nodiscard]] std::vector<chat::ChatDto> communityChatsOf(const std::string& communityId) const;
  // Builds the row of one message (without its album handling).
  [[nodiscard]] shared_models::MessageModelItemPtr buildRow(
      const message::MessageDto& message, const contacts::ContactDetails& sender,
      const contacts::ContactDetails& quotedAuthor,
      const std::vector<chat::ChatDto>& communityChats);
  [[nodiscard]] contacts::ContactDetails quotedAuthorOf(const message::MessageDto& message,
                                                        const contacts::ContactDetails& sender);
  // Joins an album image to the model's or this batch's album row; true
  // when it needs no row of its own.
  [[nodiscard]] bool joinedAlbum(std::vector<shared_models::MessageModelItemPtr>& rows,
                                 const message::MessageDto& message);
  static bool updateItemsByAlbum(std::vector<shared_models::MessageModelItemPtr>& rows,
                                 const message::MessageDto& message);
  // Starts a search for the message, or turns the one under way to it.
  void searchFor(const std::string& messageId);
  void onEmptySearchPage();
  // Ends the search; scrolls to `row` unless it is -1.
  void endSearch(int row);

  ChatContentInterface& delegate_;
  std::shared_ptr<MessagesView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<MessagesController> controller_;
  bool moduleLoaded_ = false;
  bool initialMessagesLoaded_ = false;
  FirstUnseenMessageState firstUnseen_;
  // A person asked for a message since the chat last had nothing unseen: a
  // showing of the chat meanwhile, however often the chat is made active on
  // the way there or its end is read, does not move on to the marker.
  bool jumpedSinceRead_ = false;
  std::shared_ptr<core::DelayedCall> searchRetry_;
  int emptySearchPages_ = 0;
  // The clock of the oldest message listed when older ones were asked for.
  std::int64_t olderThanClock_ = 0;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
