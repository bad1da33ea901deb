// The sticker list (a pack's stickers and the recent stickers) and the
// market's pack list on their own, each watched by Qt's model tester.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/stickers/models/sticker_list.h"
#include "app/modules/main/stickers/models/sticker_pack_list.h"
#include "app/modules/shared_models/model_log.h"
#include "fake_stickers.h"

namespace velkor::stickers_module::test {
namespace {

using Lines = std::vector<std::string>;
using shared_models::test::ModelLog;
using shared_models::test::qtModel;
using shared_models::test::roleAt;

StickerItem sticker(const std::string& hash, const std::string& pack) {
  return initItem(hash, pack, "https://img/" + hash);
}

std::vector<std::string> hashes(const StickerList& list) {
  std::vector<std::string> out;
  for (const auto& s : list.stickers()) out.push_back(s.getHash());
  return out;
}

StickerPackItem pack(const std::string& id, codecs::UInt256 price,
                     std::vector<StickerItem> stickers = {}) {
  return initPackItem(id, "Pack " + id, "Author " + id, price, "preview-" + id, std::move(stickers),
                      "thumb-" + id);
}

// The object a variant wraps, as Qt sees it.
QObject* wrapped(const qml::QVariant& variant) {
  if (!variant.isValid()) return nullptr;
  const QVariant* qt = reinterpret_cast<const QVariant*>(variant.vptr());
  return qt->value<QObject*>();
}

TEST(StickerList, RecentStickersGoOnTopAndAKnownHashChangesNothing) {
  auto list = StickerList::newStickerList({});
  ModelLog log(*list);
  for (const char* hash : {"A", "B", "C"}) list->addStickerToList(sticker(hash, "1"));
  EXPECT_EQ(hashes(*list), (Lines{"C", "B", "A"}));
  EXPECT_EQ(log.take(), (Lines{"ins 0 0", "ins 0 0", "ins 0 0"}));

  // The same hash under another pack and url: the old row stays where it is.
  list->addStickerToList(initItem("A", "9", "https://elsewhere"));
  EXPECT_EQ(hashes(*list), (Lines{"C", "B", "A"}));
  EXPECT_EQ(roleAt(*list, 2, StickerList::PackId).toString(), "1");
  EXPECT_TRUE(log.take().empty());

  // Hashes compare exactly: another case is another sticker.
  list->addStickerToList(sticker("a", "1"));
  EXPECT_EQ(hashes(*list), (Lines{"a", "C", "B", "A"}));
}

TEST(StickerList, RolesAndRowsOutOfRange) {
  auto list = StickerList::newStickerList({sticker("h1", "7")});
  QAbstractItemModel* qt = qtModel(*list);
  EXPECT_EQ(roleAt(*list, 0, StickerList::Url).toString(), "https://img/h1");
  EXPECT_EQ(roleAt(*list, 0, StickerList::Hash).toString(), "h1");
  EXPECT_EQ(roleAt(*list, 0, StickerList::PackId).toString(), "7");
  EXPECT_FALSE(roleAt(*list, 0, StickerList::PackId + 1).isValid());
  EXPECT_FALSE(qt->data(qt->index(1, 0), StickerList::Hash).isValid());
  const auto names = qt->roleNames();
  EXPECT_EQ(names.value(257), "url");
  EXPECT_EQ(names.value(258), "hash");
  EXPECT_EQ(names.value(259), "packId");
  EXPECT_EQ(names.size(), 3);
}

TEST(StickerList, RemovingAPackTakesEachOfItsRowsOneByOne) {
  auto list = StickerList::newStickerList(
      {sticker("a1", "1"), sticker("b1", "2"), sticker("a2", "1"), sticker("a3", "1")});
  ModelLog log(*list);
  list->removeStickersFromList("1");
  EXPECT_EQ(hashes(*list), (Lines{"b1"}));
  EXPECT_EQ(log.take(), (Lines{"rem 0 0", "rem 1 1", "rem 1 1"}));
  list->removeStickersFromList("3");
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(list->findIndexByPackId("2"), 0);
  EXPECT_EQ(list->findIndexByPackId("1"), -1);
}

class StickerPackListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list_ = StickerPackList::newStickerPackList(module_);
    log_ = std::make_unique<ModelLog>(*list_);
  }
  void TearDown() override {
    log_.reset();
    list_->dispose();
  }
  void add(const StickerPackItem& item, bool installed, bool bought = false, bool pending = false) {
    list_->addStickerPackToList(item, StickerList::newStickerList(item.stickers), installed, bought,
                                pending);
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const auto& row : list_->rows()) out.push_back(row.pack.id);
    return out;
  }
  // The pack a variant's sticker list belongs to: its first sticker's pack.
  static std::string packOf(const qml::QVariant& variant) {
    auto* model = qobject_cast<QAbstractItemModel*>(wrapped(variant));
    if (model == nullptr) return "none";
    return model->data(model->index(0, 0), StickerList::PackId).toString().toStdString();
  }

  FakeStickers module_;
  std::shared_ptr<StickerPackList> list_;
  std::unique_ptr<ModelLog> log_;
};

TEST_F(StickerPackListTest, NewPacksGoOnTopAndRolesReadTheRow) {
  const codecs::UInt256 big(
      "115792089237316195423570985008687907853269984665640564039457584007913129639935");
  add(pack("1", 10, {sticker("x", "1")}), false);
  add(pack("2", big, {sticker("y", "2")}), true, true, false);
  EXPECT_EQ(ids(), (Lines{"2", "1"}));
  EXPECT_EQ(log_->take(), (Lines{"ins 0 0", "ins 0 0"}));

  EXPECT_EQ(roleAt(*list_, 0, StickerPackList::Author).toString(), "Author 2");
  EXPECT_EQ(roleAt(*list_, 0, StickerPackList::PackId).toString(), "2");
  EXPECT_EQ(roleAt(*list_, 0, StickerPackList::Name).toString(), "Pack 2");
  EXPECT_EQ(roleAt(*list_, 0, StickerPackList::Preview).toString(), "preview-2");
  EXPECT_EQ(roleAt(*list_, 0, StickerPackList::Thumbnail).toString(), "thumb-2");
  EXPECT_TRUE(roleAt(*list_, 0, StickerPackList::Installed).toBool());
  EXPECT_TRUE(roleAt(*list_, 0, StickerPackList::Bought).toBool());
  EXPECT_FALSE(roleAt(*list_, 0, StickerPackList::Pending).toBool());
  // The full 256-bit price reaches the text, read anew each time.
  module_.priceReads = 0;
  EXPECT_EQ(roleAt(*list_, 0, StickerPackList::Price).toString().toStdString(), big.str() + " wei");
  EXPECT_EQ(roleAt(*list_, 1, StickerPackList::Price).toString(), "10 wei");
  EXPECT_EQ(module_.priceReads, 2);
  auto* stickers = roleAt(*list_, 1, StickerPackList::Stickers).value<QObject*>();
  auto* model = qobject_cast<QAbstractItemModel*>(stickers);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->data(model->index(0, 0), StickerList::Hash).toString(), "x");
  EXPECT_FALSE(roleAt(*list_, 0, StickerPackList::Pending + 1).isValid());
  EXPECT_EQ(qtModel(*list_)->roleNames().size(), 10);
  EXPECT_EQ(qtModel(*list_)->roleNames().value(266), "pending");
}

TEST_F(StickerPackListTest, FindIndexByIdWithAndWithoutInstalled) {
  add(pack("5", 1), false);
  add(pack("6", 1), true);
  struct Case {
    const char* id;
    bool mustBeInstalled;
    int expected;
  };
  const Case cases[] = {{"5", true, -1}, {"5", false, 1},  {"6", true, 0},
                        {"6", false, 0}, {"7", false, -1}, {"", false, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(list_->findIndexById(c.id, c.mustBeInstalled), c.expected)
        << c.id << " " << c.mustBeInstalled;
  }
  EXPECT_TRUE(list_->hasKey("5"));
  EXPECT_FALSE(list_->hasKey("05"));
}

TEST_F(StickerPackListTest, RowDataAnswersByKeyAndRemembersTheRow) {
  add(pack("1", 7, {sticker("one", "1")}), false, true, false);
  add(pack("2", 3, {sticker("two", "2")}), true, false, true);
  struct Case {
    int row;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {0, "author", "Author 2"},   {0, "name", "Pack 2"},       {0, "price", "3 wei"},
      {0, "preview", "preview-2"}, {0, "thumbnail", "thumb-2"}, {0, "installed", "true"},
      {0, "bought", "false"},      {0, "pending", "true"},      {1, "bought", "true"},
      {1, "packId", ""},           {1, "stickers", ""},         {1, "Name", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(list_->rowData(c.row, c.key), c.expected) << c.row << " " << c.key;
  }
  // The last row read (1, under an unknown key) is the one getStickers answers for.
  EXPECT_EQ(packOf(list_->getStickers()), "1");
  // Rows out of range answer nothing and leave the remembered row alone.
  EXPECT_EQ(list_->rowData(-1, "name"), "");
  EXPECT_EQ(list_->rowData(2, "name"), "");
  EXPECT_EQ(packOf(list_->getStickers()), "1");

  // The remembered index, not the pack: a new top row shifts what it names.
  EXPECT_EQ(list_->rowData(0, "name"), "Pack 2");
  add(pack("3", 1, {sticker("three", "3")}), false);
  EXPECT_EQ(packOf(list_->getStickers()), "3");
}

TEST_F(StickerPackListTest, StickersOfAGoneRowAndBeforeAnyFindAreEmpty) {
  EXPECT_FALSE(list_->getStickers().isValid());
  EXPECT_FALSE(list_->getFoundStickers().isValid());
  add(pack("1", 1, {sticker("one", "1")}), false);
  add(pack("2", 1, {sticker("two", "2")}), false);
  list_->findStickersById("1");
  EXPECT_EQ(packOf(list_->getFoundStickers()), "1");
  list_->findStickersById("9");
  EXPECT_FALSE(list_->getFoundStickers().isValid());
  list_->findStickersById("2");
  EXPECT_EQ(list_->rowData(1, "name"), "Pack 1");

  log_->take();
  list_->clear();
  EXPECT_EQ(log_->take(), (Lines{"reset"}));
  EXPECT_EQ(list_->rowCount(qml::QModelIndex()), 0);
  EXPECT_FALSE(list_->getStickers().isValid());
  EXPECT_FALSE(list_->getFoundStickers().isValid());
}

TEST_F(StickerPackListTest, ARemovedRowsStickersLiveUntilTheEventLoopTurns) {
  add(pack("1", 1, {sticker("one", "1")}), false);
  // QML holds the row's stickers, as a delegate does.
  QPointer<QObject> held = roleAt(*list_, 0, StickerPackList::Stickers).value<QObject*>();
  ASSERT_FALSE(held.isNull());
  list_->clear();
  ASSERT_FALSE(held.isNull());
  auto* model = qobject_cast<QAbstractItemModel*>(held.data());
  EXPECT_EQ(model->rowCount(), 1);
  for (int i = 0; i < 5 && !held.isNull(); ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(held.isNull());
}

TEST_F(StickerPackListTest, UpdatingFlagsAnnouncesInstalledAndPendingOfTheFirstRow) {
  add(pack("4", 1), false, true, false);
  add(pack("3", 1), false, false, false);
  log_->take();
  list_->updateStickerPackInList("9", true, true);
  EXPECT_TRUE(log_->take().empty());
  list_->updateStickerPackInList("4", true, true);
  EXPECT_EQ(log_->take(), (Lines{"data 1 264 266"}));
  const auto& row = list_->rows()[1];
  EXPECT_TRUE(row.installed);
  EXPECT_TRUE(row.pending);
  EXPECT_TRUE(row.bought);  // never changed here
  EXPECT_FALSE(list_->rows()[0].installed);
}

}  // namespace
}  // namespace velkor::stickers_module::test
