/*
 * Drives a member list through its public calls and checks both the stored rows and the exact
 * notifications raised. The tests share a fixture with one model and a log attached to it. Apart
 * from the empty-model test, rows are loaded first, the log is emptied, and the lines of the calls
 * under test are then compared in order. Role values are read by row and role number, and the last
 * test reads the same model through its Qt interface.
 */
#include "app/modules/shared_models/member_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"
#include "app/modules/shared_models/user_model.h"

namespace velkor::shared_models::test {
namespace {

using Lines = std::vector<std::string>;

std::string keysOf(const MemberModel& model) {
  std::string out;
  for (const auto& key : model.getItemIds()) out += key;
  return out;
}

class MemberModelTest : public ::testing::Test {
 protected:
  void fill(std::vector<MemberItemPtr> rows) {
    model->setItems(rows);
    // Drops the reset and count lines that setItems raises, so a test compares just the lines of
    // its own calls.
    log.take();
  }

  MemberModelPtr model = MemberModel::newModel();
  // Declared after the model because members are built in declaration order and this initializer
  // dereferences it.
  ModelLog log{*model};
};

TEST_F(MemberModelTest, EmptyModel) {
  EXPECT_EQ(model->getCount(), 0);
  EXPECT_TRUE(model->getItemIds().empty());
  EXPECT_TRUE(model->getItems().empty());
  EXPECT_EQ(model->findIndexForMember("A"), -1);
  model->removeItemById("A");
  EXPECT_TRUE(log.take().empty());
  EXPECT_FALSE(roleAt(*model, 0, 257).isValid());
  // Even an empty list set over an empty list announces a reset and a count, unlike the unknown id
  // above, which is silent.
  model->setItems({});
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
}

TEST_F(MemberModelTest, AddRemoveAndSharedRows) {
  auto a = initMemberItem("A", "Alice");
  fill({a, initMemberItem("B"), initMemberItem("C")});
  model->removeItemById("B");
  EXPECT_EQ(keysOf(*model), "AC");
  model->addItem(initMemberItem("A", "second"));
  EXPECT_EQ(keysOf(*model), "ACA");
  model->setIcon("A", "pic");
  // Ids may repeat: the second A is appended at index 2, and setIcon then changes the first match
  // alone, hence "data 0".
  EXPECT_EQ(log.take(), (Lines{"rem 1 1", "count", "ins 2 2", "count", "data 0 263"}));
  EXPECT_EQ(a->icon(), "pic");  // the holder's record is the row
  EXPECT_EQ(model->getItems()[2]->icon(), "");
  EXPECT_EQ(model->getItems()[0], a);
  EXPECT_TRUE(model->isContactWithIdAdded("C"));
}

TEST_F(MemberModelTest, OnlineChangeMovesTheRowLast) {
  fill({initMemberItem("A"), initMemberItem("B"), initMemberItem("C")});
  model->setOnlineDuduve("A", OnlineDuduve::Inactive);  // already so
  model->setOnlineDuduve("Z", OnlineDuduve::Online);
  EXPECT_TRUE(log.take().empty());
  model->setOnlineDuduve("A", OnlineDuduve::Online);
  EXPECT_EQ(keysOf(*model), "BCA");
  // The move is a removal plus an insertion: A leaves index 0, B and C shift down, and A returns
  // at 2, an index counted after the removal.
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", "count", "ins 2 2", "count"}));
  EXPECT_EQ(roleAt(*model, 2, user_role::OnlineDuduve).toLongLong(), 1);
}

TEST_F(MemberModelTest, UpdatesWriteTheirFieldsAndAnnounceTheirRoles) {
  fill({initMemberItem("A"), initMemberItem("B")});
  model->setName("B", "Bob", "bob.eth", "Bobby");
  EXPECT_EQ(roleAt(*model, 1, user_role::EnsName).toString(), "");  // not verified
  model->updateItem("B", "Bob", "b.eth", true, "Bobby", "Owl", "img", true, true, false);
  EXPECT_EQ(roleAt(*model, 1, user_role::EnsName).toString(), "b.eth");
  EXPECT_EQ(roleAt(*model, 1, user_role::ColorHash).toString(), "");
  model->updateItem("A", "Al", "a.eth", true, "", "", "", false, true, MemberRole::Admin, true,
                    true);
  model->updateLoadingState("A", true);
  model->updateLoadingState("Z", true);
  // Five updates give four lines, since the unknown Z adds none. Role order within a line is
  // checked too: the longer updateItem announces 260 before 259, the shorter one after it.
  EXPECT_EQ(log.take(),
            (Lines{"data 1 258 259 261", "data 1 258 259 260 261 262 263 267 268 269",
                   "data 0 258 260 259 261 262 263 267 268 274 275 269", "data 0 277"}));
  EXPECT_EQ(roleAt(*model, 0, MemberModel::MemberRoleRole).toLongLong(), 4);
  EXPECT_TRUE(roleAt(*model, 0, MemberModel::Joined).toBool());
  EXPECT_TRUE(roleAt(*model, 0, MemberModel::RequestToJoinLoading).toBool());
  EXPECT_TRUE(roleAt(*model, 0, user_role::IsUntrustworthy).toBool());
}

TEST_F(MemberModelTest, RolesAndTheQtContract) {
  fill({initMemberItem("A", "Alice", "", false, "", "", "", 0, "", OnlineDuduve::Online, false,
                       false, false, false, UserContactRequestState::OutgoingPending,
                       UserVerificationState::None, UserVerificationState::None, MemberRole::Owner,
                       true, "req-9", false)});
  QAbstractItemModel* qt = qtModel(*model);
  EXPECT_STREQ(qt->metaObject()->className(), "Model");
  const auto names = qt->roleNames();
  ASSERT_EQ(names.size(), 21);
  // QML delegates bind to roles by these names, so a renamed role breaks them without a compile
  // error.
  EXPECT_EQ(names.value(274), "memberRole");
  EXPECT_EQ(names.value(277), "requestToJoinLoading");
  EXPECT_EQ(roleAt(*model, 0, 266).toLongLong(), 1);
  EXPECT_EQ(roleAt(*model, 0, 271).toLongLong(), 3);
  // Enum roles read as plain integers: Owner is 1 here, Admin is 4 in the test above.
  EXPECT_EQ(roleAt(*model, 0, 274).toLongLong(), 1);
  EXPECT_EQ(roleAt(*model, 0, 276).toString(), "req-9");
  EXPECT_EQ(qt->property("count").toInt(), 1);
}

}  // namespace
}  // namespace velkor::shared_models::test
