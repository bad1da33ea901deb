/*
 * Checks a message list model through its own methods and its Qt interface, comparing values and
 * the exact order of change signals. Rows run from the highest clock at row 0 to the lowest, so in
 * the neighbour roles "next" is the row above and "prev" the row below. A typical test fills the
 * fixture's model, drops the signals of the filling, acts, and compares take() with the expected
 * lines, in which the numbers after a row are roles. Since take() empties the log, a comparison
 * covers what happened since the one before. The new-messages marker is a row too and shifts the
 * rows below it.
 */
#include "app/modules/shared_models/message_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <string>
#include <vector>

#include "app/modules/shared_models/message_row_builder.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

// Joins the ids from row 0 down with commas. The marker's id is empty, so it is written as "*" to
// keep its place visible.
std::string idsOf(const MessageModel& model) {
  std::string out;
  for (const auto& row : model.items()) {
    if (!out.empty()) out += ",";
    out += row->contentType() == ContentType::NewMessagesMarker ? "*" : row->id();
  }
  return out;
}

// The log watches the model from before the first row arrives. It is built from *model, so model
// has to stay declared ahead of log.
class MessageModelTest : public ::testing::Test {
 protected:
  // Taking the log here drops the insert signals, so a test's first comparison starts with the
  // step it is about.
  void fill(const std::vector<MessageModelItemPtr>& rows) {
    model->insertItemsBasedOnClock(rows);
    log.take();
  }
  // Gives the line the log writes when one row is announced with the whole role list. The roles
  // follow the order of allKeys(), so a row announced with the same roles in another order would
  // not match.
  std::string refresh(int row) const {
    std::string line = "data " + std::to_string(row);
    for (int role : model->allKeys()) line += " " + std::to_string(role);
    return line;
  }
  // Derives the sender from the id, so rows with different ids get different senders unless a test
  // sets senderId itself. The timestamp is ten times the clock, which keeps the two apart in
  // expected values: clock 3 gives 30.
  static RowSpec spec(std::string id, std::int64_t clock) {
    RowSpec s;
    s.id = std::move(id);
    s.clock = clock;
    s.timestamp = clock * 10;
    s.senderId = "sender-" + s.id;
    return s;
  }

  MessageModelPtr model = MessageModel::newModel();
  ModelLog log{*model};
};

TEST_F(MessageModelTest, RoleTableAndNeighbourRoles) {
  const auto names = qtModel(*model)->roleNames();
  // Roles run without a gap from 257 to 312, which makes 56. A role added or moved in the middle
  // shifts the numbers that the expected log lines in this file spell out.
  ASSERT_EQ(names.size(), 56);
  EXPECT_EQ(names.value(257), "id");
  EXPECT_EQ(names.value(288), "reactions");
  EXPECT_EQ(names.value(311), "albumImagesCount");
  EXPECT_EQ(names.value(312), "senderIsBot");
  EXPECT_STREQ(qtModel(*model)->metaObject()->className(), "Model");

  fill({message("a", 3), message("b", 2), message("c", 1)});
  struct Case {
    int row;
    int role;
    QVariant value;
  };
  // Row 0 has no row above, so its next index is -1 and its next timestamp 0. Row 2 is the last of
  // three, so its prev index is 3, one past the end, with timestamp 0, content type 0 and an empty
  // sender. Between the ends real neighbours show: row 1's next timestamp is 30, from "a" with
  // clock 3.
  const Case cases[] = {
      {0, MessageModel::NextMsgIndex, -1LL},          {0, MessageModel::NextMsgTimestamp, 0LL},
      {0, MessageModel::PrevMsgIndex, 1LL},           {0, MessageModel::PrevMsgTimestamp, 20LL},
      {0, MessageModel::PrevMsgSenderId, "sender-b"}, {0, MessageModel::PrevMsgContentType, 1LL},
      {1, MessageModel::NextMsgTimestamp, 30LL},      {2, MessageModel::PrevMsgIndex, 3LL},
      {2, MessageModel::PrevMsgTimestamp, 0LL},       {2, MessageModel::PrevMsgContentType, 0LL},
      {2, MessageModel::PrevMsgSenderId, ""},         {2, MessageModel::NextMsgIndex, 1LL},
  };
  for (const Case& c : cases) {
    const QVariant got = roleAt(*model, c.row, c.role);
    EXPECT_EQ(got.toString(), c.value.toString()) << c.row << "/" << c.role;
    // Equal text is not enough: 0 as an int and 0 as a 64-bit integer print alike, so the stored
    // type is compared as well.
    EXPECT_EQ(got.userType(), c.value.userType()) << c.row << "/" << c.role;
  }
  // Steps just outside on both axes: rows -1 and 3 around three rows, and roles 256 and 313 around
  // 257 to 312. They must give an invalid QVariant, not a default value.
  for (auto [row, role] :
       std::vector<std::pair<int, int>>{{-1, 257}, {3, 257}, {0, 256}, {0, 313}}) {
    EXPECT_FALSE(roleAt(*model, row, role).isValid()) << row << "/" << role;
  }
}

// A single row is first and last at once, so both end rules apply to it: next index -1, and prev
// index 1, which equals the row count.
TEST_F(MessageModelTest, OneRowGivesBothEndValues) {
  fill({message("a", 1)});
  EXPECT_EQ(roleAt(*model, 0, MessageModel::NextMsgIndex).toLongLong(), -1);
  EXPECT_EQ(roleAt(*model, 0, MessageModel::PrevMsgIndex).toLongLong(), 1);
  EXPECT_EQ(roleAt(*model, 0, MessageModel::PrevMsgSenderId).toString(), "");
  EXPECT_EQ(roleAt(*model, 0, MessageModel::NextMsgTimestamp).toLongLong(), 0);
}

TEST_F(MessageModelTest, JoinedAndJsonRoles) {
  RowSpec two = spec("a", 2);
  two.links = {"https://a", "https://b"};
  fill({buildRow(two), message("b", 1)});
  // Links are joined by one space with none at the end, and an empty list gives an empty string.
  EXPECT_EQ(roleAt(*model, 0, MessageModel::Links).toString(), "https://a https://b");
  EXPECT_EQ(roleAt(*model, 1, MessageModel::Links).toString(), "");
  EXPECT_EQ(roleAt(*model, 1, MessageModel::MessageAttachments).toString(), "");
  EXPECT_EQ(
      roleAt(*model, 0, MessageModel::TransactionParameters).toString(),
      R"({"id":"","fromAddress":"","address":"","contract":"","value":"","transactionHash":"","commandState":-1,"signature":""})");
}

// Rows without reactions show one shared empty model; a row's first reaction
// gives it a model of its own, which the other rows do not show.
TEST_F(MessageModelTest, RowsShareAnEmptyReactionsModelUntilTheirFirstReaction) {
  fill({message("a", 3), message("b", 2), message("c", 1)});
  // Reads the model the way a view gets it, as an object pointer inside the role's value, so
  // comparing two results tells whether two rows show the same object.
  const auto shown = [&](int row) {
    return reinterpret_cast<QAbstractItemModel*>(
        roleAt(*model, row, MessageModel::Reactions).value<QObject*>());
  };
  QAbstractItemModel* empty = shown(0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(shown(1), empty);
  EXPECT_EQ(empty->rowCount(), 0);

  model->addReaction("b", EmojiId::Heart, true, "0xme", "me", "r1");
  // A reaction is announced on the message's row as the single role 288, even though this first
  // one also swaps the object behind that role.
  EXPECT_EQ(log.take(), (Lines{"data 1 288"}));
  QAbstractItemModel* own = shown(1);
  EXPECT_NE(own, empty);
  EXPECT_EQ(own,
            reinterpret_cast<QAbstractItemModel*>(model->items()[1]->reactionsModel()->vptr()));
  EXPECT_EQ(own->rowCount(), 1);
  // The heart went to "b" alone. Had it been written into the shared model, rows 0 and 2 would
  // show it too and would refuse the same user's heart.
  for (int row : {0, 2}) {
    EXPECT_EQ(shown(row), empty) << row;
    EXPECT_TRUE(
        model->items()[static_cast<std::size_t>(row)]->shouldAddReaction(EmojiId::Heart, "0xme"))
        << row;
  }
  EXPECT_EQ(empty->rowCount(), 0);

  // The row keeps its model when its last reaction goes.
  model->removeReaction("b", EmojiId::Heart, "r1", true);
  EXPECT_EQ(shown(1), own);
  EXPECT_EQ(own->rowCount(), 0);
}

// Rows of one sender share its record; a contact change rewrites it for
// the sender's rows alone and leaves them sharing the new one.
TEST_F(MessageModelTest, RowsOfOneSenderShareItsRecordThroughAContactChange) {
  const auto row = [](std::string id, std::int64_t clock, std::string sender) {
    RowSpec s = spec(std::move(id), clock);
    s.senderId = std::move(sender);
    s.senderDisplayName = "Kay";
    return buildRow(s);
  };
  fill({row("a", 4, "0xk"), row("b", 3, "0xk"), row("c", 2, "0xo"), row("d", 1, "0xk")});
  // Copies the list of pointers, not the rows, so rows[i] still reads the model's own rows after
  // the contact change.
  const auto rows = model->items();
  EXPECT_EQ(rows[0]->sender(), rows[1]->sender());
  EXPECT_EQ(rows[0]->sender(), rows[3]->sender());
  // Row "c" has the same display name but another sender id, and that is enough to give it a
  // record of its own.
  EXPECT_NE(rows[0]->sender(), rows[2]->sender());
  const auto before = rows[0]->sender();

  // The callback is handed rows of other senders as well, so it has to check the sender id itself
  // before it writes.
  model->itemsForContactUpdate("0xk", [](MessageModelItem& item) {
    if (item.senderId() == "0xk") item.setSenderDisplayName("Kay K");
  });
  for (std::size_t i : {0u, 1u, 3u}) {
    EXPECT_EQ(roleAt(*model, static_cast<int>(i), MessageModel::SenderDisplayName).toString(),
              "Kay K")
        << i;
    EXPECT_EQ(rows[i]->sender(), rows[0]->sender()) << i;
  }
  // The change makes a new record and leaves the old one as it was: whoever still holds `before`
  // keeps reading "Kay".
  EXPECT_NE(rows[0]->sender(), before);
  EXPECT_EQ(before->displayName, "Kay");
  EXPECT_EQ(rows[2]->senderDisplayName(), "Kay");
}

TEST_F(MessageModelTest, MergeAnnouncesOneSpanPerRunWithNeighbourRefreshes) {
  // The batch comes unsorted with clocks 2, 9 and 5 and is ordered before it enters. Into an empty
  // model it goes as one span, with one count signal and no neighbour refresh.
  model->insertItemsBasedOnClock({message("x", 2), message("y", 9), message("z", 5)});
  EXPECT_EQ(log.take(), (Lines{"ins 0 2", "count"}));
  EXPECT_EQ(idsOf(*model), "y,z,x");

  // A second model gets its log only after its first two rows are in, so the events below belong
  // to the merge alone.
  auto m = MessageModel::newModel();
  m->insertItemsBasedOnClock({message("ten", 10), message("five", 5)});
  ModelLog events(*m);
  m->insertItemsBasedOnClock({message("seven", 7), message("three", 3), message("twelve", 12)});
  EXPECT_EQ(idsOf(*m), "twelve,ten,seven,five,three");
  auto all = [&](int row) {
    std::string line = "data " + std::to_string(row);
    for (int role : m->allKeys()) line += " " + std::to_string(role);
    return line;
  };
  // Row numbers are those at the moment of the signal. Clock 12 enters at 0 and pushes "ten" to
  // row 1, which is refreshed. Clock 7 enters at 2, between "ten" at 1 and "five" at 3, so both
  // are refreshed. Clock 3 enters at 4, below "five" at 3. The three are not adjacent, so they
  // make three spans, with a count signal after each.
  EXPECT_EQ(events.take(), (Lines{"ins 0 0", all(1), "count", "ins 2 2", all(1), all(3), "count",
                                  "ins 4 4", all(3), "count"}));

  // Known ids change nothing; an id repeated in a batch enters once, the first.
  m->insertItemsBasedOnClock({message("ten", 10), message("five", 1)});
  EXPECT_TRUE(events.take().empty());
  auto first = message("dup", 4);
  // The kept "dup" has clock 4 and lands between "five" and "three"; the dropped one, with clock
  // 11, would have stood above "ten".
  m->insertItemsBasedOnClock({first, message("dup", 11)});
  EXPECT_EQ(idsOf(*m), "twelve,ten,seven,five,dup,three");
  EXPECT_EQ(m->getItemWithMessageId("dup"), first);
}

// With equal clocks the greater id comes first, so "b" stands above "a". The marker takes the
// clock of "c", 4, and a later message with that same clock still goes above it, so the marker
// stays at the end of its clock's rows.
TEST_F(MessageModelTest, EqualClocksOrderByIdAndTheMarkerIsBelowItsClock) {
  fill({message("b", 5), message("a", 5), message("c", 4)});
  EXPECT_EQ(idsOf(*model), "b,a,c");
  model->setFirstUnseenMessageId("c");
  model->resetNewMessagesMarker();
  model->insertItemBasedOnClock(message("0", 4));  // same clock as the marker
  EXPECT_EQ(idsOf(*model), "b,a,c,0,*");
}

// A reply waits while it names a target but has no quoted sender. "reply" is in that state, while
// "done" already has one and must keep "someone".
TEST_F(MessageModelTest, ArrivingTargetCompletesWaitingReplies) {
  RowSpec reply = spec("reply", 9);
  reply.responseTo = "target";
  RowSpec done = spec("done", 8);
  done.responseTo = "target";
  done.quotedMessageFrom = "someone";
  fill({buildRow(reply), buildRow(done)});
  RowSpec target = spec("target", 1);
  target.senderDisplayName = "Tara";
  target.senderIcon = "icon://t";
  target.messageText = "<p>hi</p>";
  target.unparsedText = "hi";
  model->insertItemBasedOnClock(buildRow(target));
  // The waiting reply is filled and announced before the target's own row is inserted. The target
  // has the lowest clock and enters at row 2, so row 1 above it is refreshed.
  EXPECT_EQ(log.take(), (Lines{"data 0 299 305 306 300 301 302", "ins 2 2", refresh(1), "count"}));
  const auto& completed = *model->items()[0];
  EXPECT_EQ(completed.quotedMessageFrom(), "sender-target");
  EXPECT_EQ(completed.quotedMessageAuthorDisplayName(), "Tara");
  EXPECT_EQ(completed.quotedMessageAuthorAvatar(), "icon://t");
  EXPECT_EQ(completed.quotedMessageParsedText(), "<p>hi</p>");
  EXPECT_EQ(completed.quotedMessageText(), "hi");
  EXPECT_EQ(completed.quotedMessageContentType(), ContentType::Message);
  EXPECT_EQ(model->items()[1]->quotedMessageFrom(), "someone");
}

// An album is one row that stands for several message ids. Position lookup, the marker and removal
// accept the id of a later image, while the JSON lookup answers just to the row's own id.
TEST_F(MessageModelTest, AlbumsAnswerForEveryImage) {
  RowSpec album = spec("img1", 5);
  album.albumId = "al";
  album.albumImages = {"p1"};
  album.albumIds = {"img1"};
  fill({message("top", 9), buildRow(album), message("old", 1)});
  EXPECT_FALSE(model->updateAlbumIfExists("other", "p", "x"));
  EXPECT_TRUE(model->updateAlbumIfExists("al", "p2", "img2"));
  // Repeating an image still returns true, because the album exists, but adds nothing and sends no
  // signal: the log holds one line for two calls.
  EXPECT_TRUE(model->updateAlbumIfExists("al", "p2", "img2"));
  EXPECT_EQ(log.take(), (Lines{"data 1 310"}));
  EXPECT_EQ(model->items()[1]->albumMessageImages(), (std::vector<std::string>{"p1", "p2"}));
  EXPECT_EQ(model->findIndexForMessageId("img2"), 1);
  EXPECT_FALSE(model->getMessageByIdAsJson("img2").has_value());
  EXPECT_EQ((*model->getMessageByIdAsJson("img1"))["albumMessageIds"].size(), 2u);

  model->setFirstUnseenMessageId("img2");
  model->resetNewMessagesMarker();
  // "img2" has no row of its own, so the marker goes below the album row that holds it.
  EXPECT_EQ(idsOf(*model), "top,img1,*,old");
  EXPECT_EQ(model->findIndexForMessageId(""), -1);  // the marker's id is empty
}

TEST_F(MessageModelTest, MarkerPlacementAndCount) {
  fill({message("a", 5), message("b", 4), message("c", 3), message("d", 2), message("e", 1)});
  model->resetNewMessagesMarker();  // no marker, no id: nothing
  EXPECT_TRUE(log.take().empty());
  model->setFirstUnseenMessageId("d");
  model->resetNewMessagesMarker();
  // "d" is row 3, so the marker enters at 4. The count of new messages equals the rows above it,
  // here 4, and the marker carries the clock of "d", which is 2.
  EXPECT_EQ(log.take(), (Lines{"ins 4 4", "count"}));
  EXPECT_EQ(model->getNewMessagesCount(), 4);
  EXPECT_EQ(qtModel(*model)->property("newMessagesCount").toInt(), 4);
  EXPECT_EQ(model->items()[4]->clock(), 2);
  model->setFirstUnseenMessageId("e");
  model->resetNewMessagesMarker();
  // The old marker leaves before the new place is worked out. With it gone "e" is row 4 and the
  // new marker enters at 5; counted with the old marker still in, the place would be one too far.
  EXPECT_EQ(log.take(), (Lines{"rem 4 4", "count", "ins 5 5", "count"}));
  EXPECT_EQ(idsOf(*model), "a,b,c,d,e,*");
  model->setFirstUnseenMessageId("");
  model->resetNewMessagesMarker();
  EXPECT_EQ(log.take(), (Lines{"rem 5 5", "count"}));
  EXPECT_EQ(model->getNewMessagesCount(), 0);
}

TEST_F(MessageModelTest, SendStatesEditModePinsAndReactions) {
  fill({message("a", 2), message("b", 1)});
  // An unknown id is passed over without a signal.
  model->itemDelivered("nope");
  EXPECT_TRUE(log.take().empty());
  model->itemSent("b");
  model->itemExpired("b");
  model->itemFailedResending("a", "boom");
  model->setEditModeOn("a");
  model->setEditModeOff("a");
  model->pinUnpinMessage("b", true, "0xpinner");
  model->addReaction("a", EmojiId::Cry, true, "0xme", "me", "r1");
  model->removeReaction("a", EmojiId::Cry, "r1", true);
  model->refreshItemWithId("b");
  // One line per call, in call order. Turning edit mode on and off gives the same line twice,
  // pinning announces two roles at once, and refreshItemWithId sends the whole role list.
  EXPECT_EQ(log.take(), (Lines{"data 1 274", "data 1 274", "data 0 297", "data 0 289", "data 0 289",
                               "data 1 286 287", "data 0 288", "data 0 288", refresh(1)}));
  EXPECT_EQ(model->items()[1]->outgoingDuduve(), "expired");
  EXPECT_EQ(model->items()[0]->resendError(), "boom");
  // A late "sent" or "expired" never takes a delivered row back, and says nothing.
  model->itemDelivered("b");
  (void)log.take();
  model->itemSent("b");
  model->itemExpired("b");
  // A delivered row is not taken back to "sending" either.
  model->itemSending("b");
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(model->items()[1]->outgoingDuduve(), "delivered");
  EXPECT_EQ(roleAt(*model, 1, MessageModel::PinnedBy).toString(), "0xpinner");
}

TEST_F(MessageModelTest, RemovalRefreshesNeighboursAndMarksQuotes) {
  fill({message("a", 3), message("b", 2), message("c", 1)});
  model->removeItem("a");
  // "a" was the top row, so the one neighbour left is "b", now row 0. Its refresh comes after the
  // removal, when its neighbour roles already give the new values.
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", refresh(0), "count"}));
  model->removeItem("c");
  EXPECT_EQ(log.take(), (Lines{"rem 1 1", refresh(0), "count"}));
  EXPECT_EQ(roleAt(*model, 0, MessageModel::PrevMsgSenderId).toString(), "");
  model->removeItem("zzz");
  EXPECT_TRUE(log.take().empty());

  RowSpec album = spec("img1", 5);
  album.albumId = "al";
  album.albumIds = {"img1"};
  RowSpec reply = spec("reply", 9);
  reply.responseTo = "img2";
  reply.quotedAuthor.dto.name = "q.eth";
  reply.quotedAuthor.colorHash = "[1]";
  reply.quotedMessageFrom = "0xq";
  fill({buildRow(reply), buildRow(album)});
  EXPECT_TRUE(model->updateAlbumIfExists("al", "p2", "img2"));
  log.take();
  // Removing by the id of a later image takes the whole album row. The rows left on both sides are
  // refreshed, then the reply to that image is announced with its quote roles.
  model->removeItem("img2");
  EXPECT_EQ(idsOf(*model), "reply,b");
  EXPECT_EQ(log.take(), (Lines{"rem 1 1", refresh(0), refresh(1), "count",
                               "data 0 299 300 301 302 303 304 305 306 307 308 309"}));
  EXPECT_TRUE(model->items()[0]->quotedMessageDeleted());
  // Marking the quote deleted also empties the quoted author, which was "q.eth" before.
  EXPECT_EQ(roleAt(*model, 0, MessageModel::QuotedMessageAuthorName).toString(), "");
  EXPECT_EQ(roleAt(*model, 0, MessageModel::QuotedMessageAuthorColorHash).toString(), "");
}

TEST_F(MessageModelTest, RemovingTheFirstUnseenMessageLeavesNoMarker) {
  fill({message("a", 3), message("b", 2), message("c", 1)});
  model->setFirstUnseenMessageId("b");
  model->resetNewMessagesMarker();
  log.take();
  model->removeItem("b");
  EXPECT_EQ(idsOf(*model), "a,c");
  // The rows are a, b, marker, c. Taking "b" out moves the marker up to row 1, so the same span is
  // removed twice. The neighbours are refreshed after both are gone, so "a" and "c" see each other
  // and not the marker.
  EXPECT_EQ(log.take(), (Lines{"rem 1 1", "rem 1 1", "count", refresh(0), refresh(1), "count"}));
  model->resetNewMessagesMarker();
  EXPECT_EQ(model->newMessagesMarkerIndex(), -1);
}

TEST_F(MessageModelTest, EditsReachTheRowAndItsReplies) {
  RowSpec reply = spec("reply", 9);
  reply.responseTo = "a";
  fill({buildRow(reply), message("a", 3)});
  ParsedText mention;
  mention.type = "mention";
  mention.literal = "0xk";
  ParsedText paragraph;
  paragraph.type = "paragraph";
  paragraph.children = {mention};
  const std::vector<ParsedText> tree{paragraph};
  model->updateEditedMsg("a", "<b>new</b>", "new", tree, ContentType::Message, true, true,
                         {"l1", "l2"}, {"0xk"});
  // The edited row is announced first, then the reply to it, with three quote roles only.
  EXPECT_EQ(log.take(), (Lines{"data 1 275 276 298 278 290 291 293", "data 0 300 301 302"}));
  EXPECT_TRUE(model->items()[1]->isEdited());
  EXPECT_EQ(model->items()[1]->unparsedText(), "new");
  EXPECT_EQ(model->items()[0]->quotedMessageText(), "new");
  EXPECT_EQ(model->items()[0]->quotedMessageParsedText(), "<b>new</b>");
  // The text's tree stays while the text mentions someone, for rendering it again.
  EXPECT_EQ(model->items()[1]->parsedText(), tree);
  // The same tree is passed again, but now with both flags false and no mentions, so the row lets
  // it go.
  model->updateEditedMsg("a", "plain", "plain", tree, ContentType::Message, false, false, {}, {});
  EXPECT_TRUE(model->items()[1]->parsedText().empty());
}

TEST_F(MessageModelTest, SeenMarksAndLookups) {
  RowSpec older = spec("m-old", 1);
  older.seen = false;
  older.mentioned = true;
  older.senderId = "0xs";
  RowSpec newer = spec("m-new", 2);
  newer.seen = false;
  newer.mentioned = true;
  newer.senderId = "0xs";
  fill({buildRow(newer), buildRow(older), message("top", 5)});
  // The first unseen mention is the oldest, at the bottom of the list, while getLastItemFrom gives
  // the sender's newest row.
  EXPECT_EQ(model->getFirstUnseenMentionMessageId(), "m-old");
  EXPECT_EQ(model->getLastItemFrom("0xs")->id(), "m-new");
  EXPECT_EQ(model->getLastItemFrom("0xnone"), nullptr);
  EXPECT_FALSE(model->getMessageByIndexAsJson(3).has_value());
  EXPECT_EQ((*model->getMessageByIndexAsJson(0))["id"], "top");

  model->markAsSeen({"top", "m-old", "unknown"});
  // Ids passed by name are announced even if the row was seen already, as "top" was, and unknown
  // ids are skipped. markAllAsSeen announces just the rows it changes, so a second call is silent.
  EXPECT_EQ(log.take(), (Lines{"data 0 273", "data 2 273"}));
  model->markAllAsSeen();
  EXPECT_EQ(log.take(), (Lines{"data 1 273"}));
  model->markAllAsSeen();
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(model->getFirstUnseenMentionMessageId(), "");
}

TEST_F(MessageModelTest, ClearKeepsTheFirstUnseenId) {
  fill({message("a", 2), message("b", 1)});
  model->setFirstUnseenMessageId("a");
  model->clear();
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
  EXPECT_EQ(model->getCount(), 0);
  // The id survives clear(), but without its message there is no row to put the marker under. Once
  // "a" is back, the next reset places the marker at row 1.
  model->resetNewMessagesMarker();
  EXPECT_EQ(model->newMessagesMarkerIndex(), -1);
  model->insertItemBasedOnClock(message("a", 2));
  model->resetNewMessagesMarker();
  EXPECT_EQ(model->newMessagesMarkerIndex(), 1);
}

// Four rows name the contact in different ways or may do so, and the fifth does not. Row 2 is
// announced merely for containing mentions, although its spec does not say whom it mentions.
TEST_F(MessageModelTest, ContactUpdateAnnouncesTheRolesOfTheFieldsNamingTheContact) {
  RowSpec sent = spec("sent", 4);
  sent.senderId = "0xk";
  RowSpec pinned = spec("pinned", 3);
  pinned.pinnedBy = "0xk";
  RowSpec mentions = spec("mentions", 2);
  mentions.messageContainsMentions = true;
  RowSpec quoting = spec("quoting", 1);
  quoting.quotedMessageFrom = "0xk";
  fill({buildRow(sent), buildRow(pinned), buildRow(mentions), buildRow(quoting),
        message("other", 0)});
  int handed = 0;
  model->itemsForContactUpdate("0xk", [&](MessageModelItem& row) {
    ++handed;
    if (row.senderId() == "0xk") row.setSenderDisplayName("Kay");
  });
  // All five rows go to the callback, "other" included, yet "other" gets no signal: which roles
  // are announced depends on the row's fields, not on what the callback did.
  EXPECT_EQ(handed, 5);
  EXPECT_EQ(log.take(), (Lines{"data 0 267 268 269 270 272 294 295", "data 1 287",
                               "data 2 275 276 278", "data 3 304 305 306 307 308 309"}));
  EXPECT_EQ(roleAt(*model, 0, MessageModel::SenderDisplayName).toString(), "Kay");
}

}  // namespace
}  // namespace velkor::shared_models::test
