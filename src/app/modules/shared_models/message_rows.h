#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/modules/shared_models/message_item.h"

namespace velkor::shared_models {

// The order of a message list: a is above b when its clock is greater, or
// with equal clocks when its id is greater byte by byte (a prefix is smaller,
// so the marker's empty id is below every other).
[[nodiscard]] bool isGreaterThan(const MessageModelItem& a, const MessageModelItem& b);

// The rows of a MessageModel with the indexes that spare its operations a
// scan of every row: message id -> row, album id and album member id -> row,
// replied-to id -> replying rows, the marker rows, and where the order breaks.
// A row's position is its key less a base, so a block that enters or leaves
// shifts the keys of the shorter side only, and a page added at either end
// costs the page alone. Ids, replied-to ids, clocks and content types are
// fixed once a row exists; album lists change only through addAlbumMember.
class MessageRows {
 public:
  MessageRows() = default;
  MessageRows(const MessageRows&) = delete;
  MessageRows& operator=(const MessageRows&) = delete;
  ~MessageRows();

  [[nodiscard]] std::size_t size() const { return rows_.size(); }
  [[nodiscard]] bool empty() const { return rows_.empty(); }
  [[nodiscard]] const MessageModelItemPtr& at(std::size_t position) const {
    return rows_[position]->item;
  }
  [[nodiscard]] std::vector<MessageModelItemPtr> items() const;

  // Puts the block at `position` in its own order.
  void insert(std::size_t position, std::span<const MessageModelItemPtr> block);
  // Takes the row out; the rows below move up.
  MessageModelItemPtr erase(std::size_t position);
  void clear();

  // The first row whose id is `id` exactly (the empty id too); -1 when none.
  [[nodiscard]] int positionOfId(std::string_view id) const;
  // The first row whose id is `id` or whose album holds it; -1 for none or
  // for the empty id.
  [[nodiscard]] int findIndexForMessageId(std::string_view id) const;
  // The first row of the album; -1 when none.
  [[nodiscard]] int firstAlbumRow(std::string_view albumId) const;
  // The row at `position` takes the record its sender's other rows share,
  // when its own holds the same; a row with other details becomes the one
  // later rows share.
  void shareSender(std::size_t position);
  // Records that the album row at `position` now holds `messageId` too.
  void addAlbumMember(std::size_t position, const std::string& messageId);
  // The rows replying to `id`, from row 0 down.
  [[nodiscard]] std::vector<std::size_t> repliesTo(std::string_view id) const;
  // The lowest row of content type NewMessagesMarker; -1 when none.
  [[nodiscard]] int lastMarker() const;

  // The first row at or below `from` that `row` is greater than (the row a
  // merge walk from `from` would place it above); size() when none.
  [[nodiscard]] std::size_t firstRowBelow(const MessageModelItem& row, std::size_t from) const;

 private:
  // What the album indexes hold for an album row, to take it out again.
  struct Album {
    std::string id;
    std::vector<std::string> members;
  };
  struct Row {
    MessageModelItemPtr item;
    std::int64_t key = 0;
    std::unique_ptr<Album> album;  // album rows only
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
      return std::hash<std::string_view>{}(text);
    }
  };
  template <class V>
  using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

  [[nodiscard]] std::size_t positionOf(const Row* row) const {
    return static_cast<std::size_t>(row->key - base_);
  }
  [[nodiscard]] int firstOf(const std::vector<Row*>& rows) const;
  void index(Row* row);
  void unindex(Row* row);
  void shareSender(Row& row);
  // Keeps `breaks_` right for the pair (position, position + 1).
  void checkBreak(std::size_t position);

  std::deque<std::unique_ptr<Row>> rows_;
  std::int64_t base_ = 0;
  // Keyed by the row's own id (fixed while the row is here); ids are unique
  // in a list; the empty id is not here.
  std::unordered_map<std::string_view, Row*> byId_;
  std::vector<Row*> emptyIds_;
  TextMap<std::vector<Row*>> byAlbum_;
  TextMap<std::vector<Row*>> byAlbumMember_;
  TextMap<std::vector<Row*>> byRepliedTo_;
  std::vector<Row*> markers_;
  // The sender record rows of each sender share while it is the same.
  TextMap<std::weak_ptr<const MessageModelItem::Sender>> senders_;
  // Rows that are below the next row in the order: only a marker placed above
  // an older row with its clock leaves one. Usually empty.
  std::unordered_set<Row*> breaks_;
};

}  // namespace velkor::shared_models
