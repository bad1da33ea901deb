// Per-message updates and removal of MessageModel.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/modules/shared_models/message_model.h"
#include "codecs/message/outgoing_state.h"

namespace velkor::shared_models {

// The four item... methods for sending, sent, delivered and expired all pass through here, so the
// check on the order of states holds for each of them.
void MessageModel::setOutgoingDuduve(std::string_view messageId, std::string duduve) {
  const auto row = rowOf(messageId);
  if (!row) return;
  // News of a send comes by several roads in any order: a late one never
  // takes a row back (a delivered message does not become "sent" again).
  if (!message::outgoingStateMovesTo(rows_.at(*row)->outgoingDuduve(), duduve)) return;
  rows_.at(*row)->setOutgoingDuduve(std::move(duduve));
  announceRowChanged(*row, {OutgoingDuduve});
}

void MessageModel::itemSending(std::string_view messageId) {
  setOutgoingDuduve(messageId, "sending");
}
void MessageModel::itemSent(std::string_view messageId) { setOutgoingDuduve(messageId, "sent"); }
void MessageModel::itemDelivered(std::string_view messageId) {
  setOutgoingDuduve(messageId, "delivered");
}
void MessageModel::itemExpired(std::string_view messageId) {
  setOutgoingDuduve(messageId, "expired");
}

// Records the error text alone; the outgoing state stays what it was, and itemExpired is the call
// that moves it.
void MessageModel::itemFailedResending(std::string_view messageId, std::string error) {
  const auto row = rowOf(messageId);
  if (!row) return;
  rows_.at(*row)->setResendError(std::move(error));
  announceRowChanged(*row, {ResendError});
}

// Touches this row alone: another row already in edit mode stays in it until setEditModeOff is
// called with its id.
void MessageModel::setEditModeOn(std::string_view messageId) {
  const auto row = rowOf(messageId);
  if (!row) return;
  rows_.at(*row)->setEditMode(true);
  announceRowChanged(*row, {EditMode});
}

void MessageModel::setEditModeOff(std::string_view messageId) {
  const auto row = rowOf(messageId);
  if (!row) return;
  rows_.at(*row)->setEditMode(false);
  announceRowChanged(*row, {EditMode});
}

void MessageModel::addReaction(std::string_view messageId, EmojiId emojiId,
                               bool didIReactWithThisEmoji, std::string userPublicKey,
                               std::string userDisplayName, std::string reactionId) {
  const auto row = rowOf(messageId);
  if (!row) return;
  rows_.at(*row)->addReaction(emojiId, didIReactWithThisEmoji, std::move(userPublicKey),
                              std::move(userDisplayName), std::move(reactionId));
  announceRowChanged(*row, {Reactions});
}

void MessageModel::removeReaction(std::string_view messageId, EmojiId emojiId,
                                  std::string_view reactionId, bool didIRemoveThisReaction) {
  const auto row = rowOf(messageId);
  if (!row) return;
  // The row is announced whether or not the reaction id was found, so QML may read Reactions again
  // without a difference.
  rows_.at(*row)->removeReaction(emojiId, reactionId, didIRemoveThisReaction);
  announceRowChanged(*row, {Reactions});
}

void MessageModel::pinUnpinMessage(std::string_view messageId, bool pinned, std::string pinnedBy) {
  const auto row = rowOf(messageId);
  if (!row) return;
  MessageModelItem& item = *rows_.at(*row);
  item.setPinned(pinned);
  item.setPinnedBy(std::move(pinnedBy));
  announceRowChanged(*row, {Pinned, PinnedBy});
}

// Rewrites the message's row first, then walks the replies that quote it, so an edit shows in both
// places. When the message itself has no row, its replies are not touched either.
void MessageModel::updateEditedMsg(std::string_view messageId, std::string updatedMsg,
                                   std::string updatedRawMsg,
                                   std::vector<ParsedText> updatedParsedText,
                                   ContentType contentType, bool mentioned,
                                   bool messageContainsMentions, std::vector<std::string> links,
                                   std::vector<std::string> mentionedUsersPks) {
  const auto row = rowOf(messageId);
  if (!row) return;
  const std::string id(messageId);  // the caller's text may be a field of a row
  MessageModelItem& item = *rows_.at(*row);
  // Both texts are copied here rather than moved, because the loop over the replies reads them
  // again. The links and mentions have no later use and are moved.
  item.setMessageText(updatedMsg);
  item.setUnparsedText(updatedRawMsg);
  item.setMentioned(mentioned);
  item.setMessageContainsMentions(messageContainsMentions);
  item.setIsEdited(true);
  item.setLinks(std::move(links));
  item.setMentionedUsersPks(std::move(mentionedUsersPks));
  item.setParsedText(std::move(updatedParsedText));
  announceRowChanged(*row, {MessageText, UnparsedText, Mentioned, MessageContainsMentions, IsEdited,
                            Links, MentionedUsersPks});
  // Replies store their own copy of the quoted text, so each needs the new one and its own
  // announcement.
  for (std::size_t reply : rows_.repliesTo(id)) {
    MessageModelItem& quoting = *rows_.at(reply);
    quoting.setQuotedMessageParsedText(updatedMsg);
    quoting.setQuotedMessageText(updatedRawMsg);
    quoting.setQuotedMessageContentType(contentType);
    announceRowChanged(reply,
                       {QuotedMessageText, QuotedMessageParsedText, QuotedMessageContentType});
  }
}

void MessageModel::refreshItemWithId(std::string_view messageId) {
  const auto row = rowOf(messageId);
  if (row) updateItemAtIndex(static_cast<int>(*row));
}

void MessageModel::markAllAsSeen() {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    MessageModelItem& item = *rows_.at(row);
    // Rows seen before are skipped, so views hear just about rows that changed.
    if (item.seen()) continue;
    item.setSeen(true);
    announceRowChanged(row, {Seen});
  }
}

void MessageModel::markAsSeen(const std::vector<std::string>& messageIds) {
  // Each id marks the first row whose own id it is, in row order; the ids
  // lead straight to their rows instead of a walk from the top.
  std::unordered_set<std::string_view> wanted(messageIds.begin(), messageIds.end());
  std::vector<std::size_t> marked;
  marked.reserve(wanted.size());
  for (std::string_view id : wanted) {
    const int row = rows_.positionOfId(id);
    // An id without a row gives a negative position and is passed over.
    if (row >= 0) marked.push_back(static_cast<std::size_t>(row));
  }
  // The set yields its ids in no set order. Sorting makes the announcements run from the top down,
  // so rows found as 7, 2, 5 are announced as 2, 5, 7.
  std::sort(marked.begin(), marked.end());
  for (std::size_t row : marked) {
    rows_.at(row)->setSeen(true);
    announceRowChanged(row, {Seen});
  }
}

// The id is taken by value because it is needed again after the row is gone, when a view into the
// erased record could point at nothing.
void MessageModel::removeItem(std::string messageId) {
  const auto found = rowOf(messageId);
  if (!found) return;
  const auto row = static_cast<int>(*found);
  beginRemoveRows(qml::QModelIndex(), row, row);
  // Keeps the record alive until the method ends, past the removal signals.
  const MessageModelItemPtr removed = rows_.erase(*found);
  endRemoveRows();
  // Runs after the erase, so if the removed message was the first unseen one, it is no longer
  // found and the marker disappears with it.
  resetNewMessagesMarker();
  // After the erase, `row` is the number of the row that followed the removed one. In A, U,
  // marker, B with U the first unseen, removing row 1 leaves A, B, and rows 0 and 1 are refreshed.
  // Both checks read the count afresh, since the marker may have gone too: if the last of three
  // rows is removed and the marker with it, row 1 no longer exists.
  if (row > 0 && row - 1 < getCount()) updateItemAtIndex(row - 1);
  if (row < getCount()) updateItemAtIndex(row);
  countChanged();
  // Comes last, so the reply rows are looked up in the final list, with the marker already in its
  // new place.
  updateMessagesWithResponseTo(messageId);
}

// Empties the quote and its author in each reply to this id. It needs no row for the quoted
// message, which removeItem has already erased by the time it calls this.
void MessageModel::updateMessagesWithResponseTo(std::string_view messageId) {
  for (std::size_t reply : rows_.repliesTo(messageId)) {
    MessageModelItem& item = *rows_.at(reply);
    item.setQuotedMessageText({});
    item.setQuotedMessageParsedText({});
    // An empty quotedMessageFrom is also what insertItems looks for, so a message with this id
    // that is inserted later fills the quote again.
    item.setQuotedMessageFrom({});
    item.setQuotedMessageDeleted(true);
    item.setQuotedMessageAuthorDetails(ContactDetails{});
    announceRowChanged(reply, {QuotedMessageFrom, QuotedMessageText, QuotedMessageParsedText,
                               QuotedMessageContentType, QuotedMessageDeleted,
                               QuotedMessageAuthorName, QuotedMessageAuthorDisplayName,
                               QuotedMessageAuthorThumbnailImage, QuotedMessageAuthorEnsVerified,
                               QuotedMessageAuthorIsContact, QuotedMessageAuthorColorHash});
  }
}

// One reset replaces a removal signal per row. firstUnseenMessageId_ is kept, so
// resetNewMessagesMarker can place the marker again once that message is back in the rows.
void MessageModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
  countChanged();
}

void MessageModel::itemsForContactUpdate(std::string_view contactId,
                                         const std::function<void(MessageModelItem&)>& change) {
  const std::string contact(contactId);  // the change may rewrite the field it came from
  std::vector<int> roles;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    // A shared pointer of its own keeps the record alive while `change` runs.
    const MessageModelItemPtr item = rows_.at(row);
    change(*item);
    // A changed sender is a copy per row until the rows share it again.
    rows_.shareSender(row);
    roles.clear();
    // The ids are compared after `change` has run, so the roles follow the row's new contents. A
    // row the contact both sent and pinned gets 7 + 1 = 8 roles.
    if (item->senderId() == contact) {
      roles.insert(roles.end(), {SenderDisplayName, SenderOptionalName, SenderIcon, SenderColorHash,
                                 SenderIsAdded, SenderTrustDuduve, SenderEnsVerified});
    }
    if (item->pinnedBy() == contact) roles.push_back(PinnedBy);
    // Any row with mentions is announced, whoever it mentions, because the check does not look at
    // the mentioned keys.
    if (item->messageContainsMentions()) {
      roles.insert(roles.end(), {MessageText, UnparsedText, MessageContainsMentions});
    }
    if (item->quotedMessageFrom() == contact) {
      roles.insert(roles.end(), {QuotedMessageAuthorName, QuotedMessageAuthorDisplayName,
                                 QuotedMessageAuthorThumbnailImage, QuotedMessageAuthorEnsVerified,
                                 QuotedMessageAuthorIsContact, QuotedMessageAuthorColorHash});
    }
    // In Qt an empty role list on a data change means that every role changed, so a row without a
    // link to the contact must be skipped, not announced with no roles.
    if (!roles.empty()) announceRowChanged(row, roles);
  }
}

}  // namespace velkor::shared_models
