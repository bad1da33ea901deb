/*
 * Connects one chat's message list with the app's services. Events come in through handlers that
 * init() registers and are passed to the delegate, while the delegate's requests go out to the
 * services with the chat id filled in. Several requests only start work: their outcome arrives
 * later as an event, not as a return value. Handlers on chats_ hear this chat's events, those on
 * contacts_ work with contact keys, and those on events_ are not narrowed to the chat.
 */
#include "app/modules/main/chat_section/chat_content/messages/controller.h"

#include <memory>

#include "app/core/notifications/notification_args.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/message_row.h"
#include "app/modules/main/chat_section/chat_content/pin_and_reaction_handlers.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/mailservers/service.h"
#include "app_service/service/message/message_events.h"
#include "app_service/service/message/service.h"

namespace velkor::chat_section {

// chats_ is built from the member chatId_, not from the parameter, which has already been moved
// from. This relies on chatId_ being declared before chats_ in the class.
MessagesController::MessagesController(
    MessagesInterface& delegate, core::EventEmitter& events, std::string sectionId,
    std::string chatId, bool belongsToCommunity, contacts::ContactsService& contactService,
    community::CommunityService& communityService, chat::ChatService& chatService,
    message::MessageService& messageService, mailservers::MailserversService& mailserversService)
    : delegate_(delegate),
      events_(events),
      contacts_(events),
      sectionId_(std::move(sectionId)),
      chatId_(std::move(chatId)),
      chats_(events, chatId_),
      belongsToCommunity_(belongsToCommunity),
      contactService_(contactService),
      communityService_(communityService),
      chatService_(chatService),
      messageService_(messageService),
      mailserversService_(mailserversService) {}

// The handlers call the delegate directly, so it must be ready to receive calls before this runs.
void MessagesController::init() {
  registerMessageHandlers();
  registerContactHandlers();
  registerChatHandlers();
}

void MessagesController::registerMessageHandlers() {
  // The events of one chat reach this list only when they are about its chat.
  chats_.on(message::kEventMessagesLoaded, [this](const auto& args) {
    delegate_.newMessagesLoaded(args.messages, args.reactions);
  });
  chats_.on(message::kEventPinnedMessagesLoaded,
            [this](const auto& args) { delegate_.newPinnedMessagesLoaded(args.pinnedMessages); });
  chats_.on(message::kEventNewMessageReceived,
            [this](const auto& args) { delegate_.messagesAdded(args.messages); });
  chats_.on(chat::kEventMessageSendingSuccess,
            [this](const auto& args) { delegate_.onSendingMessageSuccess(args.message); });
  chats_.on(chat::kEventMessageSendingFailed,
            [this](const auto& /*args*/) { delegate_.onSendingMessageError(); });
  // Envelope events are taken from events_ and the ids are passed on without a chat check, so the
  // delegate has to cope with ids that are not in its list.
  events_.on(message::kEventEnvelopeSent,

             [this](const auto& args) { delegate_.onEnvelopeSent(args.messagesIds); });
  events_.on(message::kEventEnvelopeExpired,

             [this](const auto& args) { delegate_.onEnvelopeExpired(args.messagesIds); });
  chats_.on(message::kEventMessageDelivered,
            [this](const auto& args) { delegate_.onMessageDelivered(args.messageId); });
  // Pins and reactions are subscribed by a helper that calls the delegate itself, which is why no
  // handlers for them appear here.
  hearPinsAndReactions(chats_, chatId_, delegate_);
  chats_.on(message::kEventMessagesMarkedAsRead, [this](const auto& args) {
    // When everything was marked, the id list is ignored and the whole chat is updated in one
    // call.
    if (args.allMessagesMarked) {
      delegate_.markAllMessagesRead();
    } else {
      delegate_.markMessagesAsRead(args.messagesIds);
    }
  });
}

void MessagesController::registerContactHandlers() {
  // Each of these events leads to the same refresh by key, whatever changed about the contact, so
  // one handler serves both loops.
  auto details = [this](const std::string& key) { delegate_.updateContactDetails(key); };
  for (const auto& event : {contacts::kEventContactNicknameChanged, contacts::kEventContactUpdated,
                            contacts::kEventContactAdded, contacts::kEventContactRemoved,
                            contacts::kEventContactBlocked}) {
    contacts_.on(event, details);
  }
  for (const auto& event : {contacts::kEventContactUntrustworthy, contacts::kEventContactTrusted,
                            contacts::kEventRemovedTrustDuduve}) {
    contacts_.on(event, details);
  }
  // These two events concern the user's own profile, so the payload is ignored. The key is read
  // when the event fires, not when the handler is registered.
  auto ownKey = [this](const core::ArgsPtr& /*payload*/) {
    delegate_.updateContactDetails(global::GlobalSingleton::userProfile().getPubKey());
  };
  events_.on(contacts::kEventLoggedInUserNameChanged, ownKey);
  events_.on(contacts::kEventLoggedInUserImageChanged, ownKey);
}

// Passes on the keys of everyone the row shows, not just its sender, so a renamed contact who is
// merely mentioned or quoted counts as well. It needs to be called for rows that should follow
// such changes.
void MessagesController::watchContactsOf(const shared_models::MessageModelItem& row) {
  contacts_.watch(contactKeysOf(row));
}

void MessagesController::registerChatHandlers() {
  chats_.on(message::kEventMessageDeleted,
            [this](const auto& args) { delegate_.onMessageDeleted(args.messageId); });
  chats_.on(message::kEventMessageEdited,
            [this](const auto& args) { delegate_.onMessageEdited(args.message); });
  chats_.on(chat::kEventChatHistoryCleared,
            [this](const auto& /*args*/) { delegate_.onHistoryCleared(); });
  // Not bound to a chat: the uuid is what lets the receiver match the preview to its request. The
  // response is handed on as JSON text.
  events_.on(message::kEventMessageLinkPreviewDataLoaded, [this](const auto& args) {
    delegate_.onPreviewDataLoaded(args.response.dump(), args.uuid);
  });
  chats_.on(chat::kEventChatMemberUpdated, [this](const auto& args) {
    delegate_.onChatMemberUpdated(args.id, args.role, args.joined);
  });
  chats_.on(mailservers::kEventMailserverSynced, [this](const auto& args) {
    delegate_.onMailserverSynced(args.syncedFrom, args.error);
  });
  events_.on(community::kEventCommunityUpdated, [this](const auto& args) {
    for (const auto& community : args.communities) {
      // The event can carry several communities, and only the one this section belongs to is
      // passed on. With sectionId_ "c1" and an update for "c1" and "c2", the delegate is called
      // once, for "c1".
      if (community.id == sectionId_) delegate_.updateCommunityDetails(community);
    }
  });
  chats_.on(message::kEventFirstUnseenMessageLoaded,
            [this](const auto& args) { delegate_.onFirstUnseenMessageLoaded(args.messageId); });
}

chat::ChatDto MessagesController::getChatDetails() const {
  return chatService_.getChatById(chatId_, true);
}

std::tuple<std::string, std::string, std::string> MessagesController::getOneToOneChatNameAndImage()
    const {
  return chatService_.getOneToOneChatNameAndImage(chatId_);
}

void MessagesController::leaveChat() { chatService_.leaveChat(chatId_); }

contacts::ContactDetails MessagesController::getContactDetails(const std::string& contactId) {
  return contactService_.getContactDetails(contactId);
}

contacts::ContactsDto MessagesController::getContactById(const std::string& contactId) {
  return contactService_.getContactById(contactId);
}

community::CommunityDto MessagesController::getCommunityById(const std::string& communityId) const {
  return communityService_.getCommunityById(communityId);
}

community::CommunityDto MessagesController::getCommunityDetails() const {
  // The personal section's id is the profile's key, no community's.
  if (!belongsToCommunity_) return {};
  return communityService_.getCommunityById(sectionId_);
}

std::string MessagesController::getRenderedText(const std::vector<message::ParsedText>& parsedText,
                                                const std::vector<chat::ChatDto>& communityChats) {
  return messageService_.getRenderedText(parsedText, communityChats);
}

std::pair<std::string, std::string> MessagesController::getTransactionDetails(
    const message::MessageDto& message) {
  return messageService_.getTransactionDetails(message);
}

std::vector<wallet_account::WalletAccountDtoPtr> MessagesController::getWalletAccounts() const {
  return messageService_.getWalletAccounts();
}

std::string MessagesController::outgoingNewsOf(const std::string& messageId) const {
  return messageService_.outgoingNewsOf(messageId);
}

// Returns before any messages are available; loaded messages reach the delegate through the
// kEventMessagesLoaded handler. The size of the request is the initial page size multiplied by
// pageFactor_.
void MessagesController::loadMoreMessages() {
  messageService_.asyncLoadMoreMessagesForChat(chatId_, message::kInitialPageSize * pageFactor_);
}

// True only when the cursor has reached its end and no page is pending. While a page is still on
// its way the answer is false even if isMostRecent() already holds, so a search does not give up
// before the last page has arrived.
bool MessagesController::isHistoryExhausted() {
  const auto cursor = messageService_.initOrGetMessageCursor(chatId_);
  return cursor->isMostRecent() && !cursor->isPending();
}

// Never true for the same cursor state as isHistoryExhausted(). If both are false, there is more
// to load and nothing under way, so another page can be requested.
bool MessagesController::isPageOnItsWay() {
  return messageService_.initOrGetMessageCursor(chatId_)->isPending();
}

// Shows a fixed text as an app notification. It goes out on the shared event emitter and not
// through the delegate.
void MessagesController::announceSearchFailed() {
  auto toast = std::make_shared<core::NotificationContentArgs>();
  toast->title = "The message could not be shown";
  toast->message = "Older messages could not be loaded. Try again later.";
  events_.emit(core::kDisplayAppNotification, toast);
}

void MessagesController::addReaction(const std::string& messageId, std::int64_t emojiId) {
  messageService_.addReaction(chatId_, messageId, emojiId);
}

void MessagesController::removeReaction(const std::string& messageId, std::int64_t emojiId,
                                        const std::string& reactionId) {
  // The service takes the reaction id first, before the chat and message ids. All three are
  // strings, so a wrong order would compile and address the wrong thing.
  messageService_.removeReaction(reactionId, chatId_, messageId, emojiId);
}

// One call serves both directions: true pins the message and false unpins it.
void MessagesController::pinUnpinMessage(const std::string& messageId, bool pin) {
  messageService_.pinUnpinMessage(chatId_, messageId, pin);
}

std::int64_t MessagesController::getNumOfPinnedMessages() const {
  return messageService_.getNumOfPinnedMessages(chatId_);
}

// The message id alone identifies the target. The delegate is not called here; it hears of a
// deletion through the kEventMessageDeleted handler.
void MessagesController::deleteMessage(const std::string& messageId) {
  messageService_.deleteMessage(messageId);
}

// As with deletion, the edited message comes back separately, through the kEventMessageEdited
// handler.
void MessagesController::editMessage(const std::string& messageId, std::int64_t contentType,
                                     const std::string& updatedMsg) {
  messageService_.editMessage(messageId, contentType, updatedMsg);
}

// The preview data itself is delivered by the link preview event, together with a uuid, so the
// caller should pass one that it can recognize again.
std::string MessagesController::getLinkPreviewData(const std::string& link, const std::string& uuid,
                                                   const std::string& whiteListedSites,
                                                   const std::string& whiteListedImgExtensions,
                                                   bool unfurlImages) {
  return messageService_.asyncGetLinkPreviewData(link, uuid, whiteListedSites,
                                                 whiteListedImgExtensions, unfurlImages);
}

std::string MessagesController::resendChatMessage(const std::string& messageId) {
  return messageService_.resendChatMessage(messageId);
}

// Returns nothing despite its name; the id arrives through the kEventFirstUnseenMessageLoaded
// handler.
void MessagesController::getAsyncFirstUnseenMessageId() {
  messageService_.getAsyncFirstUnseenMessageId(chatId_);
}

// Differs from loadMoreMessages() in its source: this asks the mailserver service, while the other
// asks the message service.
void MessagesController::requestMoreMessages() { mailserversService_.requestMoreMessages(chatId_); }

void MessagesController::fillGaps(const std::string& messageId) {
  mailserversService_.fillGaps(chatId_, messageId);
}

}  // namespace velkor::chat_section
