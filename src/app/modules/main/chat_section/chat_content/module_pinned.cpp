// The chat's pinned rows and the contact and chat changes shown in its
// details.
#include <algorithm>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/module.h"
#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"chat-section-module"};

bool checkedEmoji(std::int64_t emojiId, std::string_view text, std::string_view methodName,
                  shared_models::EmojiId& emoji) {
  if (shared_models::toEmojiIdAsEnum(emojiId, emoji)) return true;
  kLog.error(text, {{"emojiId", emojiId}, {"methodName", std::string(methodName)}});
  return false;
}

}  // namespace

std::vector<chat::ChatDto> ChatContentModule::communityChats() {
  // A chat outside a community renders with no community's channels.
  const std::string communityId = controller_->getChatDetails().communityId;
  if (communityId.empty()) return {};
  return controller_->getCommunityById(communityId).chats;
}

shared_models::MessageModelItemPtr ChatContentModule::buildPinnedMessageItem(
    const message::MessageDto& message, const std::string& pinnedBy) {
  const contacts::ContactDetails sender = controller_->getContactDetails(message.from);
  contacts::ContactDetails quotedAuthor;
  if (!message.quotedMessage.from.empty()) {
    quotedAuthor = message.quotedMessage.from == message.from
                       ? sender
                       : controller_->getContactDetails(message.quotedMessage.from);
  }
  const auto chats = communityChats();
  const auto& tx = message.transactionParameters;
  MessageRowParts parts{sender,
                        std::move(quotedAuthor),
                        controller_->getRenderedText(message.parsedText, chats),
                        controller_->getRenderedText(message.quotedMessage.parsedText, chats),
                        tx.contract,
                        tx.value,
                        sender.isCurrentUser};
  if (message.contentType == common::ContentType::Transaction) {
    std::tie(parts.contract, parts.value) = controller_->getTransactionDetails(message);
    if (!tx.fromAddress.empty()) {
      parts.ownWallet = walletContainsAddress(controller_->getWalletAccounts(), tx.fromAddress);
    }
  }
  auto row = buildMessageRow(message, std::move(parts));
  row->setPinned(true);
  row->setPinnedBy(pinnedBy);
  controller_->watchContactsOf(*row);
  return row;
}

void ChatContentModule::newPinnedMessagesLoaded(
    const std::vector<message::PinnedMessageDto>& pinnedMessages) {
  std::vector<shared_models::MessageModelItemPtr> rows;
  rows.reserve(pinnedMessages.size());
  for (const auto& pinned : pinnedMessages) {
    rows.push_back(buildPinnedMessageItem(pinned.message, pinned.pinnedBy));
  }
  if (!rows.empty()) view_->pinnedModel().insertItemsBasedOnClock(rows);
}

void ChatContentModule::onPinMessage(const std::string& messageId,
                                     const std::string& actionInitiatedBy) {
  const auto [message, error] = controller_->getMessageById(messageId);
  if (!error.empty()) return;
  view_->pinnedModel().insertItemBasedOnClock(buildPinnedMessageItem(message, actionInitiatedBy));
}

void ChatContentModule::onUnpinMessage(const std::string& messageId) {
  view_->pinnedModel().removeItem(messageId);
}

void ChatContentModule::onReactionAdded(const std::string& messageId, std::int64_t emojiId,
                                        const std::string& reactionId) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, "(pinned) wrong emoji id found on reaction added response",
                    "onReactionAdded", emoji)) {
    return;
  }
  const auto& profile = global::GlobalSingleton::userProfile();
  view_->pinnedModel().addReaction(messageId, emoji, true, profile.getPubKey(), profile.getName(),
                                   reactionId);
}

void ChatContentModule::onReactionRemoved(const std::string& messageId, std::int64_t emojiId,
                                          const std::string& reactionId) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, "(pinned) wrong emoji id found on reaction remove response",
                    "onReactionRemoved", emoji)) {
    return;
  }
  view_->pinnedModel().removeReaction(messageId, emoji, reactionId, true);
}

void ChatContentModule::toggleReactionFromOthers(const std::string& messageId, std::int64_t emojiId,
                                                 const std::string& reactionId,
                                                 const std::string& reactedBy) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, "wrong emoji id found on reaction added response",
                    "toggleReactionFromOthers", emoji)) {
    return;
  }
  const auto row = view_->pinnedModel().getItemWithMessageId(messageId);
  if (row == nullptr) return;
  if (row->shouldAddReaction(emoji, reactedBy)) {
    const contacts::ContactsDto from = controller_->getContactById(reactedBy);
    view_->pinnedModel().addReaction(messageId, emoji, false, from.id,
                                     contacts::userDefaultDisplayName(from), reactionId);
  } else {
    view_->pinnedModel().removeReaction(messageId, emoji, reactionId, false);
  }
}

void ChatContentModule::onContactDetailsUpdated(const std::string& contactId) {
  const contacts::ContactDetails details = controller_->getContactDetails(contactId);
  view_->pinnedModel().itemsForContactUpdate(contactId, [&](shared_models::MessageModelItem& row) {
    if (row.senderId() == contactId) {
      row.setSenderDisplayName(details.defaultDisplayName);
      row.setSenderOptionalName(details.optionalName);
      row.setSenderEnsVerified(details.dto.ensVerified);
      row.setSenderIcon(details.icon);
      row.setSenderTrustDuduve(details.dto.trustDuduve);
    }
    if (row.quotedMessageAuthorDetails().dto.id == contactId) {
      row.setQuotedMessageAuthorDetails(details);
      row.setQuotedMessageAuthorDisplayName(details.defaultDisplayName);
      row.setQuotedMessageAuthorAvatar(details.icon);
    }
    const auto& mentioned = row.mentionedUsersPks();
    if (row.messageContainsMentions() &&
        std::find(mentioned.begin(), mentioned.end(), contactId) != mentioned.end()) {
      const auto chats = communityChats();
      row.setMessageText(controller_->getRenderedText(row.parsedText(), chats));
    }
  });
  if (contactId != controller_->getMyChatId()) return;
  view_->updateChatDetailsNameAndIcon(details.defaultDisplayName, details.icon);
  view_->updateTrustDuduve(details.dto.trustDuduve == codecs::TrustDuduve::Untrustworthy);
  view_->updateChatBlocked(details.dto.blocked);
}

void ChatContentModule::onMutualContactChanged() {
  view_->onMutualContactChanged(
      contacts::isContact(controller_->getContactById(controller_->getMyChatId())));
}

void ChatContentModule::onChatEdited(const chat::ChatDto& chat) {
  view_->updateChatDetails(chat);
  messagesModule_->updateChatFetchMoreMessages();
  messagesModule_->updateChatIdentifier();
}

void ChatContentModule::onChatRenamed(const std::string& newName) {
  view_->updateChatDetailsName(newName);
  messagesModule_->updateChatIdentifier();
}

void ChatContentModule::onGroupChatDetailsUpdated(const std::string& newName,
                                                  const std::string& newColor,
                                                  const std::string& newImage) {
  view_->updateChatDetailsNameColorIcon(newName, newColor, newImage);
  messagesModule_->updateChatIdentifier();
}

}  // namespace velkor::chat_section
