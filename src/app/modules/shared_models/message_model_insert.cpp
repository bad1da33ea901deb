// Ordering, insertion, albums and the new-messages marker of MessageModel.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/modules/shared_models/message_model.h"

namespace velkor::shared_models {

// An item whose id a row already has is dropped, so a page overlapping the loaded rows adds just
// the missing messages, and the row on show is not updated from the batch.
std::vector<MessageModelItemPtr> MessageModel::filterExistingItems(
    const std::vector<MessageModelItemPtr>& batch) const {
  std::vector<MessageModelItemPtr> fresh;
  fresh.reserve(batch.size());
  std::unordered_set<std::string_view> taken;
  for (const auto& item : batch) {
    const std::string_view id = item->id();
    if (rows_.positionOfId(id) != -1) continue;
    // A page that repeats a message shows it once.
    if (!taken.insert(id).second) continue;
    fresh.push_back(item);
  }
  return fresh;
}

void MessageModel::insertItemsBasedOnClock(const std::vector<MessageModelItemPtr>& batch) {
  std::vector<MessageModelItemPtr> sorted = filterExistingItems(batch);
  if (sorted.empty()) return;
  // Greatest first is the order of the rows themselves, so one forward walk over both lists finds
  // each place.
  std::sort(sorted.begin(), sorted.end(),
            [](const MessageModelItemPtr& a, const MessageModelItemPtr& b) {
              return isGreaterThan(*a, *b);
            });

  // Where the merge walk puts each run, found on the rows as they stand: a
  // run goes above the first row (from where the walk is) that its first row
  // is greater than, and the walk passes the rows inserted before it without
  // effect.
  struct Run {
    std::size_t above;  // the row the run goes above, in the rows before the merge
    std::size_t first;
    std::size_t end;
  };
  std::vector<Run> runs;
  std::size_t from = 0;
  std::size_t next = 0;
  // With rows at clocks 50, 30, 10 and a batch of 40, 35, 20, 5, item 40 lands above row 1 and 35
  // joins its run, being greater than 30 too. Item 20 forms a run above row 2, and 5 finds no row
  // below it and forms a run at the end, above = 3.
  while (next < sorted.size()) {
    const std::size_t above = rows_.firstRowBelow(*sorted[next], from);
    // When no row is below this item, none is below the smaller ones after it either, so the rest
    // of the batch forms one last run.
    std::size_t end = sorted.size();
    if (above < rows_.size()) {
      end = next + 1;
      while (end < sorted.size() && isGreaterThan(*sorted[end], *rows_.at(above))) ++end;
      // The next item is not greater than the row at `above`, so its place is further down and the
      // search can start past that row.
      from = above + 1;
    }
    runs.push_back(Run{above, next, end});
    next = end;
  }

  // `above` counts rows as they were before the merge, so each run shifts by what went in ahead of
  // it. In the example the runs go in at 1, then 2 + 2 = 4, then 3 + 3 = 6.
  std::size_t inserted = 0;
  for (const Run& run : runs) {
    const std::vector<MessageModelItemPtr> block(
        sorted.begin() + static_cast<std::ptrdiff_t>(run.first),
        sorted.begin() + static_cast<std::ptrdiff_t>(run.end));
    insertItems(run.above + inserted, block);
    inserted += block.size();
  }
}

void MessageModel::insertItemBasedOnClock(const MessageModelItemPtr& item) {
  insertItemsBasedOnClock({item});
}

// Completes the quotes of waiting replies, inserts the block between the begin and end calls, then
// refreshes the two rows it now touches. The caller has to pass a position that keeps the clock
// order, as nothing is sorted here.
void MessageModel::insertItems(std::size_t position,
                               const std::vector<MessageModelItemPtr>& block) {
  if (block.empty()) return;
  // Replies already shown whose quoted message arrives now take its details.
  struct Completion {
    std::size_t reply;
    const MessageModelItem* target;
  };
  // Reply rows are found and announced before the insertion, while their numbers still match what
  // the views hold. Afterwards a reply at or below `position` sits block.size() rows lower.
  std::vector<Completion> completions;
  for (const auto& target : block) {
    if (target->id().empty()) continue;
    for (std::size_t reply : rows_.repliesTo(target->id())) {
      // An empty quotedMessageFrom marks a reply whose quote has no details yet; one that has them
      // is left as it is.
      if (rows_.at(reply)->quotedMessageFrom().empty()) {
        completions.push_back(Completion{reply, target.get()});
      }
    }
  }
  std::stable_sort(completions.begin(), completions.end(),
                   [](const Completion& a, const Completion& b) { return a.reply < b.reply; });
  for (const Completion& c : completions) {
    MessageModelItem& reply = *rows_.at(c.reply);
    if (!reply.quotedMessageFrom().empty()) continue;
    reply.setQuotedMessageFrom(c.target->senderId());
    reply.setQuotedMessageAuthorDisplayName(c.target->senderDisplayName());
    reply.setQuotedMessageAuthorAvatar(c.target->senderIcon());
    // messageText goes into the quote's parsed text and unparsedText into its text, the same
    // pairing updateEditedMsg uses.
    reply.setQuotedMessageParsedText(c.target->messageText());
    reply.setQuotedMessageText(c.target->unparsedText());
    reply.setQuotedMessageContentType(c.target->contentType());
    announceRowChanged(c.reply, {QuotedMessageFrom, QuotedMessageAuthorDisplayName,
                                 QuotedMessageAuthorThumbnailImage, QuotedMessageText,
                                 QuotedMessageParsedText, QuotedMessageContentType});
  }

  const int first = static_cast<int>(position);
  // The last row is inclusive: a block of 3 at position 4 is announced as rows 4 to 6, and then
  // rows 3 and 7 are refreshed if they exist.
  beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(block.size()) - 1);
  rows_.insert(position, block);
  endInsertRows();
  if (position > 0) updateItemAtIndex(first - 1);
  if (position + block.size() < rows_.size()) {
    updateItemAtIndex(first + static_cast<int>(block.size()));
  }
  countChanged();
}

bool MessageModel::updateAlbumIfExists(std::string_view albumId, std::string image,
                                       std::string messageId, std::int64_t clock) {
  const int row = rows_.firstAlbumRow(albumId);
  // False tells the caller that no row holds this album. True says that one does, even if the item
  // turned the image down and nothing changed.
  if (row < 0) return false;
  const auto at = static_cast<std::size_t>(row);
  MessageModelItem& album = *rows_.at(at);
  // The id is moved into the item below, and rows_ still needs it afterwards to lead from the
  // member to the album's row.
  const std::string id = messageId;
  if (!album.addAlbumMember(std::move(messageId), std::move(image), clock)) return true;
  rows_.addAlbumMember(at, id);
  announceRowChanged(at, {AlbumMessageImages});
  return true;
}

void MessageModel::removeNewMessagesMarker() {
  const int marker = newMessagesMarkerIndex();
  if (marker < 0) return;
  beginRemoveRows(qml::QModelIndex(), marker, marker);
  const MessageModelItemPtr removed = rows_.erase(static_cast<std::size_t>(marker));
  endRemoveRows();
  countChanged();
}

// The old marker goes first, so the row found below is counted without it. With no first unseen
// id, or with its message not in the rows, the list is left without a marker.
void MessageModel::resetNewMessagesMarker() {
  removeNewMessagesMarker();
  if (firstUnseenMessageId_.empty()) return;
  const int first = findIndexForMessageId(firstUnseenMessageId_);
  if (first < 0) return;
  const MessageModelItem& unseen = *rows_.at(static_cast<std::size_t>(first));
  const MessageModelItemPtr marker =
      MessageModelItem::initNewMessagesMarkerItem(unseen.clock(), unseen.timestamp());
  // Rows run newest first, so "below" is one row further on. An unseen message at row 2 puts the
  // marker at row 3, which is also the number of rows from the first unseen one up to the newest.
  beginInsertRows(qml::QModelIndex(), first + 1, first + 1);
  rows_.insert(static_cast<std::size_t>(first) + 1, std::span(&marker, 1));
  endInsertRows();
  countChanged();
}

}  // namespace velkor::shared_models
