/*
 * Checks the list model behind a section's chat rows by itself, without services or an event bus.
 * Small helpers build rows, the model takes them, and the tests compare the order of ids, the
 * rows' fields and the signals Qt would hear. ModelLog turns those signals into lines: "data 1 272
 * 281" says that row 1 changed in roles 272 and 281. Its take() hands the lines over and empties
 * the log, so an expectation covers just what happened since the one before. Where a log is made
 * after setData, the first reset is not in it.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QObject>
#include <algorithm>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/item.h"
#include "app/modules/main/chat_section/model.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::chat_section {
namespace {

using shared_models::test::ModelLog;
using shared_models::test::roleAt;
using Lines = std::vector<std::string>;

// A header row carries its own id as its category id, which is how chats of the category are tied
// to it. Its place in the list comes from categoryPosition; position stays -1.
ChatSectionItemPtr header(const std::string& id, std::int64_t categoryPosition) {
  ChatSectionItem::Fields f;
  f.id = id;
  f.name = "Category " + id;
  f.type = kCategoryType;
  f.position = -1;
  f.categoryId = id;
  f.categoryPosition = categoryPosition;
  f.categoryOpened = true;
  return initItem(std::move(f));
}

// Builds a plain chat. Its type must not be kCategoryType, or the row would count as a header. The
// name "Chat " + id matters to the tests that set the same name again and expect silence.
ChatSectionItemPtr chatRow(const std::string& id, std::int64_t position,
                           const std::string& categoryId = {}) {
  ChatSectionItem::Fields f;
  f.id = id;
  f.name = "Chat " + id;
  f.type = 6;
  f.position = position;
  f.categoryId = categoryId;
  return initItem(std::move(f));
}

// Reads the order from the model's own rows, so a check of the order does not depend on the lookup
// by id.
std::vector<std::string> ids(const ChatSectionModel& model) {
  std::vector<std::string> out;
  for (const auto& row : model.items()) out.push_back(row->id());
  return out;
}

// The record as the chat service holds it, with just the fields that the category and reorder
// operations take from it here.
chat::ChatDto chatDto(const std::string& id, std::int64_t position,
                      const std::string& categoryId = {}) {
  chat::ChatDto chat;
  chat.id = id;
  chat.position = position;
  chat.categoryId = categoryId;
  return chat;
}

TEST(ChatSectionItem, CategoryFlagColourHashAndJson) {
  // A row is a header by its type alone: -1 is one, and 0 is already an ordinary chat.
  for (std::int64_t type : {-1, 0, 1, 3, 6}) {
    ChatSectionItem::Fields f;
    f.type = type;
    EXPECT_EQ(initItem(f)->isCategory(), type == -1) << type;
  }
  ChatSectionItem::Fields f;
  f.id = "c";
  f.memberRole = MemberRole::Admin;
  f.trustDuduve = TrustDuduve::Untrustworthy;
  f.onlineDuduve = OnlineDuduve::Online;
  const auto row = initItem(f);
  // A row without colour segments still has a hash model, an empty one, so a reader gets an object
  // and not null.
  ASSERT_NE(row->colorHash(), nullptr);
  EXPECT_TRUE(row->colorHash()->items().empty());
  const auto json = row->toJsonNode();
  // The object keeps its keys in the order they were written; sorted by name, "categoryId" would
  // come before "itemId". The size and the places below pin that order, so a key added or moved in
  // toJsonNode needs a change here.
  EXPECT_EQ(json.size(), 25u);
  EXPECT_EQ(json.begin().key(), "itemId");
  EXPECT_EQ(json["memberRole"], "Admin");
  EXPECT_EQ(json["trustDuduve"], "Untrustworthy");
  EXPECT_EQ(json["onlineDuduve"], "Online");
  EXPECT_EQ(json["categoryId"], "");
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys[1], "name");
  EXPECT_EQ(keys[2], "memberRole");
  EXPECT_EQ(keys[8], "type");
  EXPECT_EQ(keys[18], "highlight");
  EXPECT_EQ(keys[19], "categoryOpened");

  // initItem took a copy of the fields, so they can be changed and used for a second row without
  // touching the first.
  f.colorHash.segments = {{2, 5}, {1, 3}};
  EXPECT_EQ(initItem(f)->colorHash()->items().size(), 2u);
}

// One insertion into a prepared list. The rows come from functions and not from ready pointers,
// because appendItem may change the row it is given; each run thus starts with fresh rows.
// `placed` is what appendItem answers: false when the row's category has no header, although the
// row is listed all the same.
struct InsertCase {
  const char* name;
  std::vector<ChatSectionItemPtr> (*before)();
  ChatSectionItemPtr (*row)();
  bool ignoreCategory;
  std::vector<std::string> expected;
  bool placed;
};

class ChatSectionModelInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(ChatSectionModelInsert, PlacesTheRowByItsCategoryAndPosition) {
  const InsertCase& c = GetParam();
  auto model = ChatSectionModel::newModel();
  model->setData(c.before());
  // Made after setData, so that the log holds the insertion alone.
  ModelLog log(*model);
  EXPECT_EQ(model->appendItem(c.row(), c.ignoreCategory), c.placed);
  EXPECT_EQ(ids(*model), c.expected);
  // The change of the count is announced last, after the row itself is in the list.
  EXPECT_EQ(log.take().back(), "count");
  model->dispose();
}

// Places are clamped to the list at both ends. A header with category position 2 in a list of one
// row goes to row 1, the end; one with -1 goes to row 0, and so does a chat at position -4.
INSTANTIATE_TEST_SUITE_P(
    Positions, ChatSectionModelInsert,
    ::testing::Values(
        InsertCase{"HeaderClampedToTheCount",
                   [] { return std::vector{chatRow("a", 0)}; },
                   [] { return header("H", 2); },
                   false,
                   {"a", "H"},
                   true},
        InsertCase{"HeaderWithoutPositionFirst",
                   [] { return std::vector{chatRow("a", 0)}; },
                   [] { return header("H", -1); },
                   false,
                   {"H", "a"},
                   true},
        InsertCase{
            "ChatRightAfterItsHeader",
            [] {
              // The header is row 3, so position 0 within its category is the row right below it,
              // row 4, and not row 0 of the whole list.
              return std::vector{chatRow("a", 0), chatRow("b", 1), chatRow("c", 2), header("H", 3)};
            },
            [] { return chatRow("x", 0, "H"); },
            false,
            {"a", "b", "c", "H", "x"},
            true},
        InsertCase{"IgnoredCategoryAtTheEnd",
                   [] {
                     // By its category x would go to row 1, right below H, and by its bare
                     // position to row 0. Told to ignore the category, the model puts it after the
                     // last row.
                     return std::vector{header("H", 0), chatRow("a", 0)};
                   },
                   [] { return chatRow("x", 0, "H"); },
                   true,
                   {"H", "a", "x"},
                   true},
        // The header is gone: the chat is still listed, without category.
        InsertCase{"MissingHeaderListedWithoutCategory",
                   [] {
                     // With the category dropped, position 1 counts from the top of the list,
                     // which puts x between a and b.
                     return std::vector{chatRow("a", 0), chatRow("b", 1)};
                   },
                   [] { return chatRow("x", 1, "gone"); },
                   false,
                   {"a", "x", "b"},
                   false},
        InsertCase{"NegativePositionFirst",
                   [] { return std::vector{chatRow("a", 0)}; },
                   [] { return chatRow("x", -4); },
                   false,
                   {"x", "a"},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// One change of the list: a row placed at `position` (a chat without
// category lands there), a row removed by id, or the whole list replaced.
struct ListStep {
  // The kind decides which fields count: Insert uses id and position, Remove the id, Reset the
  // list, and Clear none of them.
  enum Kind { Insert, Remove, Reset, Clear } kind;
  std::string id;
  std::int64_t position = 0;
  // The default lets a step that needs no list be written without one, as {ListStep::Remove, "a"}.
  std::vector<std::string> list = {};
};

// `expected` is the order after the last step. The states in between need no table, since the
// lookup is compared with the model's own rows after each step.
struct IndexCase {
  const char* name;
  std::vector<std::string> start;
  std::vector<ListStep> steps;
  std::vector<std::string> expected;
};

class ChatSectionModelIndex : public ::testing::TestWithParam<IndexCase> {};

// The size before the push is the row's position, so the rows are numbered 0, 1, 2 in the order of
// the list. New rows are made on every call, and no two models share one.
std::vector<ChatSectionItemPtr> rowsOf(const std::vector<std::string>& list) {
  std::vector<ChatSectionItemPtr> rows;
  for (const auto& id : list) rows.push_back(chatRow(id, static_cast<std::int64_t>(rows.size())));
  return rows;
}

// Every id seen is found at its first row, or not at all once gone.
void expectEveryIdAtItsFirstRow(const ChatSectionModel& model, const std::vector<std::string>& seen,
                                const std::string& after) {
  // The listed order is the truth here, and the lookup by id has to agree with it. With a, c, a
  // listed, "a" must answer 0 and not 2, and "b" must answer -1.
  const std::vector<std::string> listed = ids(model);
  for (const auto& id : seen) {
    const auto first = std::find(listed.begin(), listed.end(), id);
    const int expected = first == listed.end() ? -1 : static_cast<int>(first - listed.begin());
    EXPECT_EQ(model.getItemIdxById(id), expected) << id << " after " << after;
    EXPECT_EQ(model.isItemWithIdAdded(id), expected >= 0) << id << " after " << after;
  }
}

TEST_P(ChatSectionModelIndex, FindsEachRowByIdAfterEveryChange) {
  const IndexCase& c = GetParam();
  auto model = ChatSectionModel::newModel();
  model->setData(rowsOf(c.start));
  // Ids are added to this list and never taken out, so a removed row goes on being looked up and
  // must stay unfound. The extra id checks a miss in every state.
  std::vector<std::string> seen = c.start;
  seen.push_back("never listed");
  for (const ListStep& step : c.steps) {
    std::string done;
    // `done` describes the step in words, so that a failure names the change after which the
    // lookup went wrong.
    switch (step.kind) {
      case ListStep::Insert:
        model->appendItem(chatRow(step.id, step.position));
        done = "inserting " + step.id + " at " + std::to_string(step.position);
        break;
      case ListStep::Remove:
        model->removeItemById(step.id);
        done = "removing " + step.id;
        break;
      case ListStep::Reset:
        model->setData(rowsOf(step.list));
        // The new ids join the old ones: after a reset the old rows must no longer be found, and
        // the new ones must be.
        seen.insert(seen.end(), step.list.begin(), step.list.end());
        done = "a reset";
        break;
      case ListStep::Clear:
        model->clearItems();
        done = "clearing";
        break;
    }
    seen.push_back(step.id);
    // Checked after each step and not just at the end, because a later reset or clear would hide a
    // wrong row number left by an earlier step.
    expectEveryIdAtItsFirstRow(*model, seen, done);
  }
  EXPECT_EQ(ids(*model), c.expected);
  model->dispose();
}

// Long enough for changes near the top, in the middle and near the end to shift different numbers
// of rows.
const std::vector<std::string> kEight{"a", "b", "c", "d", "e", "f", "g", "h"};

// A step's position counts in the list as the steps before left it. In the middle case x goes to
// row 2, y to row 7 of the nine rows then listed, and z to row 5, which moves y on to row 8. In
// the repeated case the list runs c a b c, then c a b c a, a b c a, a b b c a, a b c a and at last
// a c a: a removal takes one row, the first with that id.
INSTANTIATE_TEST_SUITE_P(Changes, ChatSectionModelIndex,
                         ::testing::Values(
                             // New one-to-one chats come at the top, one after another.
                             IndexCase{"EachNewRowOnTop",
                                       {},
                                       {{ListStep::Insert, "s1", 0},
                                        {ListStep::Insert, "s2", 0},
                                        {ListStep::Insert, "s3", 0},
                                        {ListStep::Insert, "s4", 0}},
                                       {"s4", "s3", "s2", "s1"}},
                             IndexCase{"AtTheEnd",
                                       {"a", "b"},
                                       {{ListStep::Insert, "x", 9}, {ListStep::Insert, "y", 3}},
                                       {"a", "b", "x", "y"}},
                             IndexCase{"InTheMiddleNearEitherEnd",
                                       kEight,
                                       {{ListStep::Insert, "x", 2},
                                        {ListStep::Insert, "y", 7},
                                        {ListStep::Insert, "z", 5}},
                                       {"a", "b", "x", "c", "d", "z", "e", "f", "y", "g", "h"}},
                             IndexCase{"RemovedFromTheTopTheMiddleAndTheEnd",
                                       kEight,
                                       {{ListStep::Remove, "a"},
                                        {ListStep::Remove, "c"},
                                        {ListStep::Remove, "h"},
                                        {ListStep::Remove, "f"},
                                        {ListStep::Remove, "absent"},
                                        {ListStep::Remove, "b"}},
                                       {"d", "e", "g"}},
                             IndexCase{"InsertsAndRemovesInTurn",
                                       kEight,
                                       {{ListStep::Insert, "x", 0},
                                        {ListStep::Remove, "e"},
                                        {ListStep::Insert, "y", 4},
                                        {ListStep::Remove, "x"},
                                        {ListStep::Insert, "x", 8},
                                        {ListStep::Remove, "a"},
                                        {ListStep::Insert, "z", 0}},
                                       {"z", "b", "c", "y", "d", "f", "g", "h", "x"}},
                             IndexCase{"AResetOrAClearForgetsTheOldRows",
                                       kEight,
                                       {{ListStep::Insert, "x", 0},
                                        {ListStep::Reset, "", 0, {"p", "q", "r"}},
                                        {ListStep::Insert, "y", 1},
                                        {ListStep::Remove, "p"},
                                        {ListStep::Clear, ""},
                                        {ListStep::Insert, "z", 0}},
                                       {"z"}},
                             // Not made by the section, but the list takes it: the first row
                             // answers, and the next once the first is gone.
                             IndexCase{"ARepeatedIdAnswersItsFirstRow",
                                       {"a", "b", "c"},
                                       {{ListStep::Insert, "c", 0},
                                        {ListStep::Insert, "a", 9},
                                        {ListStep::Remove, "c"},
                                        {ListStep::Insert, "b", 2},
                                        {ListStep::Remove, "b"},
                                        {ListStep::Remove, "b"}},
                                       {"a", "c", "a"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChatSectionModel, MissingHeaderChatLosesItsCategory) {
  auto model = ChatSectionModel::newModel();
  const auto row = chatRow("x", 0, "gone");
  // Set to a value other than -1, so that the reset below shows as a change.
  row->setCategoryPosition(4);
  EXPECT_FALSE(model->appendItem(row));
  // The model holds the very row it was given and clears the category on it, so the caller's
  // pointer sees the change.
  EXPECT_EQ(row->categoryId(), "");
  EXPECT_EQ(row->categoryPosition(), -1);
  EXPECT_EQ(model->getCount(), 1);
  model->dispose();
}

TEST(ChatSectionModel, RolesAndTheQtSide) {
  auto model = ChatSectionModel::newModel();
  // This log is made before setData on purpose, to see the lines the first filling gives.
  ModelLog log(*model);
  model->setData({header("H", 0), chatRow("a", 0, "H")});
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
  QAbstractItemModel* qt = shared_models::test::qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "Model");
  EXPECT_EQ(qt->property("count").toInt(), 2);
  const auto names = qt->roleNames();
  // The 27 roles of the list, then the newest message's four and the
  // unread count.
  EXPECT_EQ(names.size(), 32);
  // Roles start one above Qt::UserRole, which is 256, and run without a gap: 257 to 288 makes the
  // 32 names counted above. QML uses the names, while the numbers appear in the change signals.
  EXPECT_EQ(names.value(257), "itemId");
  EXPECT_EQ(names.value(280), "isCategory");
  EXPECT_EQ(names.value(283), "requiresPermissions");
  EXPECT_EQ(names.value(284), "lastMessageText");
  EXPECT_EQ(names.value(285), "lastMessageContentType");
  EXPECT_EQ(names.value(286), "lastMessageSenderName");
  EXPECT_EQ(names.value(287), "lastMessageFromMe");
  EXPECT_EQ(names.value(288), "unviewedMessagesCount");
  EXPECT_TRUE(roleAt(*model, 0, 280).toBool());
  EXPECT_FALSE(roleAt(*model, 1, 280).toBool());
  // Role 264 answers the colour hash as an object, which is why it gets a check of its own and is
  // absent from the table of plain values further down.
  EXPECT_NE(roleAt(*model, 0, 264).value<QObject*>(), nullptr);
  EXPECT_EQ(roleAt(*model, 1, 257).toString(), "a");
  // One role past the last, one before the first and a row past the end all answer an invalid
  // value.
  EXPECT_FALSE(roleAt(*model, 1, 289).isValid());
  EXPECT_FALSE(roleAt(*model, 1, 256).isValid());
  EXPECT_FALSE(roleAt(*model, 2, 257).isValid());

  // Called by name through the meta-object, as QML does. Closing a category touches the header and
  // the chats in it, so both rows are announced.
  QMetaObject::invokeMethod(qt, "changeCategoryOpened", Q_ARG(QString, "H"), Q_ARG(bool, false));
  EXPECT_EQ(log.take(), (Lines{"data 0 277", "data 1 277"}));
  EXPECT_FALSE(model->getItemById("a")->categoryOpened());

  model->clearItems();
  // Unlike setData, clearing gives a reset line without a count line.
  EXPECT_EQ(log.take(), (Lines{"reset"}));
  model->dispose();
}

TEST(ChatSectionModel, ActiveItemAndLoaders) {
  auto model = ChatSectionModel::newModel();
  model->setData({chatRow("a", 0), chatRow("b", 1)});
  ModelLog log(*model);
  model->setActiveItem("a");
  // Role 272 is the active flag and 281 the loader flag. Becoming active turns both on.
  EXPECT_EQ(log.take(), (Lines{"data 0 272 281"}));
  model->setActiveItem("a");
  EXPECT_TRUE(log.take().empty());
  model->setActiveItem("b");
  // The row left behind loses its active flag alone. Its loader flag stays on, so a chat shown
  // before remains loaded.
  EXPECT_EQ(log.take(), (Lines{"data 0 272", "data 1 272 281"}));
  EXPECT_TRUE(model->getItemById("a")->loaderActive());
  // An id that is not listed still takes the flag from the active row, and then no row is active.
  model->setActiveItem("nobody");
  EXPECT_EQ(log.take(), (Lines{"data 1 272"}));
  EXPECT_TRUE(model->getItemById("b")->loaderActive());
  // Dropping the loader announces both roles, even for a row that is no longer active.
  model->disableChatLoader("a");
  EXPECT_EQ(log.take(), (Lines{"data 0 272 281"}));
  EXPECT_FALSE(model->getItemById("a")->loaderActive());
  model->dispose();
}

TEST(ChatSectionModel, ChecksAnnounceOnlyChangesOthersAlways) {
  auto model = ChatSectionModel::newModel();
  model->setData({chatRow("a", 0)});
  ModelLog log(*model);
  // These setters compare first. The values given are the ones the row already has, so none of
  // them may send a signal.
  model->renameItemById("a", "Chat a");
  model->changeMutedOnItemById("a", false);
  model->changeBlockedOnItemById("a", false);
  model->updateItemOnlineDuduveById("a", OnlineDuduve::Inactive);
  model->updateLastMessageTimestampOnItemById("a", 0);
  EXPECT_TRUE(log.take().empty());
  // These three send their signal without comparing, even here, where the name is unchanged. An id
  // that is not listed is passed over silently.
  model->updateNameColorIconOnItemById("a", "Chat a", "", "");
  model->updateNotificationsForItemById("a", false, 0, 0);
  model->updateItemDetailsById("a", "n", "i", TrustDuduve::Trusted);
  model->renameItemById("missing", "x");
  EXPECT_EQ(log.take(), (Lines{"data 0 258 261 260", "data 0 268 269 288", "data 0 258 260 278"}));
  model->dispose();
}

// Every role answers the row's own field, by the table's number.
TEST(ChatSectionModel, EveryRoleAnswersItsField) {
  ChatSectionItem::Fields f;
  f.id = "c";
  f.name = "Chat";
  f.type = 3;
  f.memberRole = MemberRole::Admin;
  f.icon = "icon";
  f.color = "#fff";
  f.colorId = 4;
  f.emoji = "e";
  f.description = "about";
  // Too large for 32 bits, so the expected value is a qint64 and the comparison below uses
  // toLongLong.
  f.lastMessageTimestamp = 1700000000000;
  f.hasUnreadMessages = true;
  f.notificationsCount = 2;
  f.unviewedMessagesCount = 7;
  f.muted = true;
  f.blocked = true;
  f.active = true;
  f.position = 5;
  f.categoryId = "cat";
  f.categoryPosition = 6;
  f.categoryOpened = true;
  f.highlight = true;
  f.trustDuduve = TrustDuduve::Trusted;
  f.onlineDuduve = OnlineDuduve::Online;
  f.loaderActive = true;
  f.locked = true;
  f.requiresPermissions = true;
  f.lastMessage = {"hi there", common::ContentType::Message, "Alice", true};
  auto model = ChatSectionModel::newModel();
  model->setData({initItem(f)});
  // Enums are answered as plain numbers. Role 280 has no field of its own: it follows from the
  // type, and 3 is not a category.
  const std::vector<std::pair<int, QVariant>> expected{
      {257, "c"},  {258, "Chat"},     {259, 4},       {260, "icon"},  {261, "#fff"},
      {262, 4},    {263, "e"},        {265, "about"}, {266, 3},       {267, qint64(1700000000000)},
      {268, true}, {269, 2},          {270, true},    {271, true},    {272, true},
      {273, 5},    {274, "cat"},      {275, 6},       {276, true},    {277, true},
      {278, 1},    {279, 1},          {280, false},   {281, true},    {282, true},
      {283, true}, {284, "hi there"}, {285, 1},       {286, "Alice"}, {287, true},
      {288, 7}};
  for (const auto& [role, value] : expected) {
    const QVariant answer = roleAt(*model, 0, role);
    // The kind of the expected value picks the comparison, so a role may answer a number in a
    // wider or narrower integer type and still match.
    if (value.type() == QVariant::String) {
      EXPECT_EQ(answer.toString(), value.toString()) << role;
    } else if (value.type() == QVariant::Bool) {
      EXPECT_EQ(answer.toBool(), value.toBool()) << role;
    } else {
      EXPECT_EQ(answer.toLongLong(), value.toLongLong()) << role;
    }
  }
  model->dispose();
}

TEST(ChatSectionModel, ANewLastMessageAnnouncesItsFourRolesOnlyWhenItChanged) {
  auto model = ChatSectionModel::newModel();
  model->setData({chatRow("a", 0), chatRow("b", 1)});
  ModelLog log(*model);
  const ChatSectionItem::LastMessageLine hello{"hello", common::ContentType::Message, "Ann", false};
  model->updateLastMessageOnItemById("b", hello);
  // The four parts travel in one signal, so a delegate does not see new words with the old sender.
  EXPECT_EQ(log.take(), (Lines{"data 1 284 285 286 287"}));
  EXPECT_EQ(model->getItemById("b")->lastMessage(), hello);
  model->updateLastMessageOnItemById("b", hello);
  model->updateLastMessageOnItemById("missing", hello);
  EXPECT_TRUE(log.take().empty());
  // An edit that changes only the words, and a deletion that leaves none.
  model->updateLastMessageOnItemById("b", {"hello!", common::ContentType::Message, "Ann", false});
  model->updateLastMessageOnItemById("b", {});
  // Even when only the words differ, all four roles are announced. The empty line is a change like
  // any other.
  EXPECT_EQ(log.take(), (Lines{"data 1 284 285 286 287", "data 1 284 285 286 287"}));
  EXPECT_EQ(roleAt(*model, 1, 284).toString(), "");
  EXPECT_EQ(roleAt(*model, 1, 285).toInt(), 0);
  model->dispose();
}

TEST(ChatSectionModel, CategoryOperations) {
  auto model = ChatSectionModel::newModel();
  // H is row 0, x and y are rows 1 and 2 in its category, and z is row 3 without one.
  model->setData({header("H", 0), chatRow("x", 0, "H"), chatRow("y", 1, "H"), chatRow("z", 0)});
  // chatRow does not set the category position, so the two chats are given their header's 0 by
  // hand.
  model->getItemById("x")->setCategoryPosition(0);
  model->getItemById("y")->setCategoryPosition(0);
  ModelLog log(*model);

  model->changeMutedOnItemByCategoryId("H", true);
  // Muting by category id reaches the header and its chats, and z stays as it was.
  EXPECT_EQ(log.take(), (Lines{"data 0 270", "data 1 270", "data 2 270"}));
  EXPECT_FALSE(model->getItemById("z")->muted());

  // Headers are never touched, even when a chat carries a header's id.
  model->updateItemsWithCategoryDetailsById({chatDto("H", 9), chatDto("z", 2, "H")}, "H", 5);
  // The single line for row 3 shows that the record with the header's id was skipped; z took the
  // position, the category id and the category position in one signal.
  EXPECT_EQ(log.take(), (Lines{"data 3 273 274 275"}));
  EXPECT_EQ(model->getItemById("z")->categoryPosition(), 5);

  // The chat the category drops without saying where keeps its fields.
  model->removeCategory("H", {chatDto("x", 3)});
  // The header row goes while the chats keep their order. x takes position 3 from its record but
  // stays in row 0: the field alone does not move a row.
  EXPECT_EQ(ids(*model), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_EQ(model->getItemById("x")->categoryId(), "");
  EXPECT_EQ(model->getItemById("x")->position(), 3);
  // y was not among the records passed, so it still names H although that header is no longer
  // listed.
  EXPECT_EQ(model->getItemById("y")->categoryId(), "H");
  model->dispose();
}

TEST(ChatSectionModel, ReorderSkipsAChatWhoseNewCategoryIsAbsent) {
  auto model = ChatSectionModel::newModel();
  model->setData({header("H", 4), chatRow("a", 0), chatRow("b", 1)});
  ModelLog log(*model);
  // The first record is skipped whole, so a keeps position 0 and does not get 7. b takes category
  // position 4 from H. The last names a chat that is not listed and is ignored.
  model->reorderChats({chatDto("a", 7, "gone"), chatDto("b", 3, "H"), chatDto("none", 1)});
  EXPECT_EQ(log.take(), (Lines{"data 2 273 274 275"}));
  EXPECT_EQ(model->getItemById("a")->position(), 0);
  EXPECT_EQ(model->getItemById("b")->categoryPosition(), 4);
  // reorderChats rewrites fields and leaves the rows where they are.
  EXPECT_EQ(ids(*model), (std::vector<std::string>{"H", "a", "b"}));
  model->dispose();
}

}  // namespace
}  // namespace velkor::chat_section
