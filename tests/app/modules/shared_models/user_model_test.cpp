/*
 * Checks the user list model: where rows are placed, what each change announces, and what Qt reads
 * through the roles. Single additions and online changes insert at the first inactive row, while
 * batches are appended as given. An online change is carried out as a removal followed by an
 * insertion. Keys may repeat, and removal by key takes the first match. Log expectations compare
 * the full sequence, so the order of announcements matters as much as their content.
 */
#include "app/modules/shared_models/user_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

// The display name is derived from the key, so a test can pass the same name again and check an
// update that changes nothing.
UserItemPtr user(const std::string& key, OnlineDuduve duduve) {
  return initUserItem(key, "name-" + key, "", false, "", "", "", 0, "", duduve);
}
UserItemPtr online(const std::string& key) { return user(key, OnlineDuduve::Online); }
UserItemPtr inactive(const std::string& key) { return user(key, OnlineDuduve::Inactive); }

// Joins the keys without a separator, which is readable only because these tests use one-letter
// keys.
std::string keysOf(const UserModel& model) {
  std::string out;
  for (const auto& key : model.getItemIds()) out += key;
  return out;
}

class UserModelTest : public ::testing::Test {
 protected:
  // Discards the announcements of the filling, so a test starts from an empty log.
  void fill(const std::vector<UserItemPtr>& rows) {
    model->addItems(rows);
    log.take();
  }

  UserModelPtr model = UserModel::newModel();
  // With the second argument set, the log also holds an "item" line carrying the key of the
  // affected row.
  ModelLog log{*model, true};
};

TEST_F(UserModelTest, AddItemPlacesAboveTheFirstInactiveRow) {
  struct Case {
    std::vector<UserItemPtr> start;
    UserItemPtr added;
    std::string order;
    int row;
  };
  // The new row goes where the first inactive row stands, whatever its own state: with A online
  // and B inactive, both an online C and an inactive D land at row 1. With no inactive row it goes
  // to the end, as C does at row 2.
  const Case cases[] = {
      {.start = {}, .added = online("C"), .order = "C", .row = 0},
      {.start = {online("A"), online("B")}, .added = inactive("C"), .order = "ABC", .row = 2},
      {.start = {online("A"), inactive("B")}, .added = online("C"), .order = "ACB", .row = 1},
      {.start = {online("A"), inactive("B")}, .added = inactive("D"), .order = "ADB", .row = 1},
      {.start = {inactive("A"), inactive("B")}, .added = online("C"), .order = "CAB", .row = 0},
      {.start = {inactive("A"), inactive("B")}, .added = inactive("C"), .order = "CAB", .row = 0},
  };
  for (const Case& c : cases) {
    auto m = UserModel::newModel();
    m->addItems(c.start);
    // Attached after the starting rows are in, so it records only the single addition.
    ModelLog events(*m, true);
    m->addItem(c.added);
    EXPECT_EQ(keysOf(*m), c.order);
    const std::string at = std::to_string(c.row);
    EXPECT_EQ(events.take(), (Lines{"ins " + at + " " + at, "count", "item " + c.added->pubKey()}))
        << c.order;
  }
}

TEST_F(UserModelTest, AddItemsAppendsInOrderWithOneInsertionAndOneCount) {
  model->addItems({});
  EXPECT_TRUE(log.take().empty());
  fill({online("A")});
  // X is inactive and Y online, yet the order stays X, Y. A batch is not sorted by state.
  model->addItems({inactive("X"), online("Y")});
  EXPECT_EQ(keysOf(*model), "AXY");
  // One insertion and one count cover the batch, followed by one item line for each row.
  EXPECT_EQ(log.take(), (Lines{"ins 1 2", "count", "item X", "item Y"}));
}

TEST_F(UserModelTest, OnlineChangeRemovesAndReinsertsOnlineFirst) {
  struct Case {
    std::vector<UserItemPtr> start;
    std::string key;
    OnlineDuduve duduve;
    std::string order;
    Lines events;
  };
  // In the first case A leaves row 0, so the list is B, C. C is now the first inactive row, at 1,
  // and A goes in there: "BAC". The place is therefore found after the removal, not before. The
  // last two cases, an unchanged state and an unknown key, must leave both order and log
  // untouched.
  const Case cases[] = {
      {.start = {online("A"), online("B"), inactive("C")},
       .key = "A",
       .duduve = OnlineDuduve::Inactive,
       .order = "BAC",
       .events = {"rem 0 0", "count", "item A", "ins 1 1", "count", "item A"}},
      {.start = {online("A"), inactive("B"), inactive("C")},
       .key = "C",
       .duduve = OnlineDuduve::Online,
       .order = "ACB",
       .events = {"rem 2 2", "count", "item C", "ins 1 1", "count", "item C"}},
      // Same place again: the whole sequence still runs.
      {.start = {online("A"), inactive("B")},
       .key = "B",
       .duduve = OnlineDuduve::Online,
       .order = "AB",
       .events = {"rem 1 1", "count", "item B", "ins 1 1", "count", "item B"}},
      {.start = {online("A"), inactive("B")},
       .key = "A",
       .duduve = OnlineDuduve::Online,
       .order = "AB",
       .events = {}},
      {.start = {online("A"), inactive("B")},
       .key = "Z",
       .duduve = OnlineDuduve::Inactive,
       .order = "AB",
       .events = {}},
  };
  for (const Case& c : cases) {
    // Each case gets its own model, since an online change reorders the rows.
    auto m = UserModel::newModel();
    m->addItems(c.start);
    ModelLog events(*m, true);
    m->setOnlineDuduve(c.key, c.duduve);
    EXPECT_EQ(keysOf(*m), c.order);
    EXPECT_EQ(events.take(), c.events) << c.order;
  }
}

TEST_F(UserModelTest, FieldUpdatesAnnounceTheirRolesEvenWithoutAChange) {
  fill({online("A"), online("B")});
  // "name-B" is already the name, yet the three name roles are announced: field updates do not
  // compare first.
  model->setName("B", "name-B", "", "");
  model->updateTrustDuduve("B", true);
  model->updateIncomingRequestDuduve("A", UserVerificationState::Answered);
  // No row has the key Z, so this adds nothing to the log.
  model->setName("Z", "x", "y", "z");
  EXPECT_EQ(log.take(), (Lines{"data 1 258 259 261", "item B", "data 1 269", "item B", "data 0 272",
                               "item A"}));
  EXPECT_EQ(roleAt(*model, 1, user_role::IsUntrustworthy).toBool(), true);
  // Answered reaches QML as the number 2.
  EXPECT_EQ(roleAt(*model, 0, user_role::IncomingVerificationDuduve).toLongLong(), 2);
}

TEST_F(UserModelTest, ClearResetsAndTellsCountOnce) {
  fill({online("A"), online("B")});
  model->clear();
  // Clearing sends no item line for the rows that vanish.
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
  EXPECT_EQ(qtModel(*model)->property("count").toInt(), 0);
}

TEST_F(UserModelTest, RemovalsTakeTheFirstRowOfAKey) {
  fill({online("A"), online("B"), online("A")});
  // Marks the second A, so that the checks can tell which of the two was removed.
  model->items()[2]->setDisplayName("second");
  model->removeItemById("A");
  EXPECT_EQ(keysOf(*model), "BA");
  // The marked row survived and moved from row 2 to row 1.
  EXPECT_EQ(model->items()[1]->displayName(), "second");
  model->removeItemById("nobody");
  model->removeItemById("A");
  EXPECT_EQ(keysOf(*model), "B");
  // Two removals, first at row 0 and then at row 1. The unknown key between them left no trace.
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", "count", "item A", "rem 1 1", "count", "item A"}));
  EXPECT_FALSE(model->containsItemWithPubKey("A"));
  EXPECT_TRUE(model->isContactWithIdAdded("B"));
  EXPECT_EQ(model->findIndexByPubKey("b"), -1);  // case-sensitive
}

TEST_F(UserModelTest, RolesAndTheQtContract) {
  // Stored with an ENS name but unverified, so role 259 must read as empty while the colour hash
  // at 265 shows.
  fill({initUserItem("0xa", "Alice", "a.eth", false, "Al", "Owl", "icon", 9, "hash",
                     OnlineDuduve::Online, true, false, true, true,
                     UserContactRequestState::OutgoingPending, UserVerificationState::Canceled,
                     UserVerificationState::Untrustworthy)});
  QAbstractItemModel* qt = qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "Model");
  const auto names = qt->roleNames();
  ASSERT_EQ(names.size(), 17);
  EXPECT_EQ(names.value(257), "pubKey");
  EXPECT_EQ(names.value(265), "colorHash");
  EXPECT_EQ(names.value(273), "outgoingVerificationDuduve");
  // The numbers are long long on purpose, because the types are compared too. Enum states arrive
  // as plain numbers, such as 1 for Online and 3 for OutgoingPending.
  const std::vector<std::pair<int, QVariant>> expected = {
      {257, "0xa"},  {258, "Alice"}, {259, ""},     {260, false}, {261, "Al"}, {262, "Owl"},
      {263, "icon"}, {264, 9LL},     {265, "hash"}, {266, 1LL},   {267, true}, {268, false},
      {269, true},   {270, true},    {271, 3LL},    {272, 4LL},   {273, 6LL}};
  for (const auto& [role, value] : expected) {
    const QVariant got = roleAt(*model, 0, role);
    EXPECT_EQ(got.toString(), value.toString()) << role;
    // Text alone would let the string "9" pass for the number 9.
    EXPECT_EQ(got.userType(), value.userType()) << role;
  }
  EXPECT_FALSE(roleAt(*model, 1, 257).isValid());
  // An invalid index must be answered with an invalid value, even for a known role.
  EXPECT_FALSE(qt->data(QModelIndex(), 257).isValid());
  EXPECT_EQ(qt->property("count").toInt(), 1);
}

}  // namespace
}  // namespace velkor::shared_models::test
