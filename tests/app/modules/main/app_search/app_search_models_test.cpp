/*
 * Checks the list models behind the search popup: the location menu with its nested sub models,
 * and the search results. The tests cover role values and their bounds, lookup by value, JSON
 * forms, and the reset and count signals that a ModelLog writes down. A second theme is lifetime:
 * rows that were replaced stay alive until the event loop has turned, and copied rows keep their
 * texts after the model and the shared data they came from are gone.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/main/app_search/location_menu_model.h"
#include "app/modules/main/app_search/result_model.h"
#include "app/modules/shared_models/model_log.h"

namespace velkor::app_search::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::ModelLog;
using shared_models::test::qtModel;
using shared_models::test::roleAt;

// A zero timer and then a queued slot call: a few turns of the loop.
void drainEvents() {
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

// Two segments, each a length followed by a colour id, as the JSON test spells out: length 2 with
// colour 5, then length 1 with colour 7.
const visual_identity::ColorHashDto kHash{{{2, 5}, {1, 7}}};

// The user-icon flag follows the hash, so an item given kHash is a user icon and one with the
// default hash is not.
LocationMenuSubItemPtr sub(const std::string& value, const std::string& text = "name",
                           const visual_identity::ColorHashDto& hash = {}) {
  return initSubItem(value, text, "img", "", "#fff", !hash.segments.empty(), 3, hash);
}

// No badge colour id is passed here, and the role test reads it back as -1.
ResultItem row(const std::string& id, const visual_identity::ColorHashDto& hash = {}) {
  return initItem(id, "<p>hi</p>", "1700", "t", "Title", "Messages", "img", "#111", "prim", "#sec",
                  "bimg", "#222", false, true, 0, hash);
}

TEST(LocationMenuModelTest, HasSubItemsFollowsTheSubModel) {
  auto model = LocationMenuModel::newModel();
  ModelLog log{*model};
  auto group = initItem("g1", "Group", "thumb", "", "#abc");
  model->setItems({group});
  EXPECT_EQ(log.take(), (Lines{"reset"}));
  EXPECT_FALSE(roleAt(*model, 0, LocationMenuModel::HasSubItems).toBool());
  // The group owns a sub model before it gets any sub items, so a log can already listen to it.
  ModelLog subLog{*group->subItems()};
  // The group is changed after it was put into the model. The role must therefore look at the sub
  // model at each read, as a flag stored by setItems would still say false.
  group->setSubItems({sub("c1")});
  EXPECT_EQ(subLog.take(), (Lines{"reset", "count"}));
  EXPECT_TRUE(roleAt(*model, 0, LocationMenuModel::HasSubItems).toBool());
  EXPECT_EQ(roleAt(*model, 0, LocationMenuModel::Title).toString(), "Group");
  auto* subQt = qvariant_cast<QObject*>(roleAt(*model, 0, LocationMenuModel::SubItems));
  ASSERT_NE(subQt, nullptr);
  EXPECT_EQ(subQt->property("count").toInt(), 1);
  EXPECT_STREQ(subQt->metaObject()->className(), "SubModel");
}

TEST(LocationMenuModelTest, DataOutsideTheRowsOrRolesIsEmpty) {
  auto model = LocationMenuModel::newModel();
  auto subModel = LocationMenuSubModel::newSubModel();
  EXPECT_EQ(model->rowCount(qml::QModelIndex()), 0);
  EXPECT_EQ(subModel->count(), 0);
  model->setItems({initItem("g1", "G", "", "", "")});
  subModel->setItems({sub("c1")});
  QAbstractItemModel* qt = qtModel(*model);
  // Seven roles run from 257 to 263, so 256 and 264 are the nearest numbers outside them. The sub
  // model has one role more, which is why 265 is tried there.
  for (const auto& [row, role] : std::vector<std::pair<int, int>>{
           {-1, LocationMenuModel::Value}, {1, LocationMenuModel::Value}, {0, 256}, {0, 264}}) {
    EXPECT_FALSE(roleAt(*model, row, role).isValid()) << row << " " << role;
  }
  EXPECT_FALSE(qt->data(QModelIndex(), LocationMenuModel::Value).isValid());
  EXPECT_FALSE(roleAt(*subModel, 0, 265).isValid());
  EXPECT_TRUE(roleAt(*subModel, 0, LocationMenuSubModel::ColorHash).isValid());
  EXPECT_EQ(model->roleNames().size(), 7u);
  EXPECT_EQ(subModel->roleNames().size(), 8u);
}

TEST(LocationMenuModelTest, LookupByValue) {
  auto subModel = LocationMenuSubModel::newSubModel();
  auto first = sub("same", "first");
  auto second = sub("same", "second");
  auto unnamed = sub("", "unnamed");
  EXPECT_EQ(subModel->getItemForValue("same"), nullptr);
  // Two items share a value, and the lookup must give the first in list order. The pointers are
  // compared, so an equal copy would not pass.
  subModel->setItems({sub("other"), first, second});
  EXPECT_EQ(subModel->getItemForValue("same"), first);
  // The empty value is no wildcard: it finds nothing here, and below it finds the item whose value
  // is empty.
  EXPECT_EQ(subModel->getItemForValue(""), nullptr);
  EXPECT_EQ(subModel->getItemForValue("SAME"), nullptr);
  subModel->setItems({first, unnamed});
  EXPECT_EQ(subModel->getItemForValue(""), unnamed);
}

TEST(LocationMenuModelTest, JsonFormsKeepTheirKeyOrder) {
  auto group = initItem("g1", "Group", "thumb", "chat", "#abc");
  EXPECT_EQ(
      group->toJsonNode().dump(),
      R"({"value":"g1","title":"Group","imageSource":"thumb","iconName":"chat","iconColor":"#abc"})");
  // The colour hash is itself JSON text stored as a string, hence the escaped quotes inside it.
  // Whole dumps are compared, so a changed key order fails too.
  EXPECT_EQ(sub("c1", "Alice", kHash)->toJsonNode().dump(),
            R"({"value":"c1","text":"Alice","imageSource":"img","iconName":"","iconColor":"#fff",)"
            R"("isUserIcon":true,"colorId":3,"colorHash":"[{\"segmentLength\":2,\"colorId\":5},)"
            R"({\"segmentLength\":1,\"colorId\":7}]"})");
  // Without a hash the text is an empty array and the model exists with no rows, so readers need
  // no null check.
  const auto plain = sub("c2");
  EXPECT_EQ(plain->toJsonNode()["colorHash"], "[]");
  ASSERT_NE(plain->colorHash(), nullptr);
  EXPECT_EQ(plain->colorHash()->rowCount(qml::QModelIndex()), 0);
}

TEST(ResultModelTest, SetAndClearAreResetsFollowedByCount) {
  auto model = ResultModel::newModel();
  ModelLog log{*model};
  EXPECT_EQ(model->count(), 0);
  EXPECT_FALSE(roleAt(*model, 0, ResultModel::ItemId).isValid());
  model->set({row("a"), row("b"), row("c")});
  EXPECT_EQ(log.take(), (Lines{"reset", "count"}));
  ASSERT_EQ(model->count(), 3);
  EXPECT_EQ(roleAt(*model, 2, ResultModel::ItemId).toString(), "c");
  // A second set replaces the rows instead of adding to them: three rows become one.
  model->set({row("z")});
  EXPECT_EQ(model->count(), 1);
  EXPECT_EQ(roleAt(*model, 0, ResultModel::ItemId).toString(), "z");
  log.take();
  model->clear();
  // Clearing a model that is already empty still sends both the reset and the count.
  model->clear();
  EXPECT_EQ(log.take(), (Lines{"reset", "count", "reset", "count"}));
  EXPECT_EQ(qtModel(*model)->property("count").toInt(), 0);
}

TEST(ResultModelTest, RoleValuesHaveTheirTypes) {
  auto model = ResultModel::newModel();
  model->set({row("a"), row("b", kHash)});
  EXPECT_EQ(roleAt(*model, 0, ResultModel::ColorId).userType(), QMetaType::LongLong);
  EXPECT_EQ(roleAt(*model, 0, ResultModel::ColorId).toLongLong(), 0);
  EXPECT_EQ(roleAt(*model, 0, ResultModel::BadgeIsLetterIdenticon).userType(), QMetaType::Bool);
  EXPECT_EQ(roleAt(*model, 0, ResultModel::IsUserIcon).userType(), QMetaType::Bool);
  // A row without a hash still hands out a model object, one with no rows.
  auto* emptyHash = qvariant_cast<QObject*>(roleAt(*model, 0, ResultModel::ColorHash));
  ASSERT_NE(emptyHash, nullptr);
  EXPECT_EQ(qobject_cast<QAbstractItemModel*>(emptyHash)->rowCount(), 0);
  auto* hash = qobject_cast<QAbstractItemModel*>(
      qvariant_cast<QObject*>(roleAt(*model, 1, ResultModel::ColorHash)));
  ASSERT_NE(hash, nullptr);
  EXPECT_EQ(hash->rowCount(), 2);
  EXPECT_EQ(roleAt(*model, 0, ResultModel::BadgeColorId).userType(), QMetaType::LongLong);
  EXPECT_EQ(roleAt(*model, 0, ResultModel::BadgeColorId).toLongLong(), -1);
  // The 17 roles fill 257 to 273, so 256 and 274 are just outside.
  for (int role : {-1, 256, 274}) EXPECT_FALSE(roleAt(*model, 0, role).isValid()) << role;
  EXPECT_FALSE(roleAt(*model, -1, ResultModel::ItemId).isValid());
  EXPECT_FALSE(roleAt(*model, 2, ResultModel::ItemId).isValid());
  EXPECT_EQ(model->roleNames().at(ResultModel::BadgeSecondaryText), "badgeSecondaryText");
  EXPECT_EQ(model->roleNames().size(), 17u);
}

TEST(ResultModelTest, ReplacedColourHashesLiveUntilALaterTurn) {
  auto later = shared_models::ReleaseLater::create();
  auto model = ResultModel::newModel(later);
  model->set({row("a", kHash)});
  // A weak pointer watches the first row's hash model without keeping it alive itself.
  std::weak_ptr<shared_models::ColorHashModel> old = model->items()[0].colorHash();
  model->set({row("b")});
  EXPECT_FALSE(old.expired());
  drainEvents();
  EXPECT_TRUE(old.expired());
  later->dispose();
}

TEST(ResultModelTest, RowsKeepTheirTextsAfterTheRowsTheyWereCopiedFromGo) {
  // Far more text than the first block holds, so that later texts go to
  // further blocks while the earlier ones are still read.
  auto texts = std::make_shared<ResultTexts>(16);
  // One look is shared by all the rows built below, and it carries the store that holds their
  // texts.
  auto look = std::make_shared<const ResultItemLook>(ResultItemLook{
      "0xbob", "Bob", "Messages", "", "", "", "", "", "", false, true, 3, {}, texts, -1});
  std::vector<std::string> contents;
  // The sizes lie below, at and above the 16 given to the store, and a small text follows the one
  // of 5000.
  for (const std::size_t size : {0u, 1u, 15u, 16u, 100u, 5000u, 40u}) {
    // Each text has its own letter, b for the second and c for the third, so a row that reads
    // another row's text is noticed.
    contents.push_back(std::string(size, static_cast<char>('a' + contents.size())));
  }
  std::vector<ResultItem> copies;
  {
    std::vector<ResultItem> rows;
    for (std::size_t i = 0; i < contents.size(); ++i) {
      rows.emplace_back(look, "m" + std::to_string(i), contents[i], std::to_string(1700 + i));
    }
    // This row comes from the other factory and brings its own look, so both kinds must survive
    // being copied together.
    rows.push_back(row("standalone"));
    auto model = ResultModel::newModel();
    model->set(std::move(rows));
    copies = model->items();
  }
  // The model and the source rows are gone already; dropping these two handles leaves the copies
  // as the sole owners the test knows of.
  look.reset();
  texts.reset();
  ASSERT_EQ(copies.size(), contents.size() + 1);
  for (std::size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(copies[i].itemId(), "m" + std::to_string(i));
    EXPECT_EQ(copies[i].content(), contents[i]);
    EXPECT_EQ(copies[i].time(), std::to_string(1700 + i));
    EXPECT_EQ(copies[i].title(), "Bob");
  }
  EXPECT_EQ(copies.back().itemId(), "standalone");
  EXPECT_EQ(copies.back().content(), "<p>hi</p>");
  EXPECT_EQ(copies.back().badgeIconColor(), "#222");
  // A default row has no look at all, so it reads as empty texts, and unlike a built row its hash
  // model is null.
  const ResultItem none;
  EXPECT_EQ(none.itemId(), "");
  EXPECT_EQ(none.title(), "");
  EXPECT_EQ(none.colorHash(), nullptr);
}

TEST(LocationMenuModelTest, ReplacedRowsAndTheirSubModelsLiveUntilALaterTurn) {
  auto later = shared_models::ReleaseLater::create();
  auto model = LocationMenuModel::newModel(later);
  auto group = initItem("g", "G", "", "", "");
  group->setSubItems({sub("c", "c", kHash)});
  std::weak_ptr<LocationMenuSubModel> oldSub = group->subItems();
  std::weak_ptr<shared_models::ColorHashModel> oldHash = group->subItems()->items()[0]->colorHash();
  // The group is moved in, so the test keeps no share of it and the next setItems takes away the
  // model's own.
  model->setItems({std::move(group)});
  model->setItems({});
  // The sub model and the hash model nested in it must both outlast the replacement, since a role
  // hands out the sub model as a raw object pointer.
  EXPECT_FALSE(oldSub.expired());
  EXPECT_FALSE(oldHash.expired());
  drainEvents();
  EXPECT_TRUE(oldSub.expired());
  EXPECT_TRUE(oldHash.expired());
  later->dispose();
}

}  // namespace
}  // namespace velkor::app_search::test
