/*
 * Runs a ModelChangeWatcher against real QStringListModels and counts its signals with QSignalSpy.
 * The parameterized suite applies one edit per case to a model that is already watched and expects
 * changed to follow. The plain tests go through what can happen to a watched model: replaced by
 * another, replaced by an object that is no item model, or destroyed.
 */
#include "native/model_change_watcher.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringListModel>
#include <functional>
#include <memory>
#include <ostream>

namespace {

// The name ends up in the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Change {
  const char* name;
  std::function<void(QStringListModel&)> apply;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

class ModelChangeWatcherTest : public ::testing::TestWithParam<Change> {
 protected:
  void SetUp() override { watcher_.setModel(&model_); }

  // Declared before the watcher, so it outlives it.
  QStringListModel model_{{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}};
  ModelChangeWatcher watcher_;
};

TEST_P(ModelChangeWatcherTest, TellsOfTheChange) {
  QSignalSpy changed(&watcher_, &ModelChangeWatcher::changed);
  GetParam().apply(model_);
  EXPECT_GE(changed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, ModelChangeWatcherTest,
    ::testing::Values(
        Change{"RowInserted", [](QStringListModel& m) { m.insertRows(1, 1); }},
        Change{"RowRemoved", [](QStringListModel& m) { m.removeRows(0, 1); }},
        Change{"RowMoved",
               [](QStringListModel& m) {
                 // The target row is counted before the move: going in front of row 3, past the
                 // end, turns b, c, a into c, a, b.
                 ASSERT_TRUE(m.moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
               }},
        Change{"Reset", [](QStringListModel& m) { m.setStringList({QStringLiteral("x")}); }},
        Change{"LaidOutAnew", [](QStringListModel& m) { m.sort(0); }},
        Change{"DataChanged",
               [](QStringListModel& m) { m.setData(m.index(2), QStringLiteral("z")); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

TEST(ModelChangeWatcherModelTest, WatchesOnlyItsCurrentModel) {
  QStringListModel first({QStringLiteral("a")});
  QStringListModel second({QStringLiteral("b")});
  ModelChangeWatcher watcher;
  QSignalSpy modelChanged(&watcher, &ModelChangeWatcher::modelChanged);
  QSignalSpy changed(&watcher, &ModelChangeWatcher::changed);
  watcher.setModel(&first);
  watcher.setModel(&first);
  EXPECT_EQ(modelChanged.count(), 1);
  watcher.setModel(&second);
  first.insertRows(0, 1);
  // Zero also shows that switching models is not itself reported as a change of content.
  EXPECT_EQ(changed.count(), 0);
  second.insertRows(0, 1);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(watcher.model(), &second);
}

TEST(ModelChangeWatcherModelTest, AnythingButAnItemModelIsNoModel) {
  QStringListModel list({QStringLiteral("a")});
  QObject plain;
  ModelChangeWatcher watcher;
  watcher.setModel(&list);
  watcher.setModel(&plain);
  EXPECT_EQ(watcher.model(), nullptr);
  QSignalSpy changed(&watcher, &ModelChangeWatcher::changed);
  list.insertRows(0, 1);
  EXPECT_EQ(changed.count(), 0);
}

TEST(ModelChangeWatcherModelTest, AModelThatGoesIsNoLongerWatched) {
  ModelChangeWatcher watcher;
  {
    auto model = std::make_unique<QStringListModel>(QStringList{QStringLiteral("a")});
    watcher.setModel(model.get());
  }
  EXPECT_EQ(watcher.model(), nullptr);
  QStringListModel next({QStringLiteral("b")});
  watcher.setModel(&next);
  // Created after setModel, so that only the removal is counted.
  QSignalSpy changed(&watcher, &ModelChangeWatcher::changed);
  next.removeRows(0, 1);
  EXPECT_EQ(changed.count(), 1);
}

}  // namespace
