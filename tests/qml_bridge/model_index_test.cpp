// How a bridged model's indexes are made (by the Qt side for a list that
// keeps the list's shape, by the logic where it shapes its own) and what the
// logic reads of the indexes it is lent.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QPointer>
#include <QStringListModel>
#include <string>
#include <vector>

#include "qml_bridge/logic.h"
#include "qml_fixture.h"
#include "sample_model.h"

namespace velkor::test {
namespace {

// Valid only for bridged models: vptr is the address of the Qt object, and the cast takes it to be
// an item model.
QAbstractItemModel* qtOf(const qml::QObject& model) {
  return reinterpret_cast<QAbstractItemModel*>(model.vptr());
}

// Two rows of two columns, each index carrying a pointer to its cell.
class GridModel : public qml::Bridged<GridModel, qml::QAbstractListModel> {
 public:
  static const qml::BridgedType<GridModel>& bridgedType() {
    static const qml::BridgedType<GridModel> type{
        "GridModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }
  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override {
    // A flat model has rows only under the invalid root index; a valid parent is a cell, and cells
    // have no children.
    return parent.isValid() ? 0 : 2;
  }
  [[nodiscard]] int columnCount(const qml::QModelIndex& parent) const override {
    return parent.isValid() ? 0 : 2;
  }
  [[nodiscard]] qml::QModelIndex index(int row, int column,
                                       const qml::QModelIndex& parent) const override {
    // Counted before the range check, so refused requests are seen as well.
    ++indexCalls;
    if (parent.isValid() || row < 0 || row > 1 || column < 0 || column > 1) return {};
    // The cells lie row by row: row 1, column 1 is 1 * 2 + 1 = 3, the cell holding 21. The
    // const_cast is needed because this method is const while an index carries a plain pointer.
    // The index points into the model, so it must not be used after the model is gone.
    return createIndex(row, column, const_cast<int*>(&cells[row * 2 + column]));
  }
  void data(const qml::QModelIndex& index, int, qml::QVariant& result) const override {
    // Reads the value through the pointer alone, without row or column, so a right answer shows
    // that the pointer survived the trip through Qt.
    if (index.isValid()) result.setIntVal(*static_cast<const int*>(index.internalPointer()));
  }

  int cells[4] = {10, 11, 20, 21};
  mutable int indexCalls = 0;
};

// Keeps the list's index but has three columns.
class WideModel : public qml::Bridged<WideModel, qml::QAbstractListModel> {
 public:
  static const qml::BridgedType<WideModel>& bridgedType() {
    static const qml::BridgedType<WideModel> type{
        "WideModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }
  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override {
    // Counts how often the Qt side asks, so that a test can check the cost of one index lookup.
    ++rowCountCalls;
    return parent.isValid() ? 0 : 1;
  }
  [[nodiscard]] int columnCount(const qml::QModelIndex& parent) const override {
    return parent.isValid() ? 0 : 3;
  }
  mutable int rowCountCalls = 0;
};

// A type deriving from another bridged model, shaping its own indexes: its
// base keeps the list's.
class ReversedFruitModel : public qml::Bridged<ReversedFruitModel, FruitModel> {
 public:
  static const qml::BridgedType<ReversedFruitModel>& bridgedType() {
    static const qml::BridgedType<ReversedFruitModel> type{
        "ReversedFruitModel", FruitModel::bridgedType().metaObject(), {}, {}, {}};
    return type;
  }
  [[nodiscard]] qml::QModelIndex index(int row, int column,
                                       const qml::QModelIndex& parent) const override {
    // Mirrors the row and then uses the list's own index, so the result carries the mirrored row,
    // not the one asked for. With two rows, 0 becomes 1 and 1 becomes 0, while 2 becomes -1 and is
    // refused by the range check.
    return qml::QAbstractListModel::index(count() - 1 - row, column, parent);
  }
};

// What the Qt side may answer itself is read off the type.
static_assert(qml::detail::keepsListIndex<FruitModel>);
// Checked at compile time, since the answer depends only on which methods a type overrides. If one
// of these were wrongly true, the Qt side would answer by itself and the override would never be
// asked.
static_assert(qml::detail::keepsListColumnCount<FruitModel>);
static_assert(qml::detail::keepsListParent<FruitModel>);
static_assert(!qml::detail::keepsListIndex<GridModel>);
static_assert(!qml::detail::keepsListColumnCount<GridModel>);
// GridModel replaces index and columnCount but not parent; each of the three is decided
// separately.
static_assert(qml::detail::keepsListParent<GridModel>);
static_assert(qml::detail::keepsListIndex<WideModel>);
static_assert(!qml::detail::keepsListColumnCount<WideModel>);
// The override sits in the derived type while FruitModel, its base, has none, so the check has to
// look at the most derived type.
static_assert(!qml::detail::keepsListIndex<ReversedFruitModel>);

TEST(ModelShape, ListIndexesInAndOutOfRange) {
  auto model = qml::makeBridged<FruitModel>();
  model->append({"apple", 3, true});
  model->append({"pear", 5, false});
  QAbstractItemModel* qt = qtOf(*model);
  // Serves as a parent in the last case and in the checks after the loop: a list row has no
  // children, so nothing is valid under it and its column count is 0.
  const QModelIndex row = qt->index(1, 0);
  struct Case {
    const char* name;
    int row;
    int column;
    QModelIndex parent;
    bool valid;
  };
  const Case cases[] = {
      {.name = "first row", .row = 0, .column = 0, .parent = {}, .valid = true},
      {.name = "last row", .row = 1, .column = 0, .parent = {}, .valid = true},
      {.name = "past the rows", .row = 2, .column = 0, .parent = {}, .valid = false},
      {.name = "negative row", .row = -1, .column = 0, .parent = {}, .valid = false},
      {.name = "second column", .row = 0, .column = 1, .parent = {}, .valid = false},
      {.name = "negative column", .row = 0, .column = -1, .parent = {}, .valid = false},
      {.name = "under a row", .row = 0, .column = 0, .parent = row, .valid = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QModelIndex index = qt->index(c.row, c.column, c.parent);
    EXPECT_EQ(index.isValid(), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(index.row(), c.row);
    EXPECT_EQ(index.column(), c.column);
    EXPECT_EQ(index.model(), qt);
    // The list's own indexes carry no pointer, unlike those of GridModel.
    EXPECT_EQ(index.internalPointer(), nullptr);
  }
  EXPECT_EQ(qt->columnCount(), 1);
  EXPECT_EQ(qt->columnCount(row), 0);
  EXPECT_FALSE(qt->parent(row).isValid());
  EXPECT_EQ(qt->data(qt->index(1, 0), FruitModel::Name).toString(), "pear");
  model->removeAt(1);
  // The index is asked for again after the removal: row 1 was the last of two, so it is now out of
  // range.
  EXPECT_FALSE(qt->index(1, 0).isValid());
}

TEST(ModelShape, AModelShapingItsOwnIndexesIsAsked) {
  auto model = qml::makeBridged<GridModel>();
  QAbstractItemModel* qt = qtOf(*model);
  EXPECT_EQ(qt->columnCount(), 2);
  const QModelIndex cell = qt->index(1, 1);
  ASSERT_TRUE(cell.isValid());
  // One lookup in Qt is one call to the logic, with no extra request before or after.
  EXPECT_EQ(model->indexCalls, 1);
  EXPECT_EQ(cell.internalPointer(), &model->cells[3]);
  EXPECT_EQ(qt->data(cell, Qt::DisplayRole).toInt(), 21);
  EXPECT_FALSE(qt->index(0, 2).isValid());
  // The out-of-range column reached the logic too: the Qt side does not filter requests when the
  // model shapes its own indexes.
  EXPECT_EQ(model->indexCalls, 2);
}

// index is left to the list, but its range check has to use the three columns the logic reports,
// not the single column of an ordinary list. Column 2 is therefore valid and column 3 is not.
TEST(ModelShape, ListIndexFollowsTheLogicsColumnCount) {
  auto model = qml::makeBridged<WideModel>();
  QAbstractItemModel* qt = qtOf(*model);
  EXPECT_TRUE(qt->index(0, 2).isValid());
  EXPECT_FALSE(qt->index(0, 3).isValid());
  EXPECT_FALSE(qt->index(1, 0).isValid());
  // Cleared because the lookups above also asked for the row count. One lookup may ask for it once
  // only, as each question is a call across to the logic.
  model->rowCountCalls = 0;
  EXPECT_TRUE(qt->index(0, 0).isValid());
  EXPECT_EQ(model->rowCountCalls, 1);
}

TEST(ModelShape, TheMostDerivedTypesOverrideCounts) {
  auto model = qml::makeBridged<ReversedFruitModel>();
  model->append({"apple", 3, true});
  model->append({"pear", 5, false});
  QAbstractItemModel* qt = qtOf(*model);
  // Row 0 is mirrored to 1 and shows "pear", the fruit added second. If the override of the
  // derived type were missed, this would read "apple".
  EXPECT_EQ(qt->data(qt->index(0, 0), FruitModel::Name).toString(), "pear");
  EXPECT_EQ(qt->data(qt->index(1, 0), FruitModel::Name).toString(), "apple");
  EXPECT_FALSE(qt->index(2, 0).isValid());
}

// Models made straight from the flat interface, with the shape entries left
// null: the Qt base answers them.
struct FlatRows {
  // The model gets the address of this structure as its logic and passes it back as self, so the
  // structure has to outlive the model.
  int rows = 0;
  static void rowCount(void* self, const QbModelIndex* parent, int32_t* result) {
    *result = qb_qmodelindex_isValid(parent) ? 0 : static_cast<FlatRows*>(self)->rows;
  }
  static void columnCount(void*, const QbModelIndex* parent, int32_t* result) {
    *result = qb_qmodelindex_isValid(parent) ? 0 : 3;
  }
  static void data(void*, const QbModelIndex*, QbModelIndexPosition position, int32_t,
                   QbVariant* result) {
    // The position arrives as a value beside the index, so the row can be read without another
    // call into the bridge.
    qb_qvariant_setInt(result, position.row);
  }
};

TEST(ModelShape, ListAndTableAnswerTheirShapeWithoutEntries) {
  // The braces set every entry to null, and the test fills in only the counts. Index and parent
  // stay null, which leaves them to Qt's list and table bases.
  QbQAbstractItemModelCallbacks table{};
  table.rowCount = &FlatRows::rowCount;
  table.columnCount = &FlatRows::columnCount;
  FlatRows rows{2};
  QbMetaObject* tableMeta = qb_qabstracttablemodel_qmetaobject();
  QbObject* tableModel = qb_qabstracttablemodel_create(&rows, tableMeta, nullptr, &table);
  // A list without this entry has to fall back to one column. The same structure is reused, yet
  // the table model made above must still show three columns below, so a change after creation may
  // not reach it.
  table.columnCount = nullptr;
  QbMetaObject* listMeta = qb_qabstractlistmodel_qmetaobject();
  QbObject* listModel = qb_qabstractlistmodel_create(&rows, listMeta, nullptr, &table);
  struct Case {
    const char* name;
    QbObject* model;
    int row;
    int column;
    bool valid;
  };
  const Case cases[] = {
      {.name = "table cell", .model = tableModel, .row = 1, .column = 2, .valid = true},
      {.name = "table past the rows", .model = tableModel, .row = 2, .column = 0, .valid = false},
      {.name = "table past the columns",
       .model = tableModel,
       .row = 0,
       .column = 3,
       .valid = false},
      {.name = "list row", .model = listModel, .row = 1, .column = 0, .valid = true},
      {.name = "list second column", .model = listModel, .row = 0, .column = 1, .valid = false},
      {.name = "list past the rows", .model = listModel, .row = 2, .column = 0, .valid = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* qt = reinterpret_cast<QAbstractItemModel*>(c.model);
    const QModelIndex index = qt->index(c.row, c.column);
    EXPECT_EQ(index.isValid(), c.valid);
    if (c.valid) {
      EXPECT_EQ(index.row(), c.row);
    }
    // Also asked for the invalid indexes of the failing cases: neither shape has parents, so the
    // answer is the same.
    EXPECT_FALSE(qt->parent(index).isValid());
  }
  auto* list = reinterpret_cast<QAbstractItemModel*>(listModel);
  EXPECT_EQ(list->columnCount(), 1);
  // With no entry set, the Qt base itself has to tell the root, with one column, from a row, with
  // none.
  EXPECT_EQ(list->columnCount(list->index(0, 0)), 0);
  qb_qobject_delete(tableModel);
  qb_qobject_delete(listModel);
  qb_qmetaobject_delete(tableMeta);
  qb_qmetaobject_delete(listMeta);
}

// Between deleteLater and the real deletion the Qt object still exists and views may still ask it
// things. It must then answer with fixed empty values and no longer call the logic, which may be
// gone.
TEST(ModelShape, ADetachedModelAnswersThePresets) {
  QbQAbstractItemModelCallbacks table{};
  table.rowCount = &FlatRows::rowCount;
  table.data = &FlatRows::data;
  FlatRows rows{2};
  QbMetaObject* meta = qb_qabstractlistmodel_qmetaobject();
  QbObject* model = qb_qabstractlistmodel_create(&rows, meta, nullptr, &table);
  auto* qt = reinterpret_cast<QAbstractItemModel*>(model);
  const QModelIndex row = qt->index(1, 0);
  ASSERT_TRUE(row.isValid());
  EXPECT_EQ(qt->data(row, Qt::DisplayRole).toInt(), 1);
  // Turns null when the object is destroyed, which tells the end of the test that the deletion
  // took place.
  QPointer<QObject> alive(reinterpret_cast<QObject*>(model));
  qb_qobject_deleteLater(model);  // cuts the link to the logic at once
  EXPECT_EQ(qt->rowCount(), 0);
  // 0 and not the 1 of an attached list: a detached model shows no shape at all.
  EXPECT_EQ(qt->columnCount(), 0);
  EXPECT_FALSE(qt->index(0, 0).isValid());
  // The index was made before the link was cut and the rows behind it still exist, yet no data may
  // come back.
  EXPECT_FALSE(qt->data(row, Qt::DisplayRole).isValid());
  EXPECT_TRUE(waitUntil([&] { return alive.isNull(); }));
  qb_qmetaobject_delete(meta);
}

// Reports what it reads of the indexes it is lent, and keeps the last one.
class EchoModel : public qml::Bridged<EchoModel, qml::QAbstractListModel> {
 public:
  static const qml::BridgedType<EchoModel>& bridgedType() {
    static const qml::BridgedType<EchoModel> type{
        "EchoModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }
  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override { return 3; }
  void data(const qml::QModelIndex& index, int, qml::QVariant& result) const override {
    result.setStringVal(describe(index));
    // Copies the lent index, which belongs to the caller and may end with the call. The member is
    // mutable because data is const.
    kept = index;
  }
  bool setData(const qml::QModelIndex& index, const qml::QVariant& value, int) override {
    // Recorded before the validity check, so a refused write shows up in the list too.
    written.push_back(describe(index) + "=" + value.stringVal());
    return index.isValid();
  }
  [[nodiscard]] int flags(const qml::QModelIndex& index) const override {
    return index.isValid() && index.row() == 1 ? qml::ItemFlag::ItemIsEditable : 0;
  }
  static std::string describe(const qml::QModelIndex& index) {
    return std::to_string(index.row()) + "," + std::to_string(index.column()) +
           (index.isValid() ? " valid" : " invalid");
  }

  mutable qml::QModelIndex kept;
  std::vector<std::string> written;
};

TEST(ModelShape, TheLogicReadsTheCellItIsAskedAbout) {
  auto model = qml::makeBridged<EchoModel>();
  QAbstractItemModel* qt = qtOf(*model);
  // An index of a foreign model is passed on as it is: Qt's data call does not check which model
  // an index belongs to, so the logic sees its row and column like those of its own.
  QStringListModel other({QStringLiteral("a"), QStringLiteral("b")});
  struct Case {
    const char* name;
    QModelIndex index;
    const char* seen;
  };
  const Case cases[] = {
      {"a row", qt->index(2, 0), "2,0 valid"},
      {"the invalid index", QModelIndex(), "-1,-1 invalid"},
      {"another model's index", other.index(1, 0), "1,0 valid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qt->data(c.index, Qt::DisplayRole).toString().toStdString(), c.seen);
    // A copy kept past the call still reads the same.
    EXPECT_EQ(EchoModel::describe(model->kept), c.seen);
  }
  // Only row 1 gets a flag, so the pair of checks shows that the row reached the logic and that
  // its answer came back unchanged.
  EXPECT_EQ(qt->flags(qt->index(1, 0)), Qt::ItemIsEditable);
  EXPECT_EQ(qt->flags(qt->index(0, 0)), Qt::NoItemFlags);
  EXPECT_TRUE(qt->setData(qt->index(1, 0), QStringLiteral("x"), Qt::EditRole));
  EXPECT_FALSE(qt->setData(QModelIndex(), QStringLiteral("y"), Qt::EditRole));
  // Both writes arrived in order, and the invalid index reads as -1,-1 instead of being held back
  // by the Qt side.
  EXPECT_EQ(model->written, (std::vector<std::string>{"1,0 valid=x", "-1,-1 invalid=y"}));
}

TEST(ModelShape, IndexCopiesAndMovesKeepTheirPosition) {
  auto model = qml::makeBridged<FruitModel>();
  model->append({"apple", 3, true});
  model->append({"pear", 5, false});
  const QModelIndex row = qtOf(*model)->index(1, 0);
  // A view made by borrow refers to the Qt index above without owning it, so row has to stay alive
  // while the view is used. The position is handed over with it.
  const qml::QModelIndex view =
      qml::QModelIndex::borrow(reinterpret_cast<const QbModelIndex*>(&row), {1, 0, 1});
  qml::QModelIndex copy = view;
  EXPECT_TRUE(copy.isValid());
  EXPECT_EQ(copy.row(), 1);
  qml::QModelIndex moved = std::move(copy);
  EXPECT_EQ(moved.row(), 1);
  // A moved-from index is emptied, not left with its old position: it is nil, invalid and reports
  // row -1. Assigning to it afterwards makes it usable again.
  EXPECT_TRUE(copy.isNil());
  EXPECT_FALSE(copy.isValid());
  EXPECT_EQ(copy.row(), -1);
  copy = moved;
  EXPECT_EQ(copy.row(), 1);
  // Releasing one copy must not affect the other; moved now reads as an empty index, with column
  // -1 as well.
  moved.dispose();
  EXPECT_FALSE(moved.isValid());
  EXPECT_EQ(moved.column(), -1);
  // An index the bridge answers without a position asks for it.
  const qml::QModelIndex made = model->createIndex(1, 0);
  EXPECT_TRUE(made.isValid());
  EXPECT_EQ(made.row(), 1);
}

}  // namespace
}  // namespace velkor::test
