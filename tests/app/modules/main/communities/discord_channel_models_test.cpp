// The categories and channels found in Discord export files: selection by
// channel and by category, removal by file, and what the screens hear.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QMetaProperty>
#include <string>
#include <vector>

#include "app/modules/main/communities/discord_model_log.h"
#include "app/modules/main/communities/models/discord_categories_model.h"
#include "app/modules/main/communities/models/discord_channels_model.h"

namespace velkor::communities::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::qtModel;
using shared_models::test::roleAt;

// Builds a row whose name and description derive from its id, so "c2" gives "name c2" and "about
// c2" and a role can be checked without stating the text again. The row is selected unless the
// caller passes false, so tests about selecting start from explicit false values.
DiscordChannelItem channel(const std::string& id, const std::string& category,
                           const std::string& file, bool selected = true) {
  return initDiscordChannelItem(id, category, "name " + id, "about " + id, file, selected);
}

// Each test gets a fresh model with a log attached to it. Expected lines read as the log writes
// them: "data 0 262" is row 0 and the changed role, "ins 1 1" and "rem 1 1" give the first and
// last row, and "hasSelected" is the change of the selection property.
class DiscordChannelsModelTest : public ::testing::Test {
 protected:
  // The rows go in through addItem, since the tests here have no bulk setter for channels. The log
  // is emptied at the end, so a test hears only what it does after filling.
  void fill(const std::vector<DiscordChannelItem>& rows) {
    model->clearItems();
    for (const auto& row : rows) model->addItem(row);
    (void)log.take();
  }
  // Ids come in row order and duplicates stay, so two selected rows with one id give that id
  // twice.
  Lines selectedIds() const {
    Lines ids;
    for (const auto& row : model->getSelectedItems()) ids.push_back(row.getId());
    return ids;
  }
  // Writes the way QML does, through Qt's setData instead of the model's own methods. A row
  // outside the model gives an invalid index, which the model must refuse.
  bool setRole(int row, const QVariant& value, int role) {
    QAbstractItemModel* qt = qtModel(*model);
    return qt->setData(qt->index(row, 0), value, role);
  }

  // The model must be declared before the log: members are built in this order and the log's
  // initializer dereferences the pointer. Destruction runs in reverse, so the log goes first.
  std::shared_ptr<DiscordChannelsModel> model = DiscordChannelsModel::newDiscordChannelsModel();
  DiscordModelLog log{*model, DiscordModelLog::Kind::Channels};
};

TEST_F(DiscordChannelsModelTest, AnEmptyModelHasNoSelectionAndNoCategory) {
  EXPECT_EQ(model->getCount(), 0);
  EXPECT_FALSE(model->getHasSelectedItems());
  for (const char* id : {"", "k1"}) {
    // With no channel to contradict it, "all unselected" holds even for an unknown category. Only
    // hasItemsWithCategoryId tells a category without channels from one whose channels are all
    // unselected.
    EXPECT_TRUE(model->allChannelsByCategoryUnselected(id)) << id;
    EXPECT_FALSE(model->hasItemsWithCategoryId(id)) << id;
  }
  EXPECT_EQ(model->getChannelCategoryIdByFilePath("/a.json"), "");
  // A miss gives back an item with empty fields, not an error, so a caller recognises it by the
  // empty id.
  const DiscordChannelItem none = model->getItem("c1");
  EXPECT_EQ(none.getId(), "");
  EXPECT_EQ(none.getCategoryId(), "");
  EXPECT_FALSE(none.getSelected());
}

TEST_F(DiscordChannelsModelTest, AddingAndClearingAnnounceRowsAndCount) {
  model->addItem(channel("c1", "k1", "/a.json"));
  model->addItem(channel("c2", "k1", "/b.json"));
  // Adding does not announce the selection: the owner does, once filled.
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "count", "ins 1 1", "count"}));
  EXPECT_TRUE(model->getHasSelectedItems());
  EXPECT_EQ(roleAt(*model, 1, DiscordChannelsModel::FilePath).toString(), "/b.json");
  EXPECT_EQ(roleAt(*model, 1, DiscordChannelsModel::Description).toString(), "about c2");
  // FilePaths answers with JSON text, an array even when the channel has a single file.
  EXPECT_EQ(roleAt(*model, 1, DiscordChannelsModel::FilePaths).toString(), R"(["/b.json"])");
  EXPECT_FALSE(roleAt(*model, 1, DiscordChannelsModel::FilePaths + 1).isValid());
  EXPECT_FALSE(roleAt(*model, 2, DiscordChannelsModel::Id).isValid());
  model->clearItems();
  // Clearing does announce the selection, unlike adding, because the selected rows have just gone.
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "hasSelected"}));
}

// The cases share one filled model and run in order, each starting from the selection the previous
// one left. Moving or inserting a case changes the expected ids of those after it.
TEST_F(DiscordChannelsModelTest, SelectingByIdOrCategory) {
  fill({channel("c1", "k1", "/a.json", false), channel("c2", "k2", "/b.json", false),
        channel("c3", "k1", "/c.json", false)});
  struct Case {
    const char* name;
    void (DiscordChannelsModel::*operation)(std::string_view);
    std::string argument;
    Lines heard;
    Lines selected;
  };
  using M = DiscordChannelsModel;
  // The operations by category and by id differ on a miss: the first kind still sends
  // "hasSelected", the second stays silent. Rows are announced without comparing values: in the
  // last case c3 is already unselected, yet row 2 gets its "data 2 262" along with row 0.
  const std::vector<Case> cases{
      {"category",
       &M::selectItemsByCategoryId,
       "k1",
       {"data 0 262", "data 2 262", "hasSelected"},
       {"c1", "c3"}},
      // No row has it: the selection is still announced, no row is.
      {"unknown category", &M::selectItemsByCategoryId, "k9", {"hasSelected"}, {"c1", "c3"}},
      {"one channel", &M::selectItem, "c2", {"data 1 262", "hasSelected"}, {"c1", "c2", "c3"}},
      // No row has the id: nothing at all.
      {"unknown channel", &M::selectItem, "c9", {}, {"c1", "c2", "c3"}},
      {"unselect one", &M::unselectItem, "c3", {"data 2 262", "hasSelected"}, {"c1", "c2"}},
      {"unselect unknown", &M::unselectItem, "C1", {}, {"c1", "c2"}},
      {"unselect category",
       &M::unselectItemsByCategoryId,
       "k1",
       {"data 0 262", "data 2 262", "hasSelected"},
       {"c2"}},
  };
  for (const Case& c : cases) {
    (model.get()->*c.operation)(c.argument);
    EXPECT_EQ(log.take(), c.heard) << c.name;
    EXPECT_EQ(selectedIds(), c.selected) << c.name;
  }
}

TEST_F(DiscordChannelsModelTest, ACategoryCountsAsUnselectedOnlyWhenNoneOfItsChannelsIs) {
  fill({channel("c1", "k1", "/a.json"), channel("c2", "k1", "/b.json"),
        channel("c3", "k2", "/c.json")});
  model->unselectItem("c1");
  // c2 is still selected, and one selected channel is enough to make the answer false.
  EXPECT_FALSE(model->allChannelsByCategoryUnselected("k1"));
  model->unselectItem("c2");
  EXPECT_TRUE(model->allChannelsByCategoryUnselected("k1"));
  // Another category's channel keeps the model's selection.
  EXPECT_TRUE(model->getHasSelectedItems());
  EXPECT_FALSE(model->allChannelsByCategoryUnselected("k2"));
  // Membership does not depend on selection: k1 still has its channels although none is selected
  // now.
  EXPECT_TRUE(model->hasItemsWithCategoryId("k1"));
}

TEST_F(DiscordChannelsModelTest, RemovingAFileRemovesEachOfItsChannelsOnItsOwn) {
  struct Case {
    const char* name;
    std::vector<DiscordChannelItem> rows;
    std::string file;
    Lines heard;
    int left;
  };
  // Rows leave from the highest index down, each with its own removal and count. In the first case
  // rows 0 and 2 match: taking 2 first leaves index 0 right, while taking 0 first would shift c3
  // to index 1. "hasSelected" is heard only if the removal ends the selection; there c2 stays
  // selected, so it is missing. The last case shows that paths are compared with case.
  const std::vector<Case> cases{
      {.name = "two channels of one file",
       .rows = {channel("c1", "k1", "/a.json", false), channel("c2", "k1", "/b.json"),
                channel("c3", "k2", "/a.json", false)},
       .file = "/a.json",
       .heard = {"rem 2 2", "count", "rem 0 0", "count"},
       .left = 1},
      // The file held the only selected channel: the selection is gone too.
      {.name = "the only selected channel",
       .rows = {channel("c1", "k1", "/a.json"), channel("c2", "k1", "/b.json", false)},
       .file = "/a.json",
       .heard = {"rem 0 0", "count", "hasSelected"},
       .left = 1},
      {.name = "no channel of the file",
       .rows = {channel("c1", "k1", "/a.json")},
       .file = "/A.json",
       .heard = {},
       .left = 1},
  };
  for (const Case& c : cases) {
    // Refilling gives each case its own rows and an empty log, so these cases do not depend on
    // their order.
    fill(c.rows);
    model->removeItemsByFilePath(c.file);
    EXPECT_EQ(log.take(), c.heard) << c.name;
    EXPECT_EQ(model->getCount(), c.left) << c.name;
    EXPECT_TRUE(model->findIndicesByFilePath(c.file).empty()) << c.name;
  }
}

// A channel exported in parts keeps its other files when one goes, and
// goes with the last of them.
TEST_F(DiscordChannelsModelTest, AChannelInSeveralFilesLosesThemOneByOne) {
  // c1 has one main path and two more; c2 shares /p2.json with it. One removeFile call can
  // therefore shorten one row and delete another.
  DiscordChannelItem parts = channel("c1", "k1", "/p1.json");
  parts.setMoreFilePaths({"/p2.json", "/p3.json"});
  fill({parts, channel("c2", "k1", "/p2.json")});
  const auto files = [&] {
    return roleAt(*model, 0, DiscordChannelsModel::FilePaths).toString().toStdString();
  };
  EXPECT_EQ(files(), R"(["/p1.json","/p2.json","/p3.json"])");
  // The second one of c1, the only one of c2.
  model->removeFile("/p2.json");
  // Row 0 announces both 261 and 263 although only the list of further files changed and its main
  // path is still /p1.json. Row 1 had no other file and is removed. No "hasSelected" follows,
  // since c1 is still selected.
  EXPECT_EQ(log.take(), (Lines{"data 0 261 263", "rem 1 1", "count"}));
  EXPECT_EQ(files(), R"(["/p1.json","/p3.json"])");
  // The first: the next one takes its place.
  model->removeFile("/p1.json");
  EXPECT_EQ(log.take(), (Lines{"data 0 261 263"}));
  // The promoted path must also leave the further files, or /p3.json would be listed twice and the
  // row would outlive its last file.
  EXPECT_EQ(model->items()[0].getFilePath(), "/p3.json");
  EXPECT_TRUE(model->items()[0].getMoreFilePaths().empty());
  model->removeFile("/nowhere.json");
  EXPECT_EQ(log.take(), Lines{});
  model->removeFile("/p3.json");
  // c1 was the only row left and it was selected, so its removal ends the selection as well.
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", "count", "hasSelected"}));
}

TEST_F(DiscordChannelsModelTest, SearchesTakeTheFirstMatch) {
  // Ids and paths may repeat: rows 0 and 1 share an id, rows 1 and 2 share a file. Row 0 starts
  // unselected so that the selection below shows which row was hit.
  fill({channel("c1", "k1", "/a.json", false), channel("c1", "k2", "/b.json"),
        channel("c3", "k3", "/b.json")});
  EXPECT_EQ(model->findIndexById("c1"), 0);
  EXPECT_EQ(model->getItem("c1").getCategoryId(), "k1");
  EXPECT_EQ(model->getChannelCategoryIdByFilePath("/b.json"), "k2");
  // The plural search is the exception: it returns each matching row, in ascending order.
  EXPECT_EQ(model->findIndicesByFilePath("/b.json"), (std::vector<int>{1, 2}));
  model->selectItem("c1");
  // Row 1 was selected from the start, so the two "c1" entries prove that row 0 was the one
  // changed. Had the second match been taken, the list would be c1, c3.
  EXPECT_EQ(selectedIds(), (Lines{"c1", "c1", "c3"}));
}

TEST_F(DiscordChannelsModelTest, QmlWritesOneFieldOfOneRow) {
  fill({channel("c1", "k1", "/a.json")});
  EXPECT_TRUE(setRole(0, QString("c9"), DiscordChannelsModel::Id));
  EXPECT_TRUE(setRole(0, QString("k9"), DiscordChannelsModel::CategoryId));
  // Each write announces just its own role. Id and category do not affect the selection, so no
  // "hasSelected" follows.
  EXPECT_EQ(log.take(), (Lines{"data 0 257", "data 0 258"}));
  EXPECT_EQ(model->findIndexById("c9"), 0);
  EXPECT_TRUE(model->hasItemsWithCategoryId("k9"));

  // Unselecting the only selected row ends the selection and says so.
  EXPECT_TRUE(setRole(0, false, DiscordChannelsModel::Selected));
  EXPECT_EQ(log.take(), (Lines{"data 0 262", "hasSelected"}));
  EXPECT_FALSE(model->getHasSelectedItems());

  EXPECT_FALSE(setRole(-1, true, DiscordChannelsModel::Selected));
  EXPECT_FALSE(setRole(1, true, DiscordChannelsModel::Selected));
  // Selected is 262, so this asks to write 263, the role announced when a row's files change. It
  // is refused.
  EXPECT_FALSE(setRole(0, true, DiscordChannelsModel::Selected + 1));
  EXPECT_TRUE(log.take().empty());
}

// The same arrangement for categories, again with the model before the log that is bound to it.
class DiscordCategoriesModelTest : public ::testing::Test {
 protected:
  std::shared_ptr<DiscordCategoriesModel> model =
      DiscordCategoriesModel::newDiscordCategoriesModel();
  DiscordModelLog log{*model, DiscordModelLog::Kind::Categories};
};

TEST_F(DiscordCategoriesModelTest, RowsAreAddedSelectedAndRemovedByIdAndQmlCannotWrite) {
  model->addItem(initDiscordCategoryItem("k1", "Text", true));
  model->addItem(initDiscordCategoryItem("k2", "Voice", true));
  // A repeated id is accepted as a further row. From here on, row 0 and row 2 both answer to "k1",
  // and operations by id act on row 0.
  model->addItem(initDiscordCategoryItem("k1", "Again", false));
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "count", "ins 1 1", "count", "ins 2 2", "count"}));
  EXPECT_EQ(model->findIndexById("k1"), 0);
  EXPECT_EQ(roleAt(*model, 1, DiscordCategoriesModel::Name).toString(), "Voice");

  model->unselectItem("k1");
  model->unselectItem("k9");
  model->selectItem("k2");
  // The unknown k9 leaves no line. k2 was already selected and is announced all the same, so a
  // line here means the row was written, not that its value differed.
  EXPECT_EQ(log.take(), (Lines{"data 0 259", "data 1 259"}));
  EXPECT_FALSE(model->items()[0].getSelected());
  EXPECT_FALSE(model->items()[2].getSelected());

  QAbstractItemModel* qt = qtModel(*model);
  // Unlike the channels model, this one refuses a selection written through setData; it changes
  // through selectItem and unselectItem.
  EXPECT_FALSE(qt->setData(qt->index(0, 0), true, DiscordCategoriesModel::Selected));
  EXPECT_FALSE(model->items()[0].getSelected());

  model->removeItem("k1");
  model->removeItem("k9");
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", "count"}));
  // Only the first "k1" was removed, so the later duplicate is still the last row.
  EXPECT_EQ(model->items().back().getName(), "Again");
  model->clearItems();
  // No selection line follows the count here, unlike when channels are cleared.
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
}

TEST(DiscordWizardModelsContract, QmlSeesTheClassNamesAndProperties) {
  auto channels = DiscordChannelsModel::newDiscordChannelsModel();
  auto categories = DiscordCategoriesModel::newDiscordCategoriesModel();
  const QMetaObject* meta = qtModel(*channels)->metaObject();
  EXPECT_STREQ(meta->className(), "DiscordChannelsModel");
  Lines properties;
  // Starting at propertyOffset skips what QObject declares, such as objectName, so the list holds
  // the model's own properties in declaration order.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    properties.emplace_back(meta->property(i).name());
  }
  EXPECT_EQ(properties, (Lines{"count", "hasSelectedItems"}));
  EXPECT_STREQ(qtModel(*categories)->metaObject()->className(), "DiscordCategoriesModel");
  const auto names = qtModel(*channels)->roleNames();
  // Role numbers are written out here because the logged lines use them too: renumbering the roles
  // would break both these names and the expected "data" lines.
  EXPECT_EQ(names.value(258), "categoryId");
  EXPECT_EQ(names.value(262), "selected");
  EXPECT_EQ(qtModel(*categories)->roleNames().value(259), "selected");
}

}  // namespace
}  // namespace velkor::communities::test
