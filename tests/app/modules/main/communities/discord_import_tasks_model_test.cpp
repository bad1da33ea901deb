// The tasks of a running Discord import and the errors each keeps: the
// first three reported, then only those of code 3 and up.
#include "app/modules/main/communities/models/discord_import_tasks_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMetaObject>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"

namespace velkor::communities::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::qtModel;
using shared_models::test::roleAt;

// Each message carries the position of its code in the input, so {1, 3} gives "error 0" and "error
// 1", and a row can be traced to its entry even when codes repeat.
std::vector<community::DiscordImportError> errorsWithCodes(const std::vector<int>& codes) {
  std::vector<community::DiscordImportError> errors;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    errors.push_back({codes[i], "error " + std::to_string(i)});
  }
  return errors;
}

// The two counts are passed apart from the codes and default to 0, so a report can claim seven
// errors while carrying two. That lets a test tell the reported counts from the number of rows
// kept.
community::DiscordImportTaskProgress report(const std::string& type, double progress,
                                            std::vector<int> codes, std::int64_t errorsCount = 0,
                                            std::int64_t warningsCount = 0) {
  community::DiscordImportTaskProgress task;
  task.type = type;
  task.progress = progress;
  task.state = "in-progress";
  task.errors = errorsWithCodes(codes);
  task.errorsCount = errorsCount;
  task.warningsCount = warningsCount;
  return task;
}

// The codes come back in row order, so comparing them checks the order of the rows as well as
// which ones were kept.
std::vector<std::int64_t> codesOf(const DiscordImportErrorsModel& model) {
  std::vector<std::int64_t> codes;
  for (const auto& row : model.items()) codes.push_back(row.getCode());
  return codes;
}

// Row signals of a model without count signals, as short lines.
class RowLog {
 public:
  // qt_ must be declared before tester_, which is built from it. In Fatal mode a breach of the
  // item model contract ends the test run at once instead of only being logged.
  explicit RowLog(const qml::QObject& model)
      : qt_(qtModel(model)), tester_(qt_, QAbstractItemModelTester::FailureReportingMode::Fatal) {
    QObject::connect(qt_, &QAbstractItemModel::rowsInserted, &context_,
                     [this](const QModelIndex&, int first, int last) {
                       lines.push_back("ins " + std::to_string(first) + " " + std::to_string(last));
                     });
    QObject::connect(qt_, &QAbstractItemModel::modelReset, &context_,
                     [this] { lines.push_back("reset"); });
    // Only the top row and the role numbers are written, in the order the model sent them, so a
    // change of that order changes the line.
    QObject::connect(qt_, &QAbstractItemModel::dataChanged, &context_,
                     [this](const QModelIndex& at, const QModelIndex&, const QVector<int>& roles) {
                       std::string line = "data " + std::to_string(at.row());
                       for (int role : roles) line += " " + std::to_string(role);
                       lines.push_back(line);
                     });
  }
  // The swap leaves the log empty, so each call returns just the lines written since the one
  // before.
  Lines take() {
    Lines out;
    out.swap(lines);
    return out;
  }
  Lines lines;

 private:
  QAbstractItemModel* qt_;
  // Receiver of the three connections. It is declared after lines and so destroyed before it,
  // which cuts the connections while the vector they write to still exists.
  QObject context_;
  QAbstractItemModelTester tester_;
};

TEST(DiscordImportTaskItemTest, ANewRowKeepsTheFirstThreeErrorsAndTheSeriousOnes) {
  struct Case {
    const char* name;
    std::vector<int> codes;
    std::vector<std::int64_t> kept;
  };
  // In {1, 1, 1, 3, 1, 4} the first three fill the free places, the later 1 is dropped, and 3 and
  // 4 stay, which makes five rows. In {5, 2, 2, 2} the serious error uses up one of the three
  // places, so the last 2 is dropped.
  const std::vector<Case> cases{
      {"none", {}, {}},
      {"five minor", {1, 1, 1, 1, 1}, {1, 1, 1}},
      {"serious ones later", {1, 1, 1, 3, 1, 4}, {1, 1, 1, 3, 4}},
      {"serious first", {5, 2, 2, 2}, {5, 2, 2}},
  };
  for (const Case& c : cases) {
    const auto item = initDiscordImportTaskItem("import.messages", 0.25, "in-progress",
                                                errorsWithCodes(c.codes), false, 9, 4);
    // Even a task without errors must own an error model, and the lines below dereference it.
    ASSERT_NE(item.getErrors(), nullptr) << c.name;
    EXPECT_EQ(codesOf(*item.getErrors()), c.kept) << c.name;
    // An error row's task id is the type of the task it belongs to.
    for (const auto& row : item.getErrors()->items()) EXPECT_EQ(row.getTaskId(), "import.messages");
    // The counts are the reported ones, whatever is kept.
    EXPECT_EQ(item.getErrorsCount(), 9) << c.name;
    EXPECT_EQ(item.getWarningsCount(), 4) << c.name;
  }
}

class DiscordImportTasksModelTest : public ::testing::Test {
 protected:
  std::shared_ptr<DiscordImportTasksModel> model =
      DiscordImportTasksModel::newDiscordDiscordImportTasksModel();
  // Takes *model in its initializer, so it has to stay declared after model.
  RowLog log{*model};
};

TEST_F(DiscordImportTasksModelTest, LaterReportsAddErrorsByWhatTheRowHolds) {
  struct Case {
    const char* name;
    std::vector<int> first;
    std::vector<int> later;
    std::vector<std::int64_t> kept;
  };
  // The limit of three counts the rows already held, not the entries of the new report. A row
  // holding one error takes two more from {1, 1, 1} and drops the third; a full row takes only the
  // 3 from {2, 3}.
  const std::vector<Case> cases{
      {.name = "row holds three", .first = {1, 1, 1}, .later = {2, 3}, .kept = {1, 1, 1, 3}},
      {.name = "row holds one", .first = {1}, .later = {1, 1, 1}, .kept = {1, 1, 1}},
      {.name = "row holds none", .first = {}, .later = {2, 2, 2, 2}, .kept = {2, 2, 2}},
      {.name = "nothing kept", .first = {1, 1, 1}, .later = {1, 2}, .kept = {1, 1, 1}},
  };
  for (const Case& c : cases) {
    // The model is shared by all cases, so each one starts by clearing it. The lines of that reset
    // and insertion are then thrown away, leaving only what the update says.
    model->clearItems();
    model->addItem(
        initDiscordImportTaskItem("t", 0.1, "in-progress", errorsWithCodes(c.first), false, 0, 0));
    (void)log.take();
    // Fetched before the update and read after it, so the update has to add rows to this same
    // object; a view bound to it would not notice a replacement.
    const auto errors = model->items().front().getErrors();
    RowLog errorLog(*errors);
    model->updateItem(report("t", 0.5, c.later, 7, 2));
    EXPECT_EQ(codesOf(*errors), c.kept) << c.name;
    // Each kept error is its own insertion; the task row is announced once,
    // also when no error was kept.
    EXPECT_EQ(errorLog.take().size(), c.kept.size() - c.first.size()) << c.name;
    // The update names all six roles after the type in one signal, whether or not their values
    // differ. 260 is the errors role.
    EXPECT_EQ(log.take(), (Lines{"data 0 258 259 260 261 262 263"})) << c.name;
    const DiscordImportTaskItem& row = model->items().front();
    EXPECT_EQ(row.getErrorsCount(), 7) << c.name;
    EXPECT_EQ(row.getWarningsCount(), 2) << c.name;
    EXPECT_DOUBLE_EQ(row.getProgress(), 0.5) << c.name;
  }
}

// Types are matched exactly, including case, and an empty type matches no row. Both reports carry
// a code 3, which a matching row would have kept, so the empty error list shows that neither was
// applied.
TEST_F(DiscordImportTasksModelTest, AReportForAnUnknownTypeChangesNothing) {
  model->addItem(initDiscordImportTaskItem("init.community", 1.0, "completed", {}, false, 0, 0));
  EXPECT_EQ(log.take(), (Lines{"ins 0 0"}));
  model->updateItem(report("Init.community", 0.5, {3}));
  model->updateItem(report("", 0.5, {3}));
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(model->getCount(), 1);
  EXPECT_TRUE(model->items().front().getErrors()->items().empty());
  EXPECT_TRUE(model->hasItemByType("init.community"));
  EXPECT_FALSE(model->hasItemByType("Init.community"));
  EXPECT_EQ(model->findIndexByType("x"), -1);
}

TEST_F(DiscordImportTasksModelTest, RowsShowTheirFieldsAndTheirErrorsToQml) {
  // Only a source of values for the row below, which sets its own state, stopped flag and counts.
  auto stopped = report("import.messages", 0.75, {3});
  model->addItem(initDiscordImportTaskItem("init.community", 1.0, "completed", {}, false, 0, 0));
  model->addItem(initDiscordImportTaskItem(stopped.type, stopped.progress, "canceled",
                                           stopped.errors, true, 1, 3));
  EXPECT_EQ(roleAt(*model, 1, DiscordImportTasksModel::Type).toString(), "import.messages");
  EXPECT_DOUBLE_EQ(roleAt(*model, 1, DiscordImportTasksModel::Progress).toDouble(), 0.75);
  EXPECT_EQ(roleAt(*model, 1, DiscordImportTasksModel::State).toString(), "canceled");
  EXPECT_TRUE(roleAt(*model, 1, DiscordImportTasksModel::Stopped).toBool());
  EXPECT_EQ(roleAt(*model, 1, DiscordImportTasksModel::ErrorsCount).toInt(), 1);
  EXPECT_EQ(roleAt(*model, 1, DiscordImportTasksModel::WarningsCount).toInt(), 3);
  // Reads outside the model give an invalid QVariant: here a role one past the last, then row 2 of
  // a model with two rows.
  EXPECT_FALSE(roleAt(*model, 1, DiscordImportTasksModel::WarningsCount + 1).isValid());
  EXPECT_FALSE(roleAt(*model, 2, DiscordImportTasksModel::Type).isValid());

  // The errors reach QML as a model nested in the row, so they are read through rowCount() and
  // data() like any other list.
  auto* errors = roleAt(*model, 1, DiscordImportTasksModel::Errors).value<QAbstractItemModel*>();
  ASSERT_NE(errors, nullptr);
  EXPECT_STREQ(errors->metaObject()->className(), "DiscordImportErrorsModel");
  ASSERT_EQ(errors->rowCount(), 1);
  EXPECT_EQ(errors->data(errors->index(0, 0), DiscordImportErrorsModel::TaskId).toString(),
            "import.messages");
  EXPECT_EQ(errors->data(errors->index(0, 0), DiscordImportErrorsModel::Code).toInt(), 3);
  EXPECT_EQ(errors->data(errors->index(0, 0), DiscordImportErrorsModel::Message).toString(),
            "error 0");
  // Both models are read-only through Qt: setData() refuses, and rows change only through the C++
  // methods.
  EXPECT_FALSE(errors->setData(errors->index(0, 0), 1, DiscordImportErrorsModel::Code));
  EXPECT_FALSE(qtModel(*model)->setData(qtModel(*model)->index(0, 0), QString("x"),
                                        DiscordImportTasksModel::Type));
  EXPECT_STREQ(qtModel(*model)->metaObject()->className(), "DiscordImportTasksModel");
  // Fixes the number as well as the name; 260 is the same role that a report's update announces.
  EXPECT_EQ(qtModel(*model)->roleNames().value(260), "errors");

  (void)log.take();
  // Clearing is one reset. RowLog has no line for removed rows, so taking them out one by one
  // would leave the expected line missing.
  model->clearItems();
  EXPECT_EQ(log.take(), (Lines{"reset"}));
  EXPECT_EQ(model->getCount(), 0);
}

}  // namespace
}  // namespace velkor::communities::test
