// MessageModel against a naive reference that follows the written rules
// step by step (full scans, the merge walk row by row): random batches with
// repeated ids, equal clocks, replies, albums, removals, seen marks, edits
// and marker moves; after each step the rows, the lookups and every
// notification (spans, refreshed rows, role lists, counts) must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/modules/shared_models/message_model.h"
#include "app/modules/shared_models/message_row_builder.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

std::string rolesLine(const std::string& head, const std::vector<int>& roles) {
  std::string line = head;
  for (int role : roles) line += " " + std::to_string(role);
  return line;
}

// Holds the expected rows together with the notification lines the model should raise, appended by
// each change in the order they are due. The caller compares and clears the log after every step.
// Role numbers are written out as literals, so a change to a role list in the model has to be
// repeated here.
class ReferenceList {
 public:
  // The item is the same object the model holds, and the model may change it. The quote sender and
  // album ids are therefore kept as separate copies, which only the rules in this class alter.
  struct Row {
    MessageModelItemPtr item;
    std::string quotedFrom;
    std::vector<std::string> albumIds;
  };

  explicit ReferenceList(std::vector<int> allKeys) : allKeys_(std::move(allKeys)) {}

  void insertBasedOnClock(const std::vector<MessageModelItemPtr>& batch) {
    std::set<std::string> present;
    for (const auto& row : rows) present.insert(row.item->id());
    std::vector<MessageModelItemPtr> sorted;
    std::set<std::string> taken;
    for (const auto& item : batch) {
      if (present.count(item->id()) != 0) continue;
      // Of several items with one id in a batch the first wins; ids already in the list were
      // skipped above. Only a row's own id counts here, not the ids collected in its album.
      if (!taken.insert(item->id()).second) continue;
      sorted.push_back(item);
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return isGreaterThan(*a, *b); });
    std::size_t row = 0;
    std::size_t next = 0;
    std::size_t pending = 0;
    while (row < rows.size() && next < sorted.size()) {
      // Items that sort before the current row are gathered and inserted as one block, giving one
      // notification per gap. With rows R1 R2 and sorted items X Y, where X falls between the rows
      // and Y after both, X goes in at 1 and Y at 3 in the tail.
      if (isGreaterThan(*sorted[next], *rows[row].item)) {
        ++next;
        ++pending;
      } else {
        if (pending > 0) {
          insertItems(row, {sorted.begin() + static_cast<long>(next - pending),
                            sorted.begin() + static_cast<long>(next)});
          pending = 0;
        }
        // After an insertion this steps past the first new row only. The rest of the block is then
        // walked like older rows, which holds nothing up because later sorted items are never
        // greater than those.
        ++row;
      }
    }
    // At most one of the two tails runs. Items can be pending here only when the batch ran out,
    // since every step to a further row clears them first.
    if (pending > 0) {
      insertItems(row, {sorted.begin() + static_cast<long>(next - pending),
                        sorted.begin() + static_cast<long>(next)});
    }
    if (next < sorted.size()) {
      insertItems(row, {sorted.begin() + static_cast<long>(next), sorted.end()});
    }
  }

  int find(const std::string& id) const {
    // A marker row has an empty id, so without this check an empty search would find the marker.
    if (id.empty()) return -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].item->id() == id) return static_cast<int>(r);
      if (!rows[r].item->albumId().empty() &&
          std::find(rows[r].albumIds.begin(), rows[r].albumIds.end(), id) !=
              rows[r].albumIds.end()) {
        // A message folded into an album has no row of its own, so its id leads to the row that
        // shows the album.
        return static_cast<int>(r);
      }
    }
    return -1;
  }

  bool updateAlbum(const std::string& albumId, const std::string& messageId) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].item->albumId() != albumId) continue;
      auto& ids = rows[r].albumIds;
      // An id already in the album counts as success but logs nothing, so true means that the
      // album exists and not that it changed.
      if (std::find(ids.begin(), ids.end(), messageId) != ids.end()) return true;
      ids.push_back(messageId);
      log.push_back("data " + std::to_string(r) + " 310");
      return true;
    }
    return false;
  }

  int markerIndex() const {
    // Testing before decrementing lets the unsigned index visit the last row down to 0 without
    // wrapping.
    for (std::size_t r = rows.size(); r-- > 0;) {
      if (rows[r].item->contentType() == ContentType::NewMessagesMarker) return static_cast<int>(r);
    }
    return -1;
  }

  void removeMarker() {
    const int marker = markerIndex();
    if (marker < 0) return;
    log.push_back("rem " + std::to_string(marker) + " " + std::to_string(marker));
    rows.erase(rows.begin() + marker);
    log.push_back("count");
  }

  void resetMarker() {
    // The old marker goes first, because the index looked up below would be one too high if the
    // marker still stood above the unseen row. If there is no such row, the marker stays away.
    removeMarker();
    if (firstUnseen.empty()) return;
    const int first = find(firstUnseen);
    if (first < 0) return;
    const auto& unseen = *rows[static_cast<std::size_t>(first)].item;
    // The marker goes directly after the unseen row: a row found at 0 gives "ins 1 1".
    log.push_back("ins " + std::to_string(first + 1) + " " + std::to_string(first + 1));
    rows.insert(rows.begin() + first + 1,
                Row{MessageModelItem::initNewMessagesMarkerItem(unseen.clock(), unseen.timestamp()),
                    "",
                    {}});
    log.push_back("count");
  }

  void remove(const std::string& id) {
    const int row = find(id);
    if (row < 0) return;
    log.push_back("rem " + std::to_string(row) + " " + std::to_string(row));
    rows.erase(rows.begin() + row);
    resetMarker();
    // Counted after the marker has been re-placed, since that can shrink the list again. Removing
    // U from a, U, marker also loses the marker and leaves a count of 1, so row 0 is refreshed and
    // row 1 no longer exists.
    const int count = static_cast<int>(rows.size());
    if (row > 0 && row - 1 < count) refresh(row - 1);
    if (row < count) refresh(row);
    log.push_back("count");
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].item->responseToMessageWithId() != id) continue;
      // Clearing the sender lets the quote be filled again if the message comes back in a later
      // batch, as insertItems skips replies that have one.
      rows[r].quotedFrom.clear();
      log.push_back("data " + std::to_string(r) + " 299 300 301 302 303 304 305 306 307 308 309");
    }
  }

  void markAsSeen(const std::vector<std::string>& ids) {
    std::unordered_set<std::string> wanted(ids.begin(), ids.end());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Each id is used up by its first matching row and repeated ids collapse in the set, so one
      // call reports an id at most once. Ids inside an album are not matched.
      if (wanted.erase(rows[r].item->id()) != 0)
        log.push_back("data " + std::to_string(r) + " 273");
      if (wanted.empty()) break;
    }
  }

  void edited(const std::string& id) {
    const int row = find(id);
    if (row < 0) return;
    log.push_back("data " + std::to_string(row) + " 275 276 298 278 290 291 293");
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].item->responseToMessageWithId() == id) {
        log.push_back("data " + std::to_string(r) + " 300 301 302");
      }
    }
  }

  std::vector<Row> rows;
  Lines log;
  std::string firstUnseen;

 private:
  void refresh(int row) { log.push_back(rolesLine("data " + std::to_string(row), allKeys_)); }

  void insertItems(std::size_t position, std::vector<MessageModelItemPtr> block) {
    // Runs before the block goes in, so the data lines use the old row numbers and precede the
    // "ins" line. Only rows already in the list are filled; a reply arriving in the same block as
    // its target is left alone.
    for (std::size_t r = 0; r < rows.size(); ++r) {
      Row& reply = rows[r];
      if (reply.item->responseToMessageWithId().empty() || !reply.quotedFrom.empty()) continue;
      for (const auto& target : block) {
        if (target->id() != reply.item->responseToMessageWithId()) continue;
        reply.quotedFrom = target->senderId();
        log.push_back("data " + std::to_string(r) + " 299 305 306 300 301 302");
      }
    }
    log.push_back("ins " + std::to_string(position) + " " +
                  std::to_string(position + block.size() - 1));
    std::vector<Row> fresh;
    for (const auto& item : block) {
      fresh.push_back(Row{item, item->quotedMessageFrom(), item->albumMessageIds()});
    }
    rows.insert(rows.begin() + static_cast<long>(position), fresh.begin(), fresh.end());
    // The rows on either side of the block are refreshed in full. Two items put at position 1 of a
    // three-row list give "ins 1 2", then refreshes of row 0 and row 3.
    if (position > 0) refresh(static_cast<int>(position) - 1);
    if (position + block.size() < rows.size()) {
      refresh(static_cast<int>(position + block.size()));
    }
    log.push_back("count");
  }

  std::vector<int> allKeys_;
};

// Applies one random action at a time to the model and to the reference, then compares
// notifications, rows and lookups. One seed replays the same run, though only with the same
// standard library, as the output of uniform_int_distribution is not fixed by the standard.
class Scenario {
 public:
  explicit Scenario(unsigned seed) : random_(seed) {}

  void run(int steps) {
    for (int step = 0; step < steps; ++step) {
      const std::string what = act();
      SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
      EXPECT_EQ(log_.take(), reference_.log);
      reference_.log.clear();
      compareRows();
      // Stops at the first mismatch, because once the two lists differ the later steps would only
      // add noise.
      if (::testing::Test::HasFailure()) return;
    }
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Just 41 ids, so batches often repeat ids, and replies, edits and removals often hit rows that
  // exist.
  std::string anyId() { return "m" + std::to_string(pick(0, 40)); }

  MessageModelItemPtr newRow() {
    RowSpec spec;
    spec.id = anyId();
    spec.clock = pick(0, 12);  // plenty of equal clocks
    spec.timestamp = pick(0, 1000);
    spec.senderId = "s" + std::to_string(pick(0, 3));
    if (pick(0, 3) == 0) spec.responseTo = anyId();
    // A reply that arrives with its quote sender set must not be filled again when its target is
    // inserted.
    if (pick(0, 7) == 0) spec.quotedMessageFrom = "already";
    if (pick(0, 4) == 0) {
      spec.albumId = "album" + std::to_string(pick(0, 2));
      spec.contentType = ContentType::Image;
      spec.albumImages = {"img-" + spec.id};
      spec.albumIds = {spec.id};
    }
    return buildRow(spec);
  }

  std::string act() {
    const int kind = pick(0, 9);
    if (kind <= 3) {
      std::vector<MessageModelItemPtr> batch;
      const int size = pick(0, 7);
      for (int i = 0; i < size; ++i) batch.push_back(newRow());
      // The reference goes first because it reads the quote and album fields of the shared items,
      // which the model's call may already have changed.
      reference_.insertBasedOnClock(batch);
      model_->insertItemsBasedOnClock(batch);
      // The module re-places the marker after each page.
      reference_.resetMarker();
      model_->resetNewMessagesMarker();
      return "batch of " + std::to_string(size);
    }
    if (kind == 4) {
      // The range reaches album3, which newRow never creates, so the case of a missing album comes
      // up as well.
      const std::string album = "album" + std::to_string(pick(0, 3));
      const std::string id = anyId();
      const bool expected = reference_.updateAlbum(album, id);
      EXPECT_EQ(model_->updateAlbumIfExists(album, "img-" + id, id), expected);
      return "album " + album + " += " + id;
    }
    if (kind == 5) {
      const std::string id = anyId();
      reference_.remove(id);
      model_->removeItem(id);
      return "remove " + id;
    }
    if (kind == 6) {
      // About one time in five the id is empty, which must take the marker away without putting it
      // back.
      const std::string id = pick(0, 4) == 0 ? std::string() : anyId();
      reference_.firstUnseen = id;
      model_->setFirstUnseenMessageId(id);
      reference_.resetMarker();
      model_->resetNewMessagesMarker();
      return "first unseen " + id;
    }
    if (kind == 7) {
      std::vector<std::string> ids;
      for (int i = pick(0, 3); i > 0; --i) ids.push_back(anyId());
      reference_.markAsSeen(ids);
      model_->markAsSeen(ids);
      return "seen";
    }
    if (kind == 8) {
      const std::string id = anyId();
      reference_.edited(id);
      model_->updateEditedMsg(id, "new", "raw", {}, ContentType::Message, false, false, {}, {});
      return "edit " + id;
    }
    reference_.removeMarker();
    model_->removeNewMessagesMarker();
    return "remove marker";
  }

  void compareRows() {
    const auto rows = model_->items();
    ASSERT_EQ(rows.size(), reference_.rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const auto& expected = reference_.rows[r].item;
      // Each side creates its own marker, so markers are compared by type and clock, while other
      // rows must be the very same object.
      if (expected->contentType() == ContentType::NewMessagesMarker) {
        EXPECT_EQ(rows[r]->contentType(), ContentType::NewMessagesMarker) << r;
        EXPECT_EQ(rows[r]->clock(), expected->clock()) << r;
      } else {
        EXPECT_EQ(rows[r], expected) << "row " << r;
      }
    }
    EXPECT_EQ(model_->newMessagesMarkerIndex(), reference_.markerIndex());
    // Goes one past the ids that anyId can give, so m41 checks a lookup that must always fail.
    for (int i = 0; i <= 41; ++i) {
      const std::string id = "m" + std::to_string(i);
      EXPECT_EQ(model_->findIndexForMessageId(id), reference_.find(id)) << id;
    }
  }

  std::mt19937 random_;
  MessageModelPtr model_ = MessageModel::newModel();
  ModelLog log_{*model_};
  // Declared last because its initializer asks the model for its role list, so the model has to be
  // built by then.
  ReferenceList reference_{model_->allKeys()};
};

TEST(MessageModelReferenceTest, RandomMergesMatchTheNaiveRules) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A new scenario for each seed starts from an empty list, so a failing seed can be rerun
    // without the ones before it.
    Scenario(seed).run(80);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace velkor::shared_models::test
