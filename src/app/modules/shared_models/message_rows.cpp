/*
 * Turns message lookups into row positions through tables that hold Row pointers instead of
 * positions. insert and erase correct the keys or the base as rows shift, so a pointer found in a
 * table gives its current position by one subtraction. index and unindex mirror each other: what
 * one enters for a row, the other takes out while the row still holds its item. checkBreak records
 * neighbours that are out of order, and firstRowBelow relies on that record to search by halves
 * inside each ordered stretch.
 */
#include "app/modules/shared_models/message_rows.h"

#include <algorithm>
#include <limits>

namespace velkor::shared_models {

namespace {

// A key leaves the map with its last row, so a key that is found has at least one row behind it.
template <class Map, class Value>
void eraseFrom(Map& map, std::string_view key, Value* value) {
  const auto at = map.find(key);
  if (at == map.end()) return;
  auto& list = at->second;
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
  if (list.empty()) map.erase(at);
}

}  // namespace

// Strict: rows equal in clock and id are not greater either way, so checkBreak sees no break
// between them. With equal clocks, id "b" is above "ab", and "ab" above "a".
bool isGreaterThan(const MessageModelItem& a, const MessageModelItem& b) {
  if (a.clock() != b.clock()) return a.clock() > b.clock();
  // std::string compares as unsigned bytes, a prefix first.
  return a.id() > b.id();
}

MessageRows::~MessageRows() = default;

std::vector<MessageModelItemPtr> MessageRows::items() const {
  std::vector<MessageModelItemPtr> out;
  out.reserve(rows_.size());
  for (const auto& row : rows_) out.push_back(row->item);
  return out;
}

void MessageRows::index(Row* row) {
  const MessageModelItem& item = *row->item;
  if (item.id().empty()) {
    emptyIds_.push_back(row);
  } else {
    // The key is a view of the id inside the item, so the entry must be gone before the item can
    // be destroyed.
    byId_.emplace(std::string_view(item.id()), row);
  }
  if (!item.albumId().empty()) {
    row->album = std::make_unique<Album>();
    row->album->id = item.albumId();
    byAlbum_[row->album->id].push_back(row);
    auto& members = row->album->members;
    // A member listed twice is entered once, so the row stands once in that member's list.
    for (const auto& member : item.albumMessageIds()) {
      if (std::find(members.begin(), members.end(), member) != members.end()) continue;
      members.push_back(member);
      byAlbumMember_[member].push_back(row);
    }
  }
  if (!item.responseToMessageWithId().empty()) {
    byRepliedTo_[item.responseToMessageWithId()].push_back(row);
  }
  if (item.contentType() == ContentType::NewMessagesMarker) markers_.push_back(row);
  shareSender(*row);
}

// The map holds the record weakly and so never keeps it alive. When the kept record has expired or
// differs, this row's own takes its place and later rows are compared with that.
void MessageRows::shareSender(Row& row) {
  MessageModelItem& item = *row.item;
  auto& kept = senders_[item.senderId()];
  if (auto shared = kept.lock(); shared != nullptr && *shared == *item.sender()) {
    item.shareSender(shared);
  } else {
    kept = item.sender();
  }
}

void MessageRows::shareSender(std::size_t position) { shareSender(*rows_[position]); }

void MessageRows::unindex(Row* row) {
  const MessageModelItem& item = *row->item;
  if (item.id().empty()) {
    emptyIds_.erase(std::remove(emptyIds_.begin(), emptyIds_.end(), row), emptyIds_.end());
  } else {
    const auto at = byId_.find(item.id());
    // The pointer check leaves an entry that belongs to another row alone.
    if (at != byId_.end() && at->second == row) byId_.erase(at);
  }
  // The row's own member list also has what addAlbumMember added, so no table is left with a
  // pointer to this row.
  if (row->album != nullptr) {
    eraseFrom(byAlbum_, row->album->id, row);
    for (const auto& member : row->album->members) eraseFrom(byAlbumMember_, member, row);
  }
  if (!item.responseToMessageWithId().empty()) {
    eraseFrom(byRepliedTo_, item.responseToMessageWithId(), row);
  }
  if (item.contentType() == ContentType::NewMessagesMarker) {
    markers_.erase(std::remove(markers_.begin(), markers_.end(), row), markers_.end());
  }
  // A pointer left here would dangle once the row is freed, and firstRowBelow reads a key through
  // each one.
  breaks_.erase(row);
}

// The last row has no row below it, so it is unmarked even if it was a break before.
void MessageRows::checkBreak(std::size_t position) {
  if (position >= rows_.size()) return;
  Row* row = rows_[position].get();
  const bool broken =
      position + 1 < rows_.size() && isGreaterThan(*rows_[position + 1]->item, *row->item);
  if (broken) {
    breaks_.insert(row);
  } else {
    breaks_.erase(row);
  }
}

void MessageRows::insert(std::size_t position, std::span<const MessageModelItemPtr> block) {
  if (block.empty()) return;
  const auto length = static_cast<std::int64_t>(block.size());
  // Shift whichever side of the gap is shorter.
  if (position <= rows_.size() - position) {
    // Lowering the base moves the rows below the gap down; the rows above it get the same change
    // in their keys and stay put. With keys 0, 1, 2 and base 0, two rows put at 0 make the base -2
    // and take keys -2 and -1; key 0 then reads as position 2.
    base_ -= length;
    for (std::size_t r = 0; r < position; ++r) rows_[r]->key -= length;
  } else {
    for (std::size_t r = position; r < rows_.size(); ++r) rows_[r]->key += length;
  }
  std::vector<std::unique_ptr<Row>> fresh;
  fresh.reserve(block.size());
  for (std::size_t i = 0; i < block.size(); ++i) {
    auto row = std::make_unique<Row>();
    row->item = block[i];
    // Needs the base as adjusted above, or the new rows would read as shifted by the block's
    // length.
    row->key = static_cast<std::int64_t>(position + i) + base_;
    index(row.get());
    fresh.push_back(std::move(row));
  }
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position),
               std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  // The pairs that changed are the one ending at the block's first row and those starting inside
  // the block, the last of which reaches the row now below it.
  if (position > 0) checkBreak(position - 1);
  for (std::size_t r = position; r < position + block.size(); ++r) checkBreak(r);
}

MessageModelItemPtr MessageRows::erase(std::size_t position) {
  // The position must be below size(). Its slot stays null until rows_.erase, and both key loops
  // pass it by.
  std::unique_ptr<Row> row = std::move(rows_[position]);
  unindex(row.get());
  // With keys 0 to 4 and base 0, taking out position 1 gives row 0 key 1 and the base 1: row 0
  // still reads as 0, and the row with key 2 now reads as 1.
  if (position < rows_.size() - 1 - position) {
    for (std::size_t r = 0; r < position; ++r) rows_[r]->key += 1;
    base_ += 1;
  } else {
    for (std::size_t r = position + 1; r < rows_.size(); ++r) rows_[r]->key -= 1;
  }
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
  // The rows on either side of the gap have become neighbours.
  if (position > 0) checkBreak(position - 1);
  return std::move(row->item);
}

void MessageRows::clear() {
  byId_.clear();
  emptyIds_.clear();
  byAlbum_.clear();
  byAlbumMember_.clear();
  byRepliedTo_.clear();
  markers_.clear();
  senders_.clear();
  breaks_.clear();
  // After the tables, which point to these rows and view their ids.
  rows_.clear();
  base_ = 0;
}

// The lists are in the order rows were indexed, not in row order, so the smallest position has to
// be searched for.
int MessageRows::firstOf(const std::vector<Row*>& rows) const {
  int first = -1;
  for (const Row* row : rows) {
    const auto position = static_cast<int>(positionOf(row));
    if (first == -1 || position < first) first = position;
  }
  return first;
}

int MessageRows::positionOfId(std::string_view id) const {
  if (id.empty()) return firstOf(emptyIds_);
  const auto at = byId_.find(id);
  return at == byId_.end() ? -1 : static_cast<int>(positionOf(at->second));
}

int MessageRows::findIndexForMessageId(std::string_view id) const {
  if (id.empty()) return -1;
  int found = positionOfId(id);
  // The higher of the two places wins: an id with its own row at 7 and an album row at 4 gives 4.
  if (const auto at = byAlbumMember_.find(id); at != byAlbumMember_.end()) {
    const int album = firstOf(at->second);
    if (album != -1 && (found == -1 || album < found)) found = album;
  }
  return found;
}

int MessageRows::firstAlbumRow(std::string_view albumId) const {
  const auto at = byAlbum_.find(albumId);
  return at == byAlbum_.end() ? -1 : firstOf(at->second);
}

void MessageRows::addAlbumMember(std::size_t position, const std::string& messageId) {
  Row* row = rows_[position].get();
  if (row->album == nullptr) return;
  auto& members = row->album->members;
  if (std::find(members.begin(), members.end(), messageId) != members.end()) return;
  // Both records are needed: the table answers lookups, and the member list lets unindex find the
  // entry again.
  members.push_back(messageId);
  byAlbumMember_[messageId].push_back(row);
}

std::vector<std::size_t> MessageRows::repliesTo(std::string_view id) const {
  std::vector<std::size_t> positions;
  if (const auto at = byRepliedTo_.find(id); at != byRepliedTo_.end()) {
    for (const Row* row : at->second) positions.push_back(positionOf(row));
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

int MessageRows::lastMarker() const {
  int last = -1;
  for (const Row* row : markers_) last = std::max(last, static_cast<int>(positionOf(row)));
  return last;
}

// With clocks 9, 5, 7, 3 there is a break at position 1. From 0, a row with clock 6 beats the 5
// that ends the first stretch and lands at 1; one with clock 4 does not, goes on to the stretch 7,
// 3 and lands at 3.
std::size_t MessageRows::firstRowBelow(const MessageModelItem& row, std::size_t from) const {
  // Between two breaks the rows fall in order, so the rows `row` is greater
  // than are the tail of that stretch.
  std::vector<std::size_t> breaks;
  breaks.reserve(breaks_.size());
  for (const Row* broken : breaks_) {
    const std::size_t position = positionOf(broken);
    if (position >= from) breaks.push_back(position);
  }
  std::sort(breaks.begin(), breaks.end());
  std::size_t start = from;
  auto nextBreak = breaks.begin();
  while (start < rows_.size()) {
    while (nextBreak != breaks.end() && *nextBreak < start) ++nextBreak;
    const std::size_t end = nextBreak != breaks.end() ? *nextBreak + 1 : rows_.size();
    // The last row of a stretch is its smallest, so a row not greater than it is greater than none
    // there.
    if (isGreaterThan(row, *rows_[end - 1]->item)) {
      std::size_t low = start;
      // The last row is known to qualify, so the search can end on it without testing it again.
      std::size_t high = end - 1;
      while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (isGreaterThan(row, *rows_[middle]->item)) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      return low;
    }
    start = end;
  }
  return rows_.size();
}

}  // namespace velkor::shared_models
