// The chosen export files of the Discord import wizard: their selection and
// validation counts, and what each change tells the screens.
#include "app/modules/main/communities/models/discord_file_list_model.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QMetaProperty>
#include <QModelIndex>
#include <string>
#include <vector>

#include "app/modules/main/communities/discord_model_log.h"

namespace velkor::communities::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::qtModel;
using shared_models::test::roleAt;

// A row without an error, by default selected and not yet validated. That is the state which makes
// the whole list invalid, so file("a") alone is enough for a false validity.
DiscordFileItem file(const std::string& path, bool selected = true, bool validated = false) {
  return DiscordFileItem(path, "", 0, selected, validated);
}

// Each test starts with an empty list and a log bound to it. The log writes "valid" for a change
// of selectedFilesValid and "selectedCount" for the number of selected rows.
class DiscordFileListModelTest : public ::testing::Test {
 protected:
  // Replaces the rows in one go and drops the lines this causes, so that expected lines begin with
  // the tested call.
  void fill(std::vector<DiscordFileItem> items) {
    model->setItems(std::move(items));
    (void)log.take();
  }
  // Takes Qt's setData path, as a QML write does, so refusals of bad rows and roles are tested as
  // well.
  bool setRole(int row, const QVariant& value, int role) {
    QAbstractItemModel* qt = qtModel(*model);
    return qt->setData(qt->index(row, 0), value, role);
  }

  // Declared ahead of the log, whose initializer dereferences it; members are initialised in
  // declaration order.
  std::shared_ptr<DiscordFileListModel> model = DiscordFileListModel::newDiscordFileListModel();
  DiscordModelLog log{*model, DiscordModelLog::Kind::FileList};
};

TEST_F(DiscordFileListModelTest, AnEmptyListHasNothingSelectedAndCountsAsValid) {
  EXPECT_EQ(model->getCount(), 0);
  EXPECT_EQ(model->getSelectedCount(), 0);
  // Validity means that no selected row is unchecked, which holds when there are no rows. A caller
  // that needs at least one file must look at the selected count too.
  EXPECT_TRUE(model->getSelectedFilesValid());
  EXPECT_TRUE(model->getSelectedFilePaths().empty());
  EXPECT_EQ(model->findIndexByFilePath(""), -1);
}

TEST_F(DiscordFileListModelTest, DerivedValuesFollowTheRows) {
  struct Case {
    const char* name;
    std::vector<DiscordFileItem> rows;
    int selectedCount;
    bool valid;
  };
  // Only a row that is selected and unchecked spoils validity. In the second case a does so
  // despite b being checked; in the third a is unchecked but deselected, so it counts neither
  // towards the number nor against validity.
  const std::vector<Case> cases{
      {.name = "one selected, unchecked", .rows = {file("a")}, .selectedCount = 1, .valid = false},
      {.name = "two selected, one checked",
       .rows = {file("a"), file("b", true, true)},
       .selectedCount = 2,
       .valid = false},
      {.name = "unchecked but not selected",
       .rows = {file("a", false), file("b", true, true)},
       .selectedCount = 1,
       .valid = true},
      {.name = "all checked",
       .rows = {file("a", true, true), file("b", false, true)},
       .selectedCount = 1,
       .valid = true},
  };
  for (const Case& c : cases) {
    model->setItems(c.rows);
    EXPECT_EQ(model->getSelectedCount(), c.selectedCount) << c.name;
    EXPECT_EQ(model->getSelectedFilesValid(), c.valid) << c.name;
    // Replacing the rows announces all derived values without comparing. The last two cases both
    // give 1 and true, yet the second of them still sends "selectedCount" and "valid".
    EXPECT_EQ(log.take(), (Lines{"reset", "count", "selectedCount", "valid"})) << c.name;
  }
}

TEST_F(DiscordFileListModelTest, RowsAnswerTheirRolesAndNothingOutsideTheTable) {
  // The values differ from what the file helper gives, so a role that answered with a default or
  // with another field would show up.
  fill({DiscordFileItem("/x/general.json", "bad file", 3, false, true)});
  EXPECT_EQ(roleAt(*model, 0, DiscordFileListModel::FilePath).toString(), "/x/general.json");
  EXPECT_EQ(roleAt(*model, 0, DiscordFileListModel::ErrorMessage).toString(), "bad file");
  EXPECT_EQ(roleAt(*model, 0, DiscordFileListModel::ErrorCode).toInt(), 3);
  EXPECT_FALSE(roleAt(*model, 0, DiscordFileListModel::Selected).toBool());
  EXPECT_TRUE(roleAt(*model, 0, DiscordFileListModel::Validated).toBool());
  EXPECT_FALSE(roleAt(*model, 0, DiscordFileListModel::Validated + 1).isValid());
  EXPECT_FALSE(roleAt(*model, 1, DiscordFileListModel::FilePath).isValid());
  const auto names = qtModel(*model)->roleNames();
  EXPECT_EQ(names.value(257), "filePath");
  EXPECT_EQ(names.value(261), "validated");
}

TEST_F(DiscordFileListModelTest, SetAllValidatedAnnouncesEachRowThenValidityOnce) {
  fill({file("a"), file("b", true, true)});
  EXPECT_FALSE(model->getSelectedFilesValid());
  model->setAllValidated();
  EXPECT_TRUE(model->getSelectedFilesValid());
  // Row b was validated before and still gets its line. Validity comes after the rows, when the
  // whole list is up to date.
  EXPECT_EQ(log.take(), (Lines{"data 0 261", "data 1 261", "valid"}));

  model->clearItems();
  (void)log.take();
  model->setAllValidated();
  // With no rows there is nothing to mark, but validity is announced regardless of whether it
  // changed.
  EXPECT_EQ(log.take(), (Lines{"valid"}));
}

TEST_F(DiscordFileListModelTest, AnErrorDeselectsAndChecksTheFirstRowOfItsPath) {
  struct Case {
    const char* name;
    std::vector<DiscordFileItem> rows;
    Lines heard;
  };
  // One call changes four fields and announces them in a single "data" line: message 258, code
  // 259, selected 260 and validated 261. "valid" is added only if the result flips. With a and b
  // unchecked, b keeps it false after a is deselected; with b already checked, it goes from false
  // to true.
  const std::vector<Case> cases{
      // Another selected file is still unchecked: validity stays false.
      {"two unchecked", {file("a"), file("b")}, {"data 0 258 259 260 261", "selectedCount"}},
      // The only unchecked file is now checked: the screens learn it.
      {"one unchecked",
       {file("a"), file("b", true, true)},
       {"data 0 258 259 260 261", "selectedCount", "valid"}},
      // Same path twice: the first row only.
      {"path twice", {file("a"), file("a")}, {"data 0 258 259 260 261", "selectedCount"}},
  };
  for (const Case& c : cases) {
    fill(c.rows);
    model->updateErrorState("a", "not an export", 3);
    EXPECT_EQ(log.take(), c.heard) << c.name;
    const DiscordFileItem& row = model->items().front();
    EXPECT_EQ(row.getErrorMessage(), "not an export") << c.name;
    EXPECT_EQ(row.getErrorCode(), 3) << c.name;
    EXPECT_FALSE(row.getSelected()) << c.name;
    EXPECT_TRUE(row.getValidated()) << c.name;
    // The second row must be untouched, which matters most in the case where it has the same path.
    EXPECT_EQ(model->items()[1].getErrorCode(), 0) << c.name;
  }

  // A path no row has: nothing changes, nothing is said.
  fill({file("a")});
  // Paths match exactly: neither another case nor a trailing space finds row "a".
  model->updateErrorState("A", "x", 3);
  model->updateErrorState("a ", "x", 3);
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(model->items().front(), file("a"));
}

TEST_F(DiscordFileListModelTest, RemovingARowUpdatesTheCountsItChanged) {
  struct Case {
    const char* name;
    std::vector<DiscordFileItem> rows;
    std::string removed;
    Lines heard;
  };
  // Count always follows a removal, the other two values only if they changed. Removing the
  // selected, unchecked a takes the selected count from 1 to 0 and validity from false to true.
  // Removing a checked a while b is unchecked takes the count from 2 to 1, but validity stays
  // false. An unselected row affects neither.
  const std::vector<Case> cases{
      {.name = "selected unchecked, the last such",
       .rows = {file("a"), file("b", false)},
       .removed = "a",
       .heard = {"rem 0 0", "count", "selectedCount", "valid"}},
      {.name = "selected checked",
       .rows = {file("a", true, true), file("b")},
       .removed = "a",
       .heard = {"rem 0 0", "count", "selectedCount"}},
      {.name = "not selected",
       .rows = {file("a"), file("b", false)},
       .removed = "b",
       .heard = {"rem 1 1", "count"}},
      {.name = "first of two with the path",
       .rows = {file("a", false), file("a")},
       .removed = "a",
       .heard = {"rem 0 0", "count"}},
      {.name = "no such path", .rows = {file("a")}, .removed = "b", .heard = {}},
  };
  for (const Case& c : cases) {
    fill(c.rows);
    const int before = model->getCount();
    model->removeItem(c.removed);
    EXPECT_EQ(log.take(), c.heard) << c.name;
    // An empty list of expected lines stands for "nothing removed", so the row count must then
    // stay as it was; otherwise exactly one row goes.
    EXPECT_EQ(model->getCount(), before - (c.heard.empty() ? 0 : 1)) << c.name;
  }
  // The second row with the path is the one left.
  fill({file("a", false), file("a")});
  model->removeItem("a");
  ASSERT_EQ(model->getCount(), 1);
  // The two rows differ only in selection, so the selected one remaining proves that the first was
  // removed.
  EXPECT_TRUE(model->items().front().getSelected());
}

TEST_F(DiscordFileListModelTest, AllPathsAreSentSelectedOrNot) {
  fill({file("a"), file("b", false), file("c")});
  // Despite the method's name, selection does not filter the result: the deselected b is returned
  // too, and the paths keep row order.
  EXPECT_EQ(model->getSelectedFilePaths(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(DiscordFileListModelTest, QmlWritesOneFieldOfOneRow) {
  fill({file("a"), file("b")});
  EXPECT_TRUE(setRole(1, QString("/renamed"), DiscordFileListModel::FilePath));
  // The path is also the key for searches, so after the write the row is found under its new path
  // and no longer under "b".
  EXPECT_EQ(model->findIndexByFilePath("/renamed"), 1);
  EXPECT_EQ(model->findIndexByFilePath("b"), -1);
  EXPECT_TRUE(setRole(0, QString("oops"), DiscordFileListModel::ErrorMessage));
  EXPECT_TRUE(setRole(0, 7, DiscordFileListModel::ErrorCode));
  // Writing the error fields one by one does not deselect or validate the row as updateErrorState
  // does, so no derived value is announced.
  EXPECT_EQ(log.take(), (Lines{"data 1 257", "data 0 258", "data 0 259"}));
  EXPECT_EQ(model->items()[0].getErrorCode(), 7);

  // Deselecting one of two unchecked files: the count changes, validity not.
  EXPECT_TRUE(setRole(0, false, DiscordFileListModel::Selected));
  // The selected count goes from 2 to 1, while row 1 is still selected and unchecked and keeps
  // validity false.
  EXPECT_EQ(log.take(), (Lines{"data 0 260", "selectedCount"}));
  // Deselecting the last unchecked one makes the selection valid.
  EXPECT_TRUE(setRole(1, false, DiscordFileListModel::Selected));
  EXPECT_EQ(log.take(), (Lines{"data 1 260", "selectedCount", "valid"}));
  EXPECT_TRUE(model->getSelectedFilesValid());
  EXPECT_TRUE(setRole(1, true, DiscordFileListModel::Validated));
  // A write to Validated announces validity even when it was already true, as here with nothing
  // selected. A write to Selected announces it only on a change.
  EXPECT_EQ(log.take(), (Lines{"data 1 261", "valid"}));

  // Outside the rows or the roles: refused, nothing said.
  EXPECT_FALSE(setRole(-1, true, DiscordFileListModel::Selected));
  EXPECT_FALSE(setRole(2, true, DiscordFileListModel::Selected));
  EXPECT_FALSE(setRole(0, true, DiscordFileListModel::Validated + 1));
  // FilePath is the first role, 257, so this tests the number just below the table, as the line
  // before tests the one just above it.
  EXPECT_FALSE(setRole(0, true, DiscordFileListModel::FilePath - 1));
  EXPECT_TRUE(log.take().empty());
}

TEST_F(DiscordFileListModelTest, QmlReadsTheContractInOrder) {
  const QMetaObject* meta = qtModel(*model)->metaObject();
  EXPECT_STREQ(meta->className(), "DiscordFileListModel");
  Lines properties;
  // Inherited properties lie below propertyOffset and are skipped, so the comparison covers just
  // this model's properties and their order.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    properties.emplace_back(meta->property(i).name());
  }
  EXPECT_EQ(properties, (Lines{"selectedFilesValid", "count", "selectedCount"}));
  fill({file("a"), file("b", false)});
  // Reading by name goes through Qt's property system, as QML does. One row is selected and it is
  // unchecked, hence 1 and false.
  EXPECT_EQ(qtModel(*model)->property("selectedCount").toInt(), 1);
  EXPECT_FALSE(qtModel(*model)->property("selectedFilesValid").toBool());
}

}  // namespace
}  // namespace velkor::communities::test
