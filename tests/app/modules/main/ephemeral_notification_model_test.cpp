/*
 * Drives two list models of the main module directly, with no view attached: rows go in through
 * the models' own calls and are read back by item lookup, by Qt role number and from a log of
 * model signals. The log collects from the moment it is attached, and taking its lines also
 * empties it, so a check sees only what happened since the previous take. Each test builds its own
 * model and shares no rows with the others.
 */
#include "app/modules/main/ephemeral_notification_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/modules/main/chat_search_model.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::main_module::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::ModelLog;
using shared_models::test::roleAt;

EphemeralNotificationItem toast(
    std::int64_t id, const std::string& title,
    EphemeralNotificationType type = EphemeralNotificationType::Default) {
  return EphemeralNotificationItem::initItem(id, title, 5000, "sub", "icon", false, type, "url",
                                             {});
}

TEST(EphemeralNotificationModelTest, RowsAreRemovedByIdKeepingOrder) {
  auto model = EphemeralNotificationModel::newModel();
  ModelLog log{*model};
  EXPECT_EQ(model->findIndexById(1), -1);
  model->addItem(toast(1, "A"));
  model->addItem(toast(2, "B", EphemeralNotificationType::Success));
  model->addItem(toast(3, "C"));
  // A repeated id is accepted as a further row: indexes 0 to 3 now hold ids 1, 2, 3, 2, and a
  // lookup of 2 finds the earlier one, "B".
  model->addItem(toast(2, "B again"));
  log.take();
  EXPECT_EQ(model->getItemWithId(2).title(), "B");
  model->removeItemWithId(2);
  // Only the first match goes, at row 1; "C" moves from index 2 to 1 and the second id 2 from 3 to
  // 2.
  EXPECT_EQ(log.take(), (Lines{"rem 1 1"}));
  EXPECT_EQ(model->items()[1].title(), "C");
  EXPECT_EQ(model->items()[2].title(), "B again");
  model->removeItemWithId(7);
  EXPECT_TRUE(log.take().empty());
  // An unknown id yields an item with id 0 instead of failing.
  EXPECT_EQ(model->getItemWithId(7).id(), 0);
  EXPECT_EQ(roleAt(*model, 0, 264).toLongLong(), 0);
  EXPECT_FALSE(roleAt(*model, 5, 257).isValid());
}

TEST(EphemeralNotificationModelTest, TimestampIsTheExactIdText) {
  auto model = EphemeralNotificationModel::newModel();
  // 9007199254740993 is the first whole number a double cannot hold, so a detour through one would
  // end in 2 and fail here.
  const std::int64_t big = (std::int64_t{1} << 53) + 1;
  model->addItem(toast(big, "big", EphemeralNotificationType::Success));
  EXPECT_EQ(roleAt(*model, 0, 258).toString().toStdString(), std::to_string(big));
  EXPECT_EQ(roleAt(*model, 0, 257).toLongLong(), big);
  EXPECT_EQ(roleAt(*model, 0, 259).toLongLong(), 5000);
  EXPECT_EQ(roleAt(*model, 0, 264).toLongLong(), 1);
  EXPECT_EQ(model->roleNames().at(259), "durationInMs");
  EXPECT_EQ(model->roleNames().size(), 9u);
  const EphemeralNotificationItem item = model->getItemWithId(big);
  EXPECT_EQ(item.title(), "big");
  EXPECT_EQ(item.subTitle(), "sub");
  EXPECT_EQ(item.icon(), "icon");
  EXPECT_EQ(item.url(), "url");
  EXPECT_FALSE(item.loading());
}

TEST(ChatSearchModelTest, SetItemsIsOneReset) {
  auto model = ChatSearchModel::newModel();
  ModelLog log{*model};
  model->setItems(
      {ChatSearchItem::initItem("c1", "general", "#f00", 3, "", "[]", "s1", "Messages", 6)});
  EXPECT_EQ(log.take(), (Lines{"reset"}));
  EXPECT_EQ(roleAt(*model, 0, 265).toLongLong(), 6);
  EXPECT_EQ(model->roleNames().at(265), "type");
  EXPECT_EQ(roleAt(*model, 0, 262).toString().toStdString(), "[]");
  EXPECT_EQ(roleAt(*model, 0, 263).toString().toStdString(), "s1");
  EXPECT_EQ(roleAt(*model, 0, 260).toLongLong(), 3);
}

}  // namespace
}  // namespace velkor::main_module::test
