/*
 * Checks the reactions of one message, kept as a list with one row per emoji in emoji order,
 * together with the JSON names and the own-reaction flag of a row. Adding finds or creates the
 * emoji's row and puts an entry in it; removing takes out one entry by its reaction id and drops
 * the row when none is left. The expected log lines show the signals as well: adding sends a count
 * signal even when no row is new, while removing sends one only when a row goes.
 */
#include "app/modules/shared_models/message_reaction_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

// Writes the emoji numbers without a separator. This stays readable because valid ids are the
// single digits 1 to 6.
std::string emojisOf(const MessageReactionModel& model) {
  std::string out;
  for (const auto& item : model.items()) out += std::to_string(static_cast<int>(item.emojiId()));
  return out;
}

class MessageReactionModelTest : public ::testing::Test {
 protected:
  MessageReactionModelPtr model = MessageReactionModel::newMessageReactionModel();
  ModelLog log{*model};
};

// A value outside the range must return false and leave the output untouched, so Cry has to
// survive the call. 0 and 7 are the nearest values on either side.
TEST(EmojiIdTest, OnlyOneToSixConvert) {
  for (std::int64_t value : {0, 7, -1, 256}) {
    EmojiId out = EmojiId::Cry;
    EXPECT_FALSE(toEmojiIdAsEnum(value, out)) << value;
    EXPECT_EQ(out, EmojiId::Cry);
  }
  for (std::int64_t value = 1; value <= 6; ++value) {
    EmojiId out = EmojiId::Heart;
    EXPECT_TRUE(toEmojiIdAsEnum(value, out));
    EXPECT_EQ(static_cast<std::int64_t>(out), value);
  }
}

TEST_F(MessageReactionModelTest, RowsStayInEmojiOrderOneRowPerEmoji) {
  model->addReaction(EmojiId::Angry, false, "0xb", "bob", "r1");
  model->addReaction(EmojiId::Heart, false, "0xb", "bob", "r2");
  model->addReaction(EmojiId::Laughing, false, "0xb", "bob", "r3");
  EXPECT_EQ(emojisOf(*model), "146");
  // Angry (6) enters the empty list at 0. Heart (1) goes in front of it, again at 0. Laughing (4)
  // falls between the two, at 1, giving "146".
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "count", "ins 0 0", "count", "ins 1 1", "count"}));
  model->addReaction(EmojiId::Laughing, false, "0xc", "carol", "r4");
  // A second user's Laughing changes the row in place. Its four roles are announced and a count
  // signal follows, although there are still three rows.
  EXPECT_EQ(log.take(), (Lines{"data 1 257 258 259 260", "count"}));
  EXPECT_EQ(model->getCount(), 3);
  EXPECT_EQ(qtModel(*model)->property("count").toInt(), 3);
  EXPECT_EQ(roleAt(*model, 1, MessageReactionModel::NumberOfReactions).toLongLong(), 2);
  // Names appear in the order the reactions came in.
  EXPECT_EQ(
      roleAt(*model, 1, MessageReactionModel::JsonArrayOfUsersReactedWithThisEmoji).toString(),
      R"(["bob","carol"])");
  EXPECT_FALSE(roleAt(*model, 3, MessageReactionModel::EmojiIdRole).isValid());
  EXPECT_FALSE(roleAt(*model, -1, MessageReactionModel::EmojiIdRole).isValid());
  EXPECT_STREQ(qtModel(*model)->metaObject()->className(), "MessageReactionModel");
}

TEST_F(MessageReactionModelTest, TheCurrentUsersFlag) {
  model->addReaction(EmojiId::Heart, true, "0xme", "me", "mine");
  model->addReaction(EmojiId::Heart, false, "0xb", "bob", "his");
  EXPECT_TRUE(roleAt(*model, 0, MessageReactionModel::DidIReactWithThisEmoji).toBool());
  // Someone else's reaction going does not clear it.
  model->removeReaction(EmojiId::Heart, "his", false);
  EXPECT_TRUE(model->items()[0].didIReactWithThisEmoji());
  model->addReaction(EmojiId::Heart, false, "0xb", "bob", "his2");
  log.take();
  // An unknown reaction id changes nothing, flag included, and says nothing.
  model->removeReaction(EmojiId::Heart, "unknown", true);
  EXPECT_TRUE(model->items()[0].didIReactWithThisEmoji());
  EXPECT_EQ(model->items()[0].numberOfReactions(), 2);
  EXPECT_TRUE(log.take().empty());
  // Taking out the user's own entry by its real id clears the flag. Bob's entry keeps the row
  // alive, so there is a data line but no count signal.
  model->removeReaction(EmojiId::Heart, "mine", true);
  EXPECT_FALSE(model->items()[0].didIReactWithThisEmoji());
  EXPECT_EQ(log.take(), (Lines{"data 0 257 258 259 260"}));
}

// The flag follows the entries that are left, not the last argument alone: removing "m1" as one's
// own keeps it set because "m2" remains, and the lookup then finds "m2".
TEST_F(MessageReactionModelTest, OwnFlagStaysWhileAnotherOwnEntryRemains) {
  model->addReaction(EmojiId::Cry, true, "0xme", "me", "m1");
  model->addReaction(EmojiId::Cry, true, "0xme", "me", "m2");
  model->removeReaction(EmojiId::Cry, "m1", true);
  EXPECT_TRUE(model->items()[0].didIReactWithThisEmoji());
  EXPECT_EQ(model->getReactionId(EmojiId::Cry, "0xme"), "m2");
}

TEST_F(MessageReactionModelTest, LastReactionTakesItsRowAlong) {
  model->addReaction(EmojiId::Heart, false, "0xb", "bob", "r1");
  model->addReaction(EmojiId::Cry, false, "0xb", "bob", "r2");
  // The same reaction id is accepted twice and makes two entries.
  model->addReaction(EmojiId::Cry, false, "0xb", "bob", "r2");
  log.take();
  model->removeReaction(EmojiId::Cry, "r2", false);  // the first of two alike
  EXPECT_EQ(model->items()[1].numberOfReactions(), 1);
  model->removeReaction(EmojiId::Heart, "r1", false);
  model->removeReaction(EmojiId::Angry, "r1", false);  // no row: nothing
  EXPECT_EQ(emojisOf(*model), "5");
  // Removing one of the two alike just updates row 1. Heart's single entry takes row 0 with it,
  // and the call for Angry leaves no line.
  EXPECT_EQ(log.take(), (Lines{"data 1 257 258 259 260", "rem 0 0", "count"}));
}

TEST_F(MessageReactionModelTest, LookupsForAnEmojiWithoutARow) {
  EXPECT_TRUE(model->shouldAddReaction(EmojiId::Heart, "0xb"));
  EXPECT_EQ(model->getReactionId(EmojiId::Heart, "0xb"), "");
  // Without a row for the emoji, the position is where its row would go, 0 in an empty list.
  EXPECT_EQ(model->findPositionForTheItemWithEmojiId(EmojiId::Heart), 0);
  model->addReaction(EmojiId::Heart, false, "0xb", "bob", "r1");
  EXPECT_FALSE(model->shouldAddReaction(EmojiId::Heart, "0xb"));
  EXPECT_TRUE(model->shouldAddReaction(EmojiId::Heart, "0xc"));
  EXPECT_EQ(model->getReactionId(EmojiId::Heart, "0xb"), "r1");
}

TEST(MessageReactionItemTest, NamesAsJsonCountRepeatsAndEscape) {
  struct Case {
    std::vector<std::string> names;
    std::string json;
  };
  // The expected text is JSON: quotes and backslashes get a backslash, and a tab becomes the two
  // characters \t. Other characters, such as the star, stay as they are. A name given twice is
  // listed and counted twice.
  const Case cases[] = {
      {{}, "[]"},
      {{"alice", "bob"}, R"(["alice","bob"])"},
      {{"bob", "bob"}, R"(["bob","bob"])"},
      {{"say \"hi\"", "back\\slash", "tab\t"}, R"(["say \"hi\"","back\\slash","tab\t"])"},
      {{"Zoë 🌟"}, "[\"Zoë 🌟\"]"},
  };
  for (const Case& c : cases) {
    MessageReactionItem item = initMessageReactionItem(EmojiId::Heart);
    for (const auto& name : c.names) item.addReaction(false, "0x" + name, name, "id");
    EXPECT_EQ(item.jsonArrayOfUsersReactedWithThisEmoji(), c.json);
    EXPECT_EQ(item.numberOfReactions(), static_cast<std::int64_t>(c.names.size()));
  }
}

}  // namespace
}  // namespace velkor::shared_models::test
