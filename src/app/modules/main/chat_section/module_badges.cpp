// Unread badges of rows, chats, categories and the section, message
// notifications and the small per-chat reading operations.
#include "app/core/notifications/notification_type.h"
#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/global/utils.h"
#include "app/modules/main/chat_section/module.h"
#include "logging/logger.h"
#include "qml_bridge/text/text_start.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"chat-section-module"};

// What a notification shows for a picture without words.
constexpr std::string_view kPictureText = "\U0001F5BC\U0000FE0F";

}  // namespace

void ChatSectionModule::updateBadgeNotifications(const chat::ChatDto& chat, bool hasUnreadMessages,
                                                 std::int64_t unviewedMentionsCount) {
  // Before the list is built there are no rows to mark, but countSectionBadge below still runs, so
  // a section that was never opened can show its badge.
  if (chatsLoaded_) {
    // The record's count is used only for an unread chat. When a chat is marked read, a record
    // that still says 7 gives 0 here.
    chatsModel().updateNotificationsForItemById(chat.id, hasUnreadMessages, unviewedMentionsCount,
                                                hasUnreadMessages ? chat.unviewedMessagesCount : 0);
    if (ChatContentModule* module = chatContentModule(chat.id); module != nullptr) {
      module->onNotificationsUpdated(hasUnreadMessages, unviewedMentionsCount);
    }
    // Inside a held change the category is only noted down, as its chats may change again before
    // the end.
    if (!chat.categoryId.empty() && holdingChanges()) {
      held_.categories.insert(chat.categoryId);
    } else if (!chat.categoryId.empty()) {
      // Asks about the whole category, because another of its chats may still be unread when this
      // one has been read.
      chatsModel().setCategoryHasUnreadMessages(
          chat.categoryId,
          controller_->chatsWithCategoryHaveUnreadMessages(chat.communityId, chat.categoryId));
    }
  }
  countSectionBadge();
}

void ChatSectionModule::countSectionBadge() {
  // Repeated calls during held changes only set the flag again, which saves a count over the
  // section for each chat.
  if (holdingChanges()) {
    held_.sectionBadge = true;
  } else {
    updateParentBadgeNotifications();
  }
}

void ChatSectionModule::updateParentBadgeNotifications() {
  const auto [messages, mentions] =
      controller_->sectionUnreadMessagesAndMentionsCount(controller_->getMySectionId());
  // Messages are reduced to yes or no, while mentions go up as a number: 12 messages with 2
  // mentions are reported as true and 2.
  delegate_.onNotificationsUpdated(controller_->getMySectionId(), messages > 0, mentions);
}

void ChatSectionModule::onMarkAllMessagesRead(const chat::ChatDto& chat) {
  updateBadgeNotifications(chat, false, 0);
}

void ChatSectionModule::onNewMessagesReceived(const std::string& sectionId,
                                              const std::string& chatId, chat::ChatType chatType,
                                              std::int64_t lastMessageTimestamp,
                                              std::int64_t /*unviewedMessagesCount*/,
                                              std::int64_t /*unviewedMentionsCount*/,
                                              const message::MessageDto& message) {
  // Comes before the returns below, so the user's own messages and those in muted chats still
  // update the row's time.
  updateLastMessageTimestamp(chatId, lastMessageTimestamp);
  const std::string me = myPubKey();
  if (message.from == me) return;
  const chat::ChatDto chat = controller_->getChatDetails(chatId);
  // A muted chat neither marks its category as unread nor shows a notification.
  if (chat.muted) return;
  // A new message can only turn the mark on, so the other chats of the category need not be asked,
  // unlike in updateBadgeNotifications.
  if (!chat.categoryId.empty()) chatsModel().setCategoryHasUnreadMessages(chat.categoryId, true);

  core::NotificationType type = core::NotificationType::NewMessage;
  // The personal mention is tested first and wins: a message that names both the user and everyone
  // counts as personal.
  if (message::isPersonalMention(message, me)) {
    type = core::NotificationType::NewMessageWithPersonalMention;
  } else if (message::isGlobalMention(message)) {
    type = core::NotificationType::NewMessageWithGlobalMention;
  }
  const contacts::ContactDetails sender = controller_->getContactDetails(message.from);
  // The rendering gets the community's chats along with the text. A chat outside a community gives
  // an empty list and does not ask for a community.
  const std::vector<chat::ChatDto> communityChats =
      chat.communityId.empty() ? std::vector<chat::ChatDto>{}
                               : controller_->getCommunityById(chat.communityId).chats;
  // A group's change reads as the chat list says it: names without "@".
  std::string text = message.contentType == common::ContentType::SystemMessageGroup
                         ? lastMessageLineOf({message.id, message.from, message.contentType,
                                              message.timestamp, message.text, message.parsedText})
                               .text
                         : global::GlobalSingleton::utils().plainText(
                               controller_->getRenderedText(message.parsedText, communityChats));
  // A sticker is always replaced by the picture sign, an image only when it came without words; an
  // image with a caption keeps the caption.
  if (message.contentType == common::ContentType::Sticker ||
      (message.contentType == common::ContentType::Image && text.empty())) {
    text = std::string(kPictureText);
  }
  // The title starts with the sender and gains the place. A sender Ann gives "Ann (Team)" in a
  // group, "Ann (#general)" in a channel and "Ann (#general, Info)" when the channel lies in a
  // category Info. A one-to-one chat adds nothing.
  std::string title = sender.defaultDisplayName;
  if (chat.chatType == chat::ChatType::PrivateGroupChat) {
    title += " (" + chat.name + ")";
  } else if (chat.chatType == chat::ChatType::CommunityChat) {
    if (chat.categoryId.empty()) {
      title += " (#" + chat.name + ")";
    } else {
      const chat::Category category =
          controller_->getCommunityCategoryDetails(chat.communityId, chat.categoryId);
      title += " (#" + chat.name + ", " + category.name + ")";
    }
  }
  const std::string& mySectionId = controller_->getMySectionId();
  // Needs both the message to belong to this section and this section to be the one on screen.
  const bool isSectionActive =
      sectionId == mySectionId && mySectionId == delegate_.getActiveSectionId();
  // Each section has an active chat of its own, also while another section is shown. That is why
  // this is passed on beside isSectionActive and does not by itself mean that the user sees the
  // chat.
  const bool isChatActive = controller_->getActiveChatId() == chatId;
  // Cut before the request is made: the toast, the activity centre and the
  // desktop all take it from here.
  global::GlobalSingleton::globalEvents().showMessageNotification(
      text::textStart(title, text::kMostTitleLetters),
      text::textStart(text, text::kMostLineLetters), sectionId, controller_->isCommunity(),
      isSectionActive, chatId, isChatActive, message.id, static_cast<int>(type),
      chatType == chat::ChatType::OneToOne, chatType == chat::ChatType::PrivateGroupChat);
}

void ChatSectionModule::updateLastMessageTimestamp(const std::string& chatId,
                                                   std::int64_t lastMessageTimestamp) {
  // Changes the time on the row and nothing else; the badges and the section's count are left as
  // they are.
  chatsModel().updateLastMessageTimestampOnItemById(chatId, lastMessageTimestamp);
}

void ChatSectionModule::markAllMessagesRead(const std::string& chatId) {
  controller_->markAllMessagesRead(chatId);
}

void ChatSectionModule::clearChatHistory(const std::string& chatId) {
  controller_->clearChatHistory(chatId);
}

void ChatSectionModule::downloadMessages(const std::string& chatId, const std::string& filePath) {
  // A chat without a module cannot write its messages out, so the request ends in the log entry
  // below.
  if (ChatContentModule* module = chatContentModule(chatId); module != nullptr) {
    module->downloadMessages(filePath);
    return;
  }
  kLog.error("unexisting chat key: ", {{"chatId", chatId}, {"methodName", "downloadMessages"}});
}

void ChatSectionModule::setLoadingHistoryMessagesInProgress(bool isLoading) {
  // Goes straight to the view, as the module keeps no copy of this state.
  view_->setLoadingHistoryMessagesInProgress(isLoading);
}

}  // namespace velkor::chat_section
