/*
 * Pins down how the notification list model inserts, moves, removes and marks its rows, and which
 * model signals each change sends. The tests build their rows with two helpers, let a ModelLog
 * listen to the model and compare its text lines with the expected ones. A log attached after
 * setNewData hears nothing of the filling, and take() empties it, so a comparison covers just the
 * steps since the last one.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "app/modules/main/activity_center/model.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::activity_center::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::ModelLog;
using shared_models::test::roleAt;

// The fixed values matter too: the test of data outside the rows reads four of them back as
// numbers, such as 3 for Mention.
ActivityCenterItemPtr row(const std::string& id, std::int64_t timestamp, bool read = false,
                          MessageItemPtr message = nullptr) {
  return initItem(id, "chat", "", ActivityCenterMembershipDuduve::Pending,
                  contacts::VerificationDuduve::Verifying, "0xme", "name", "author",
                  ActivityCenterNotificationType::Mention, timestamp, read, false, false,
                  std::move(message), nullptr, chat::ChatType::Unknown);
}

std::vector<std::string> ids(const ActivityCenterModel& model) {
  std::vector<std::string> out;
  for (const auto& item : model.items()) out.push_back(item->id());
  return out;
}

std::vector<ActivityCenterItemPtr> rows(const std::vector<std::string>& names) {
  std::vector<ActivityCenterItemPtr> out;
  // Times count up from 100 by position, so with four names the last row has 103 and the one above
  // it 102.
  std::int64_t timestamp = 100;
  for (const auto& name : names) out.push_back(row(name, timestamp++));
  return out;
}

TEST(ActivityCenterModelTest, ABatchKeepsItsOrderOnlyInAnEmptyModel) {
  auto model = ActivityCenterModel::newModel();
  ModelLog log{*model};
  model->addActivityNotificationItemsToList(rows({"a", "b"}));
  EXPECT_EQ(log.take(), (Lines{"reset"}));
  EXPECT_EQ(ids(*model), (std::vector<std::string>{"a", "b"}));
  // A model that has rows takes the batch one item at a time at row 0: c goes above a, then d
  // above c, which reverses the batch. Rows 0 and 1 are announced after each insertion, since the
  // row pushed down has a new row above it and so another previousTimestamp, role 267.
  model->addActivityNotificationItemsToList(rows({"c", "d"}));
  EXPECT_EQ(ids(*model), (std::vector<std::string>{"d", "c", "a", "b"}));
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "data 0-1 266 267", "ins 0 0", "data 0-1 266 267"}));
}

TEST(ActivityCenterModelTest, AListedIdMovesToTheTopWithItsNewValues) {
  auto model = ActivityCenterModel::newModel();
  model->setNewData(rows({"a", "b", "c"}));
  ModelLog log{*model};
  // b is taken out at row 1 and put in at row 0, so the id stays unique while a and c keep their
  // order.
  model->addActivityNotificationItemsToList({row("b", 999, true)});
  EXPECT_EQ(log.take(), (Lines{"rem 1 1", "ins 0 0", "data 0-1 266 267"}));
  EXPECT_EQ(ids(*model), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(roleAt(*model, 0, ActivityCenterModel::Read).toBool());
}

TEST(ActivityCenterModelTest, ASingleRowAnnouncesNoNeighbourChange) {
  auto model = ActivityCenterModel::newModel();
  ModelLog log{*model};
  // The single-row call inserts even into an empty model, where the batch call resets instead.
  model->addActivityNotificationItemToList(row("a", 1));
  EXPECT_EQ(log.take(), (Lines{"ins 0 0"}));
}

TEST(ActivityCenterModelTest, PreviousTimestampIsTheRowAbove) {
  auto model = ActivityCenterModel::newModel();
  model->setNewData(rows({"a", "b", "c", "d"}));
  EXPECT_EQ(roleAt(*model, 0, ActivityCenterModel::PreviousTimestamp).toLongLong(), 0);
  EXPECT_EQ(roleAt(*model, 3, ActivityCenterModel::PreviousTimestamp).toLongLong(), 102);
  EXPECT_EQ(roleAt(*model, 3, ActivityCenterModel::Timestamp).toLongLong(), 103);
}

TEST(ActivityCenterModelTest, RemovalsAreAnnouncedOneByOneAtTheirShiftedRows) {
  struct Case {
    std::vector<std::string> removed;
    Lines announced;
    std::vector<std::string> left;
  };
  // Row numbers count what is left after the earlier removals: once r2 is gone from row 2, r5 has
  // moved from 5 to 4. The order of the given ids plays no part, and an unknown id or an empty
  // list announces nothing.
  const std::vector<Case> cases = {
      {{"r2", "r5"}, {"rem 2 2", "rem 4 4"}, {"r0", "r1", "r3", "r4", "r6"}},
      {{"r5", "r2"}, {"rem 2 2", "rem 4 4"}, {"r0", "r1", "r3", "r4", "r6"}},
      {{"r0", "r1", "r2"}, {"rem 0 0", "rem 0 0", "rem 0 0"}, {"r3", "r4", "r5", "r6"}},
      {{"nope"}, {}, {"r0", "r1", "r2", "r3", "r4", "r5", "r6"}},
      {{}, {}, {"r0", "r1", "r2", "r3", "r4", "r5", "r6"}},
  };
  for (const Case& c : cases) {
    auto model = ActivityCenterModel::newModel();
    model->setNewData(rows({"r0", "r1", "r2", "r3", "r4", "r5", "r6"}));
    ModelLog log{*model};
    model->removeNotifications(c.removed);
    EXPECT_EQ(log.take(), c.announced);
    EXPECT_EQ(ids(*model), c.left);
  }
}

TEST(ActivityCenterModelTest, Marks) {
  auto model = ActivityCenterModel::newModel();
  ModelLog log{*model};
  model->markAllAsRead();
  EXPECT_TRUE(log.take().empty());
  model->setNewData(rows({"a", "b", "c"}));
  log.take();
  // Marking a row that is already read still sends its change, while the unknown id x sends none.
  model->markActivityCenterNotificationRead("b");
  model->markActivityCenterNotificationRead("b");
  model->markActivityCenterNotificationUnread("x");
  EXPECT_EQ(log.take(), (Lines{"data 1 268", "data 1 268"}));
  EXPECT_TRUE(model->items()[1]->read());
  model->markActivityCenterNotificationUnread("b");
  EXPECT_FALSE(model->items()[1]->read());
  log.take();
  model->markAllAsRead();
  EXPECT_EQ(log.take(), (Lines{"data 0-2 268"}));
  for (const auto& item : model->items()) EXPECT_TRUE(item->read());
}

TEST(ActivityCenterModelTest, DataOutsideRowsAndRolesIsEmpty) {
  auto model = ActivityCenterModel::newModel();
  model->setNewData(rows({"a"}));
  EXPECT_FALSE(roleAt(*model, 0, ActivityCenterModel::Message).isValid());
  EXPECT_FALSE(roleAt(*model, 0, ActivityCenterModel::RepliedMessage).isValid());
  // Rows -1 and 1 lie on either side of the single row, and roles 256 and 274 on either side of
  // the 17 roles 257 to 273.
  for (const auto& [r, role] :
       std::vector<std::pair<int, int>>{{-1, 257}, {1, 257}, {0, 256}, {0, 274}}) {
    EXPECT_FALSE(roleAt(*model, r, role).isValid()) << r << " " << role;
  }
  EXPECT_EQ(roleAt(*model, 0, ActivityCenterModel::MembershipDuduve).toLongLong(), 1);
  EXPECT_EQ(roleAt(*model, 0, ActivityCenterModel::VerificationDuduve).toLongLong(), 1);
  EXPECT_EQ(roleAt(*model, 0, ActivityCenterModel::NotificationType).toLongLong(), 3);
  EXPECT_EQ(roleAt(*model, 0, ActivityCenterModel::ChatType).toLongLong(), 0);
  EXPECT_EQ(model->roleNames().size(), 17u);
  EXPECT_EQ(model->roleNames().at(267), "previousTimestamp");
}

TEST(ActivityCenterModelTest, RemovedRowsKeepTheirMessagesUntilALaterTurn) {
  auto later = shared_models::ReleaseLater::create();
  auto model = ActivityCenterModel::newModel(later);
  auto message = shared_models::MessageItem::newMessageItem(
      shared_models::MessageModelItem::initNewMessagesMarkerItem(1, 1));
  std::weak_ptr<shared_models::MessageItem> watched = message;
  // The move leaves the test without a share of the message, so the weak pointer tells when the
  // model side lets go of it.
  model->setNewData({row("a", 1, false, std::move(message)), row("b", 2)});
  auto* qtMessage = qvariant_cast<QObject*>(roleAt(*model, 0, ActivityCenterModel::Message));
  ASSERT_NE(qtMessage, nullptr);
  // The raw object pointer read above may still be in use on the Qt side, so the removal must not
  // destroy the message at once.
  model->removeNotifications({"a"});
  EXPECT_FALSE(watched.expired());
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  EXPECT_TRUE(watched.expired());
  later->dispose();
}

}  // namespace
}  // namespace velkor::activity_center::test
