// Turning pages and new messages into rows.
#include <algorithm>
#include <tuple>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/message_row.h"
#include "app/modules/main/chat_section/chat_content/messages/module.h"
#include "codecs/message/outgoing_state.h"
#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

using shared_models::MessageModelItemPtr;

const logging::Logger kLog{"messages-module"};

// An image without an album id is no album member and gets a row of its own like other messages.
bool isAlbumImage(const message::MessageDto& message) {
  return message.contentType == common::ContentType::Image && !message.albumId.empty();
}

}  // namespace

// An empty id stands for a chat outside a community and gives an empty list without asking the
// controller. Edits and contact changes render through this too, so a text rendered again sees the
// community's chats as they are then.
std::vector<chat::ChatDto> MessagesModule::communityChatsOf(const std::string& communityId) const {
  if (communityId.empty()) return {};
  return controller_->getCommunityById(communityId).chats;
}

bool MessagesModule::currentUserWalletContainsAddress(const std::string& address) {
  return walletContainsAddress(controller_->getWalletAccounts(), address);
}

// Without a quote the details stay empty. Someone quoting their own message has the sender's
// details reused, which saves a second lookup; another author is looked up.
contacts::ContactDetails MessagesModule::quotedAuthorOf(const message::MessageDto& message,
                                                        const contacts::ContactDetails& sender) {
  const std::string& quotedFrom = message.quotedMessage.from;
  if (quotedFrom.empty()) return {};
  if (quotedFrom == message.from) return sender;
  return controller_->getContactDetails(quotedFrom);
}

// Loaded pages and newly added messages both get their rows here, so a rule for one message's row
// belongs here rather than in either caller.
MessageModelItemPtr MessagesModule::buildRow(const message::MessageDto& message,
                                             const contacts::ContactDetails& sender,
                                             const contacts::ContactDetails& quotedAuthor,
                                             const std::vector<chat::ChatDto>& communityChats) {
  const auto& tx = message.transactionParameters;
  // The values are matched to the fields by position, so their order must follow the struct. The
  // last one is only a first answer to whether the row is ours: the two checks below may change
  // it.
  MessageRowParts parts{
      sender,
      quotedAuthor,
      controller_->getRenderedText(message.parsedText, communityChats),
      controller_->getRenderedText(message.quotedMessage.parsedText, communityChats),
      tx.contract,
      tx.value,
      sender.isCurrentUser};
  // For a transaction the controller supplies contract and value, and ownership goes by the
  // sending address instead of the message's sender. With no such address the sender's answer
  // stands.
  if (message.contentType == common::ContentType::Transaction) {
    std::tie(parts.contract, parts.value) = controller_->getTransactionDetails(message);
    if (!tx.fromAddress.empty()) parts.ownWallet = currentUserWalletContainsAddress(tx.fromAddress);
  }
  // An imported message is stored as ours but is its Discord author's.
  if (message.contentType == common::ContentType::DiscordMessage) parts.ownWallet = false;
  MessageModelItemPtr row = buildMessageRow(message, std::move(parts));
  // The copy may be older than a receipt that came while it was on its way.
  if (const std::string news = controller_->outgoingNewsOf(message.id);
      message::outgoingStateMovesTo(row->outgoingDuduve(), news)) {
    // A state that came in earlier replaces the row's own only when the check allows that move, so
    // a row is not set back by older news.
    row->setOutgoingDuduve(news);
  }
  // Sender, quoted author and mentions are written into the row, so later contact changes have to
  // be applied to it by `updateContactDetails`.
  controller_->watchContactsOf(*row);
  return row;
}

// Looks only through the rows of the current batch, which the model does not hold yet. False tells
// the caller that the image needs a row, and later images of the album can then join that one.
bool MessagesModule::updateItemsByAlbum(std::vector<MessageModelItemPtr>& rows,
                                        const message::MessageDto& message) {
  for (const auto& row : rows) {
    if (row->albumId() != message.albumId) continue;
    (void)row->addAlbumMember(message.id, message.image, message.clock);
    return true;
  }
  return false;
}

// Tries the loaded rows first, then the batch. Say three images of one new album come in one page:
// the first matches nothing and gets a row, the other two join that row, and the list gains one
// row instead of three.
bool MessagesModule::joinedAlbum(std::vector<MessageModelItemPtr>& rows,
                                 const message::MessageDto& message) {
  if (!isAlbumImage(message)) return false;
  if (model().updateAlbumIfExists(message.albumId, message.image, message.id, message.clock))
    return true;
  return updateItemsByAlbum(rows, message);
}

void MessagesModule::newMessagesLoaded(const std::vector<message::MessageDto>& messages,
                                       const std::vector<message::ReactionDto>& reactions) {
  if (!messages.empty()) {
    const std::string me = global::GlobalSingleton::userProfile().getPubKey();
    std::vector<MessageModelItemPtr> rows;
    // The two extra places are for the fetch-more row and the chat identifier row.
    rows.reserve(messages.size() + 2);
    for (const auto& message : messages) {
      if (message.deleted || message.deletedForMe) continue;
      const contacts::ContactDetails sender = controller_->getContactDetails(message.from);
      const contacts::ContactDetails quotedAuthor = quotedAuthorOf(message, sender);
      const std::vector<chat::ChatDto> communityChats =
          communityChatsOf(controller_->getChatDetails().communityId);
      if (joinedAlbum(rows, message)) continue;
      MessageModelItemPtr row = buildRow(message, sender, quotedAuthor, communityChats);
      // The page's reactions come as one flat list, so it is scanned for each row: 20 rows and 30
      // reactions make 600 comparisons.
      for (const auto& reaction : reactions) {
        if (reaction.messageId != message.id) continue;
        shared_models::EmojiId emoji{};
        // An unknown emoji costs only this reaction; the row and its other reactions stay.
        if (!shared_models::toEmojiIdAsEnum(reaction.emojiId, emoji)) {
          kLog.error("wrong emoji id found when loading messages",
                     {{"methodName", "newMessagesLoaded"}});
          continue;
        }
        const contacts::ContactsDto from = controller_->getContactById(reaction.from);
        row->addReaction(emoji, from.id == me, from.id, contacts::userDefaultDisplayName(from),
                         reaction.id);
      }
      if (message.editedAt != 0) row->setIsEdited(true);
      if (message.contentType == common::ContentType::Gap) {
        row->setGapFrom(message.gapParameters.from);
        row->setGapTo(message.gapParameters.to);
      }
      rows.push_back(std::move(row));
    }
    if (chat::hasMoreMessagesToRequest(controller_->getChatDetails())) {
      rows.push_back(createFetchMoreMessagesItem());
    }
    rows.push_back(createChatIdentifierItem());
    // Both special rows may be left from an earlier page. They go before the new ones are
    // inserted, or the list would hold two of each. When nothing more can be requested, the
    // fetch-more row goes without a successor.
    model().removeItem(kFetchMoreMessagesId);
    model().removeItem(kChatIdentifierId);
    model().insertItemsBasedOnClock(rows);
    // Comes after the insert, since the first unseen message may be among the rows just added.
    model().resetNewMessagesMarker();
  }
  if (messages.empty()) {
    // It may be the answer a search was waiting for, failed or the last.
    onEmptySearchPage();
  } else {
    // A page with messages ends the run of failures, so the next pause starts from the shortest
    // again. The pending retry is dropped because the check below asks for the next page itself if
    // the message is still missing.
    emptySearchPages_ = 0;
    if (searchRetry_ != nullptr) searchRetry_->stop();
    checkIfMessageLoadedAndScrollToItIfItIs();
  }
  // Set for an empty page too: a chat without messages has had its answer as well.
  initialMessagesLoaded_ = true;
  reevaluateViewLoadingState();
}

// Unlike a loaded page, this brings no reactions and touches neither the special rows nor the
// marker.
void MessagesModule::messagesAdded(const std::vector<message::MessageDto>& messages) {
  std::vector<MessageModelItemPtr> rows;
  rows.reserve(messages.size());
  for (const auto& message : messages) {
    const contacts::ContactDetails sender = controller_->getContactDetails(message.from);
    const contacts::ContactDetails quotedAuthor = quotedAuthorOf(message, sender);
    const std::vector<chat::ChatDto> communityChats =
        communityChatsOf(controller_->getChatDetails().communityId);
    // Done before the deletion check, so a replacement that is itself deleted still takes the old
    // row away.
    if (!message.replace.empty() && model().findIndexForMessageId(message.replace) != -1) {
      model().removeItem(message.replace);
    }
    if (message.deleted || message.deletedForMe) continue;
    if (joinedAlbum(rows, message)) continue;
    rows.push_back(buildRow(message, sender, quotedAuthor, communityChats));
  }
  model().insertItemsBasedOnClock(rows);
}

}  // namespace velkor::chat_section
