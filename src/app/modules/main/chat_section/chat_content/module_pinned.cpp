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

// `emoji` may be used only when this returns true. On an unknown id it logs the handler's name
// with the id, and the callers return without touching any row.
bool checkedEmoji(std::int64_t emojiId, std::string_view text, std::string_view methodName,
                  shared_models::EmojiId& emoji) {
  if (shared_models::toEmojiIdAsEnum(emojiId, emoji)) return true;
  kLog.error(text, {{"emojiId", emojiId}, {"methodName", std::string(methodName)}});
  return false;
}

}  // namespace

std::vector<chat::ChatDto> ChatContentModule::communityChats() {
  // A chat outside a community renders with no community's channels.
  const std::string communityId = controller().getChatDetails().communityId;
  if (communityId.empty()) return {};
  return controller().getCommunityById(communityId).chats;
}

shared_models::MessageModelItemPtr ChatContentModule::buildPinnedMessageItem(
    const message::MessageDto& message, const std::string& pinnedBy) {
  const contacts::ContactDetails sender = controller().getContactDetails(message.from);
  contacts::ContactDetails quotedAuthor;
  // An empty author id means the message quotes nothing, and quotedAuthor stays default. Someone
  // quoting their own message has the same id in both places, so the details already read are
  // reused instead of looked up again.
  if (!message.quotedMessage.from.empty()) {
    quotedAuthor = message.quotedMessage.from == message.from
                       ? sender
                       : controller().getContactDetails(message.quotedMessage.from);
  }
  // Fetched once for both renderings below, since communityChats() returns the channels by value.
  const auto chats = communityChats();
  const auto& tx = message.transactionParameters;
  MessageRowParts parts{sender,
                        std::move(quotedAuthor),
                        controller().getRenderedText(message.parsedText, chats),
                        controller().getRenderedText(message.quotedMessage.parsedText, chats),
                        tx.contract,
                        tx.value,
                        sender.isCurrentUser};
  // Only a transaction has its contract and value replaced by what the controller works out. With
  // no fromAddress there is nothing to look for among the wallet accounts, and ownWallet keeps its
  // initial value.
  if (message.contentType == common::ContentType::Transaction) {
    std::tie(parts.contract, parts.value) = controller().getTransactionDetails(message);
    if (!tx.fromAddress.empty()) {
      parts.ownWallet = walletContainsAddress(controller().getWalletAccounts(), tx.fromAddress);
    }
  }
  auto row = buildMessageRow(message, std::move(parts));
  row->setPinned(true);
  row->setPinnedBy(pinnedBy);
  controller().watchContactsOf(*row);
  return row;
}

void ChatContentModule::newPinnedMessagesLoaded(
    const std::vector<message::PinnedMessageDto>& pinnedMessages) {
  // All rows are built before the model is touched, so they go in with a single insert. An empty
  // list never reaches view(), and so does not by itself cause an unbuilt chat to be built.
  std::vector<shared_models::MessageModelItemPtr> rows;
  rows.reserve(pinnedMessages.size());
  for (const auto& pinned : pinnedMessages) {
    rows.push_back(buildPinnedMessageItem(pinned.message, pinned.pinnedBy));
  }
  if (!rows.empty()) view().pinnedModel().insertItemsBasedOnClock(rows);
}

void ChatContentModule::onPinMessage(const std::string& messageId,
                                     const std::string& actionInitiatedBy) {
  const auto [message, error] = controller().getMessageById(messageId);
  // A message that cannot be read gives no row, and the pin is dropped without a change to the
  // list.
  if (!error.empty()) return;
  view().pinnedModel().insertItemBasedOnClock(buildPinnedMessageItem(message, actionInitiatedBy));
}

void ChatContentModule::onUnpinMessage(const std::string& messageId) {
  view().pinnedModel().removeItem(messageId);
}

void ChatContentModule::onReactionAdded(const std::string& messageId, std::int64_t emojiId,
                                        const std::string& reactionId) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, "(pinned) wrong emoji id found on reaction added response",
                    "onReactionAdded", emoji)) {
    return;
  }
  const auto& profile = global::GlobalSingleton::userProfile();
  // `true` goes with the user's own key and name; toggleReactionFromOthers() passes false with
  // those of the contact who reacted.
  view().pinnedModel().addReaction(messageId, emoji, true, profile.getPubKey(), profile.getName(),
                                   reactionId);
}

void ChatContentModule::onReactionRemoved(const std::string& messageId, std::int64_t emojiId,
                                          const std::string& reactionId) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, "(pinned) wrong emoji id found on reaction remove response",
                    "onReactionRemoved", emoji)) {
    return;
  }
  view().pinnedModel().removeReaction(messageId, emoji, reactionId, true);
}

void ChatContentModule::toggleReactionFromOthers(const std::string& messageId, std::int64_t emojiId,
                                                 const std::string& reactionId,
                                                 const std::string& reactedBy) {
  shared_models::EmojiId emoji{};
  if (!checkedEmoji(emojiId, "wrong emoji id found on reaction added response",
                    "toggleReactionFromOthers", emoji)) {
    return;
  }
  // The row is needed before anything else, because it decides below whether to add or remove. A
  // reaction to a message that is not among the pinned rows ends here.
  const auto row = view().pinnedModel().getItemWithMessageId(messageId);
  if (row == nullptr) return;
  // The arguments do not say whether the reaction was given or withdrawn, so the row is asked, for
  // this emoji and this person. The contact is looked up only when adding, as removal needs just
  // the reaction id.
  if (row->shouldAddReaction(emoji, reactedBy)) {
    const contacts::ContactsDto from = controller().getContactById(reactedBy);
    view().pinnedModel().addReaction(messageId, emoji, false, from.id,
                                     contacts::userDefaultDisplayName(from), reactionId);
  } else {
    view().pinnedModel().removeReaction(messageId, emoji, reactionId, false);
  }
}

void ChatContentModule::onContactDetailsUpdated(const std::string& contactId) {
  const contacts::ContactDetails details = controller().getContactDetails(contactId);
  // The callback captures `details` by reference, so it must not be kept beyond this call.
  view().pinnedModel().itemsForContactUpdate(contactId, [&](shared_models::MessageModelItem& row) {
    // The three checks are independent because one row can match several. A contact who quotes
    // their own message, for instance, has both the sender and the quoted author refreshed in the
    // same row.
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
    // Text that mentions the contact is rendered again from parsedText, not patched, so the
    // mention follows the new details. The channels are fetched inside the check, which spares
    // rows without such a mention the lookup.
    const auto& mentioned = row.mentionedUsersPks();
    if (row.messageContainsMentions() &&
        std::find(mentioned.begin(), mentioned.end(), contactId) != mentioned.end()) {
      const auto chats = communityChats();
      row.setMessageText(controller().getRenderedText(row.parsedText(), chats));
    }
  });
  // A one-to-one chat has its partner's contact id as its chat id, so only that partner's update
  // goes on to the chat's own name, icon, trust and blocked state. In a group, a member's update
  // stops here with the rows refreshed.
  if (contactId != controller().getMyChatId()) return;
  view().updateChatDetailsNameAndIcon(details.defaultDisplayName, details.icon);
  view().updateTrustDuduve(details.dto.trustDuduve == codecs::TrustDuduve::Untrustworthy);
  view().updateChatBlocked(details.dto.blocked);
}

void ChatContentModule::onMutualContactChanged() {
  // The call names no contact, so the partner is read afresh, again using the chat id as the
  // contact id.
  view().onMutualContactChanged(
      contacts::isContact(controller().getContactById(controller().getMyChatId())));
}

void ChatContentModule::onChatEdited(const chat::ChatDto& chat) {
  // view() builds the chat when necessary, so the edit lands in a live view and details_ need not
  // carry it. onNotificationsUpdated() differs: it stores the badge and leaves an unbuilt chat
  // unbuilt.
  view().updateChatDetails(chat);
  // Refreshed only for a full edit; the rename and group handlers below update just the identifier
  // in the message list.
  messagesModule().updateChatFetchMoreMessages();
  messagesModule().updateChatIdentifier();
}

void ChatContentModule::onChatRenamed(const std::string& newName) {
  view().updateChatDetailsName(newName);
  messagesModule().updateChatIdentifier();
}

void ChatContentModule::onGroupChatDetailsUpdated(const std::string& newName,
                                                  const std::string& newColor,
                                                  const std::string& newImage) {
  // The view takes the new name, color and image before the message list is told to update its
  // chat identifier, the same order as in the two handlers above.
  view().updateChatDetailsNameColorIcon(newName, newColor, newImage);
  messagesModule().updateChatIdentifier();
}

}  // namespace velkor::chat_section
