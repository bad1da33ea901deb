// Keeping loaded rows current: reactions, pins, edits, deletions, send
// states, contact changes, read marks, the new-messages marker and scrolling.
#include <algorithm>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/messages/module.h"
#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"messages-module"};

bool checkedEmoji(std::int64_t emojiId, std::string_view text, std::string_view methodName,
                  shared_models::EmojiId& emoji) {
  if (shared_models::toEmojiIdAsEnum(emojiId, emoji)) return true;
  kLog.error(text, {{"emojiId", emojiId}, {"methodName", std::string(methodName)}});
  return false;
}

constexpr std::string_view kWrongOnAdd = "wrong emoji id found on reaction added response";
constexpr std::string_view kWrongOnRemove = "wrong emoji id found on reaction remove response";

}  // namespace

void MessagesModule::toggleReaction(const std::string& messageId, std::int64_t emojiId) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, kWrongOnAdd, "toggleReaction", emoji)) return;
  const auto row = model().getItemWithMessageId(messageId);
  if (row == nullptr) return;
  const std::string me = global::GlobalSingleton::userProfile().getPubKey();
  if (row->shouldAddReaction(emoji, me)) {
    controller_->addReaction(messageId, emojiId);
  } else {
    controller_->removeReaction(messageId, emojiId, row->getReactionId(emoji, me));
  }
}

void MessagesModule::onReactionAdded(const std::string& messageId, std::int64_t emojiId,
                                     const std::string& reactionId) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, kWrongOnAdd, "onReactionAdded", emoji)) return;
  const auto& profile = global::GlobalSingleton::userProfile();
  model().addReaction(messageId, emoji, true, profile.getPubKey(), profile.getName(), reactionId);
}

void MessagesModule::onReactionRemoved(const std::string& messageId, std::int64_t emojiId,
                                       const std::string& reactionId) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, kWrongOnRemove, "onReactionRemoved", emoji)) return;
  model().removeReaction(messageId, emoji, reactionId, true);
}

void MessagesModule::toggleReactionFromOthers(const std::string& messageId, std::int64_t emojiId,
                                              const std::string& reactionId,
                                              const std::string& reactedBy) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, kWrongOnAdd, "toggleReactionFromOthers", emoji)) return;
  const auto row = model().getItemWithMessageId(messageId);
  if (row == nullptr) {
    kLog.info("message with this id is not loaded yet ",
              {{"msgId", messageId}, {"methodName", "toggleReactionFromOthers"}});
    return;
  }
  if (row->shouldAddReaction(emoji, reactedBy)) {
    const contacts::ContactsDto from = controller_->getContactById(reactedBy);
    model().addReaction(messageId, emoji, false, from.id, contacts::userDefaultDisplayName(from),
                        reactionId);
  } else {
    model().removeReaction(messageId, emoji, reactionId, false);
  }
}

void MessagesModule::onPinMessage(const std::string& messageId,
                                  const std::string& actionInitiatedBy) {
  controller_->watchContact(actionInitiatedBy);
  model().pinUnpinMessage(messageId, true, actionInitiatedBy);
}

void MessagesModule::onUnpinMessage(const std::string& messageId) {
  model().pinUnpinMessage(messageId, false, "");
}

void MessagesModule::newPinnedMessagesLoaded(
    const std::vector<message::PinnedMessageDto>& pinnedMessages) {
  for (const auto& pinned : pinnedMessages) onPinMessage(pinned.message.id, pinned.pinnedBy);
}

void MessagesModule::onMessageEdited(const message::MessageDto& message) {
  if (model().findIndexForMessageId(message.id) == -1) return;
  const auto chats = communityChatsOf(controller_->getChatDetails().communityId);
  model().updateEditedMsg(message.id, controller_->getRenderedText(message.parsedText, chats),
                          message.text, message.parsedText, message.contentType, message.mentioned,
                          message::containsContactMentions(message), message.links,
                          message::mentionedUsersPks(message));
  // An edit may mention somebody new.
  if (const auto row = model().getItemWithMessageId(message.id); row != nullptr) {
    controller_->watchContactsOf(*row);
  }
}

void MessagesModule::onMessageDeleted(const std::string& messageId) {
  model().removeItem(messageId);
}

void MessagesModule::onHistoryCleared() {
  model().clear();
  controller_->forgetContacts();
}

void MessagesModule::onSendingMessageSuccess(const message::MessageDto& message) {
  messagesAdded({message});
  view_->emitSendingMessageSuccessSignal();
  removeNewMessagesMarker();
}

void MessagesModule::onEnvelopeSent(const std::vector<std::string>& messagesIds) {
  for (const auto& id : messagesIds) model().itemSent(id);
}

void MessagesModule::onEnvelopeExpired(const std::vector<std::string>& messagesIds) {
  for (const auto& id : messagesIds) model().itemExpired(id);
}

void MessagesModule::onMessageDelivered(const std::string& messageId) {
  model().itemDelivered(messageId);
}

void MessagesModule::updateContactDetails(const std::string& contactId) {
  const contacts::ContactDetails details = controller_->getContactDetails(contactId);
  model().itemsForContactUpdate(contactId, [&](shared_models::MessageModelItem& row) {
    if (row.senderId() == contactId) {
      row.setSenderDisplayName(details.defaultDisplayName);
      row.setSenderOptionalName(details.optionalName);
      row.setSenderIcon(details.icon);
      row.setSenderColorHash(details.colorHash);
      row.setSenderIsAdded(details.dto.added);
      row.setSenderTrustDuduve(details.dto.trustDuduve);
      row.setSenderEnsVerified(details.dto.ensVerified);
    }
    if (row.quotedMessageAuthorDetails().dto.id == contactId) {
      row.setQuotedMessageAuthorDetails(details);
      row.setQuotedMessageAuthorDisplayName(details.defaultDisplayName);
      row.setQuotedMessageAuthorAvatar(details.icon);
    }
    const auto& mentioned = row.mentionedUsersPks();
    if (row.messageContainsMentions() &&
        std::find(mentioned.begin(), mentioned.end(), contactId) != mentioned.end()) {
      const auto chats = communityChatsOf(controller_->getChatDetails().communityId);
      row.setMessageText(controller_->getRenderedText(row.parsedText(), chats));
    }
  });
}

void MessagesModule::onChatMemberUpdated(const std::string& memberId, chat::MemberRole /*role*/,
                                         bool /*joined*/) {
  if (controller_->getChatDetails().chatType != chat::ChatType::PrivateGroupChat) return;
  if (memberId != global::GlobalSingleton::userProfile().getPubKey()) return;
  model().refreshItemWithId(kChatIdentifierId);
}

void MessagesModule::markAllMessagesRead() { model().markAllAsSeen(); }

void MessagesModule::markMessagesAsRead(const std::vector<std::string>& messagesIds) {
  model().markAsSeen(messagesIds);
}

void MessagesModule::resetNewMessagesMarker() {
  firstUnseen_.requestPending = true;
  firstUnseen_.scrollOnArrival = false;
  controller_->getAsyncFirstUnseenMessageId();
}

void MessagesModule::resetAndScrollToNewMessagesMarker() {
  firstUnseen_.requestPending = true;
  // A notification's jump may come before the chat is shown: the showing
  // places the marker but leaves the list at the message asked for.
  firstUnseen_.scrollOnArrival = !jumpedSinceRead_;
  controller_->getAsyncFirstUnseenMessageId();
}

void MessagesModule::removeNewMessagesMarker() {
  model().setFirstUnseenMessageId("");
  model().resetNewMessagesMarker();
}

void MessagesModule::onFirstUnseenMessageLoaded(const std::string& messageId) {
  model().setFirstUnseenMessageId(messageId);
  model().resetNewMessagesMarker();
  // Nothing unseen: the chat has been read since the jump.
  if (messageId.empty()) jumpedSinceRead_ = false;
  // A message a person asked for that the list has not shown yet wins over
  // the marker: landing on the marker would take them away from it.
  if (firstUnseen_.scrollOnArrival && !messageId.empty() && !view_->holdsAskedJumpTarget()) {
    view_->holdJumpTarget(messageId, false);
    searchFor(messageId);
  }
  firstUnseen_.initialized = true;
  firstUnseen_.requestPending = false;
  reevaluateViewLoadingState();
}

void MessagesModule::scrollToMessage(const std::string& messageId) {
  if (messageId.empty()) return;
  // The message asked for wins over the new-messages marker, whether its
  // answer is still on its way or its search is under way, and the last
  // message asked for over an earlier one still searched for. The view
  // holds it until the list shows it, however late the list is made.
  firstUnseen_.scrollOnArrival = false;
  jumpedSinceRead_ = true;
  view_->holdJumpTarget(messageId, true);
  searchFor(messageId);
}

void MessagesModule::searchFor(const std::string& messageId) {
  const bool underWay = view_->getMessageSearchOngoing();
  controller_->setSearchedMessageId(messageId);
  if (!underWay) {
    emptySearchPages_ = 0;
    view_->setMessageSearchOngoing(true);
  }
  // A page on its way, or a pause before asking again, carries a search
  // under way on, unless the message is loaded already.
  const bool carriedOn = underWay && (controller_->isPageOnItsWay() ||
                                      (searchRetry_ != nullptr && searchRetry_->isPending()));
  if (!carriedOn || model().findIndexForMessageId(messageId) != -1)
    checkIfMessageLoadedAndScrollToItIfItIs();
  reevaluateViewLoadingState();
}

void MessagesModule::checkIfMessageLoadedAndScrollToItIfItIs() {
  const std::string searched = controller_->getSearchedMessageId();
  if (searched.empty()) return;
  const int row = model().findIndexForMessageId(searched);
  // Without an older page the message is nowhere: the search ends rather
  // than leaving the list waiting for good.
  if (row != -1 || controller_->isHistoryExhausted()) {
    endSearch(row);
    return;
  }
  controller_->increaseLoadingMessagesPerPageFactor();
  controller_->loadMoreMessages();
}

void MessagesModule::onEmptySearchPage() {
  if (controller_->getSearchedMessageId().empty()) return;
  if (searchRetry_ != nullptr && searchRetry_->isPending()) return;
  // The page on its way carries the search on.
  if (controller_->isPageOnItsWay()) return;
  if (controller_->isHistoryExhausted()) {
    checkIfMessageLoadedAndScrollToItIfItIs();
    return;
  }
  // A page that failed (the database closed, say) would fail again at
  // once: pause before asking, and stop when it keeps failing.
  if (++emptySearchPages_ >= kMaxEmptySearchPages) {
    endSearch(-1);
    controller_->announceSearchFailed();
    return;
  }
  // Made on first need: most chats never search.
  if (searchRetry_ == nullptr)
    searchRetry_ = core::DelayedCall::create([this] { checkIfMessageLoadedAndScrollToItIfItIs(); });
  searchRetry_->start(kFirstSearchRetryMs << (emptySearchPages_ - 1));
}

void MessagesModule::endSearch(int row) {
  if (searchRetry_ != nullptr) searchRetry_->stop();
  emptySearchPages_ = 0;
  const std::string searched = controller_->getSearchedMessageId();
  controller_->clearSearchedMessageId();
  controller_->resetLoadingMessagesPerPageFactor();
  if (row != -1) {
    view_->emitScrollToMessageSignal(row);
  } else if (view_->jumpTargetId() == searched) {
    // Only a message a person asked for is worth words when it is nowhere.
    if (view_->holdsAskedJumpTarget()) {
      view_->setJumpTargetMissing();
    } else {
      view_->forgetJumpTarget();
    }
  }
  view_->setMessageSearchOngoing(false);
  reevaluateViewLoadingState();
}

}  // namespace velkor::chat_section
