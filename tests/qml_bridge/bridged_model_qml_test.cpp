// A bridged list model seen by QML delegates, and by Qt's model protocol.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <stdexcept>

#include "qml_fixture.h"
#include "sample_model.h"

namespace velkor::test {
namespace {

// The logic side's named first role is Qt's.
static_assert(qml::kUserRole == Qt::UserRole);

// The cast is unchecked: any bridged object is accepted, but the result is usable only where
// vptr() points at a Qt object that really is an item model.
QAbstractItemModel* qtOf(const qml::QObject& model) {
  return reinterpret_cast<QAbstractItemModel*>(model.vptr());
}

// Instantiator makes one QtObject per row, and the delegate reads the roles by name. rowText()
// joins one row's values, so apple, 3, true gives "apple:3:true", or "none" where no object
// exists. allRows() loops over the Instantiator's own count, while modelCount() reads the count
// property of the model, so the two can be checked apart.
constexpr char kQml[] = R"(
import QtQml 2.15
import QtQml.Models 2.15
Instantiator {
  model: fruits
  delegate: QtObject {
    property string name: model.name
    property int price: model.price
    property bool ripe: model.ripe
  }
  function rowText(i) {
    var o = objectAt(i)
    return o ? o.name + ":" + o.price + ":" + o.ripe : "none"
  }
  function allRows() {
    var parts = []
    for (var i = 0; i < count; ++i) parts.push(rowText(i))
    return parts.join(",")
  }
  function modelCount() { return fruits.count }
  function nameAt(i) { return fruits.nameAt(i) }
}
)";

// Members are destroyed in reverse order, so the harness goes before the model whose Qt object its
// QML context refers to. Keep model declared above harness.
class BridgedModelQml : public ::testing::Test {
 protected:
  // The rows and the context property have to be there before create(), because the delegates and
  // their bindings are evaluated while the component is built. Every test of this fixture starts
  // from apple in row 0 and pear in row 1.
  void SetUp() override {
    model = qml::makeBridged<FruitModel>();
    model->append({"apple", 3, true});
    model->append({"pear", 5, false});
    harness.setContextObject("fruits", model->vptr());
    root = harness.create(kQml);
    // A fatal failure in SetUp() keeps the test body from running, so the tests use root without
    // checking it. The QML errors are printed as the reason.
    ASSERT_NE(root, nullptr) << harness.lastErrors.toStdString();
  }

  // Reads through the delegates, not from the model, so a change shows here only if the model's
  // signals brought it to QML.
  std::string rows() { return harness.evaluate(root, "allRows").toString().toStdString(); }

  std::shared_ptr<FruitModel> model;
  QmlHarness harness;
  QObject* root = nullptr;
};

TEST_F(BridgedModelQml, DelegatesSeeRowsAndRoles) {
  EXPECT_EQ(rows(), "apple:3:true,pear:5:false");
  EXPECT_EQ(harness.evaluate(root, "modelCount").toInt(), 2);
  EXPECT_EQ(harness.evaluate(root, "nameAt", 1).toString(), "pear");
}

// Each step works on the rows the step before has left, so the order of the calls matters.
TEST_F(BridgedModelQml, InsertsRemovesMovesAndResetsReachTheDelegates) {
  model->append({"plum", 7, true});
  EXPECT_EQ(rows(), "apple:3:true,pear:5:false,plum:7:true");
  model->removeAt(0);
  EXPECT_EQ(rows(), "pear:5:false,plum:7:true");
  // Row 1 goes before row 0: pear, plum becomes plum, pear. The result is asserted because a
  // refused move would make the next comparison meaningless.
  ASSERT_TRUE(model->moveRow(1, 0));
  EXPECT_EQ(rows(), "plum:7:true,pear:5:false");
  model->resetTo({{"kiwi", 1, false}});
  EXPECT_EQ(rows(), "kiwi:1:false");
  EXPECT_EQ(harness.evaluate(root, "modelCount").toInt(), 1);
}

TEST_F(BridgedModelQml, MoveIntoItsOwnRangeIsRefusedAndNothingChanges) {
  // Qt counts a move's destination in the rows as they are before the move. For row 0 the
  // destinations 0 and 1 both leave it in place, and beginMoveRows() refuses them. The spy shows
  // that no signal went out for the refused move.
  QSignalSpy moved(qtOf(*model), SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)));
  EXPECT_FALSE(model->moveRow(0, 1));  // before itself + 1: not a move
  EXPECT_EQ(moved.count(), 0);
  EXPECT_EQ(rows(), "apple:3:true,pear:5:false");
}

TEST_F(BridgedModelQml, DataChangedUpdatesTheBoundRoles) {
  QSignalSpy changed(qtOf(*model), SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)));
  model->rename(1, "nashi");
  EXPECT_EQ(rows(), "apple:3:true,nashi:5:false");
  ASSERT_EQ(changed.count(), 1);
  // Argument 2 of dataChanged is the list of changed roles. A rename without an explicit list
  // announces Name alone.
  EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{FruitModel::Name});

  model->rename(0, "crab apple", {});  // no roles: every role changed
  // The spy keeps earlier emissions, so the count is now 2 and the new one is at index 1.
  ASSERT_EQ(changed.count(), 2);
  EXPECT_TRUE(changed.at(1).at(2).value<QVector<int>>().isEmpty());
  EXPECT_EQ(rows(), "crab apple:3:true,nashi:5:false");
}

TEST(BridgedModelProtocol, ListDefaultsForAModelOverridingOnlyRowsDataAndRoles) {
  auto model = qml::makeBridged<FruitModel>();
  QAbstractItemModel* qt = qtOf(*model);
  // The root has one column and a row has none, which together with hasChildren() below makes the
  // model a flat list: children under the root once there is a row, never under a row.
  EXPECT_EQ(qt->columnCount(), 1);
  EXPECT_FALSE(qt->hasChildren());  // empty root
  model->append({"apple", 3, true});
  const QModelIndex row = qt->index(0, 0);
  ASSERT_TRUE(row.isValid());
  EXPECT_EQ(qt->columnCount(row), 0);
  EXPECT_TRUE(qt->hasChildren());
  EXPECT_FALSE(qt->hasChildren(row));
  // Differs from plain QAbstractListModel, which reports a valid row as enabled and selectable. A
  // bridged model that wants those flags has to override flags().
  EXPECT_EQ(qt->flags(row), Qt::NoItemFlags);
  EXPECT_FALSE(qt->headerData(0, Qt::Horizontal).isValid());
  EXPECT_FALSE(qt->setData(row, "x", FruitModel::Name));
  EXPECT_FALSE(qt->canFetchMore(QModelIndex()));
  EXPECT_FALSE(qt->parent(row).isValid());
  // The model's own role table replaces Qt's default one and is not merged with it: three roles,
  // and not even DisplayRole beside them.
  EXPECT_EQ(qt->roleNames().size(), 3);
  EXPECT_FALSE(qt->roleNames().contains(Qt::DisplayRole));
}

TEST(BridgedModelProtocol, IndexesOutsideTheRowsAreInvalid) {
  auto model = qml::makeBridged<FruitModel>();
  model->append({"apple", 3, true});
  QAbstractItemModel* qt = qtOf(*model);
  // With one row and one column only (0, 0) exists. The cells try one past the end and one before
  // the start in both directions, and a row far outside.
  const std::pair<int, int> cells[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {5, 0}};
  for (const auto& [r, c] : cells) EXPECT_FALSE(qt->index(r, c).isValid()) << r << "," << c;
}

TEST(BridgedModelProtocol, DataForInvalidIndexesReachesTheModelAndAnswersNothing) {
  auto model = qml::makeBridged<FruitModel>();
  model->append({"apple", 3, true});
  QAbstractItemModel* qt = qtOf(*model);
  // Set to zero so that the count below covers just the two reads that follow.
  model->dataCalls = 0;
  EXPECT_FALSE(qt->data(QModelIndex(), FruitModel::Name).isValid());
  EXPECT_FALSE(qt->data(qt->index(0, 0), 999).isValid());
  // Both reads arrived: the bridge filters neither an invalid index nor an unknown role such as
  // 999. A model's data() must therefore check the index itself before it uses the row.
  EXPECT_EQ(model->dataCalls, 2);
  EXPECT_EQ(qt->data(qt->index(0, 0), FruitModel::Name).toString(), "apple");
  EXPECT_EQ(qt->data(qt->index(0, 0), FruitModel::Price).toInt(), 3);
}

// A model type derived from another model type, overriding data() only: Qt's
// reads reach the override, also though the base's type made the Qt side.
class ShoutingFruitModel : public FruitModel {
 public:
  // The answer goes into result, not into a return value. The row is checked before nameAt() is
  // asked, and whatever is not the name of an existing row is left to the base, so Price still
  // reads 3.
  void data(const qml::QModelIndex& index, int role, qml::QVariant& result) const override {
    if (role == Name && index.isValid() && index.row() < count()) {
      result.setStringVal(nameAt(index.row()) + "!");
      return;
    }
    FruitModel::data(index, role, result);
  }
};

TEST(BridgedModelProtocol, DataReachesTheOverrideOfADerivedModelType) {
  auto model = qml::makeBridged<ShoutingFruitModel>();
  model->append({"apple", 3, true});
  QAbstractItemModel* qt = qtOf(*model);
  EXPECT_EQ(qt->data(qt->index(0, 0), FruitModel::Name).toString(), "apple!");
  EXPECT_EQ(qt->data(qt->index(0, 0), FruitModel::Price).toInt(), 3);
}

// A model that returns no roles and throws from its data operation.
class BrokenModel : public qml::Bridged<BrokenModel, qml::QAbstractListModel> {
 public:
  static const qml::BridgedType<BrokenModel>& bridgedType() {
    // A function-local static is built on the first call and shared by all instances, and the
    // returned reference stays valid after the call.
    static const qml::BridgedType<BrokenModel> type{
        "BrokenModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }
  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override { return 1; }
  // The value is set before the throw on purpose: the test expects an invalid answer, so a
  // half-made result must be dropped and not handed to Qt.
  void data(const qml::QModelIndex&, int, qml::QVariant& result) const override {
    result.setStringVal("partial");
    throw std::runtime_error("data exploded");
  }
  [[nodiscard]] std::string_view logTopic() const override { return "broken-model"; }
};

TEST(BridgedModelProtocol, ModelWithoutRolesExposesNoneAndFailuresAnswerNothing) {
  // The capture is made before the model is used, so that it is in place when data() throws.
  LogCapture log;
  auto model = qml::makeBridged<BrokenModel>();
  QAbstractItemModel* qt = qtOf(*model);
  EXPECT_TRUE(qt->roleNames().isEmpty());
  // rowCount() answers 1, so index(0, 0) is valid and the read gets as far as the throwing data().
  EXPECT_FALSE(qt->data(qt->index(0, 0), Qt::DisplayRole).isValid());
  EXPECT_TRUE(log.contains("broken-model", "data exploded"));
  EXPECT_TRUE(log.contains("ERR", "slot=data"));
}

// Throws whatever its role asks for: a standard exception or anything else.
class ThrowingModel : public qml::Bridged<ThrowingModel, qml::QAbstractListModel> {
 public:
  // Standard is 256, the value of Qt::UserRole, and Other is 257. data() compares with Standard
  // only, so every other role takes the second throw.
  enum Role { Standard = 256, Other };
  static const qml::BridgedType<ThrowingModel>& bridgedType() {
    static const qml::BridgedType<ThrowingModel> type{
        "ThrowingModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }
  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override { return 1; }
  void data(const qml::QModelIndex&, int role, qml::QVariant& result) const override {
    result.setIntVal(1);
    if (role == Standard) throw std::runtime_error("standard failure");
    // An int is not a std::exception, so a handler for that type alone would let it through into
    // Qt. The bridge logs it as "unknown exception".
    throw 7;
  }
  // Fails in an operation that answers by return value, where data() fills a result argument. Qt
  // must get the default, NoItemFlags, here too.
  [[nodiscard]] int flags(const qml::QModelIndex&) const override { throw 7; }
  [[nodiscard]] std::string_view logTopic() const override { return "throwing-model"; }
};

TEST(BridgedModelProtocol, FailuresOfEveryKindAreLoggedAndAnswerTheDefault) {
  LogCapture log;
  auto model = qml::makeBridged<ThrowingModel>();
  QAbstractItemModel* qt = qtOf(*model);
  const QModelIndex row = qt->index(0, 0);
  struct Case {
    int role;
    const char* logged;
  };
  const Case cases[] = {{ThrowingModel::Standard, "standard failure"},
                        {ThrowingModel::Other, "unknown exception"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    EXPECT_FALSE(qt->data(row, c.role).isValid());
    EXPECT_TRUE(log.contains("throwing-model", c.logged));
  }
  EXPECT_TRUE(log.contains("slot=data"));
  EXPECT_EQ(qt->flags(row), Qt::NoItemFlags);
  EXPECT_TRUE(log.contains("slot=flags", "unknown exception"));
}

TEST(BridgedModelProtocol, ModelIsAlsoABridgedObject) {
  auto model = qml::makeBridged<FruitModel>();
  QAbstractItemModel* qt = qtOf(*model);
  QSignalSpy spy(qt, SIGNAL(countChanged()));
  model->append({"apple", 3, true});
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(qt->property("count").toInt(), 1);
  EXPECT_STREQ(qt->metaObject()->className(), "FruitModel");
  // The class chain is FruitModel, then the bridge's own class, then Qt's QAbstractListModel, so
  // qobject_cast and Qt's views treat it as an ordinary list model.
  EXPECT_STREQ(qt->metaObject()->superClass()->className(), "QbQAbstractListModel");
  EXPECT_EQ(qt->metaObject()->superClass()->superClass(), &QAbstractListModel::staticMetaObject);
  EXPECT_EQ(qobject_cast<QAbstractItemModel*>(reinterpret_cast<QObject*>(model->vptr())), qt);
  // Starts at -1, a count no model gives, so a call that leaves the result unwritten cannot pass.
  int rows = -1;
  EXPECT_TRUE(QMetaObject::invokeMethod(qt, "rowCount", Q_RETURN_ARG(int, rows),
                                        Q_ARG(QModelIndex, QModelIndex())));
  EXPECT_EQ(rows, 1);
}

TEST(BridgedModelProtocol, DeletingTheModelStopsCallsIntoTheLogic) {
  auto model = qml::makeBridged<FruitModel>();
  QPointer<QObject> qt(reinterpret_cast<QObject*>(model->vptr()));
  // Drops the only shared pointer. The Qt object has to be gone at once, with no event loop run in
  // between; QPointer turns null when its object is destroyed.
  model.reset();
  EXPECT_TRUE(qt.isNull());
}

// Creates models straight from the flat interface with a table the test owns.
struct CountingModel {
  // self is the pointer given to the create function, so each model reads the rows of its own
  // CountingModel.
  int rows = 0;
  static void rowCount(void* self, const QbModelIndex*, int32_t* result) {
    *result = static_cast<CountingModel*>(self)->rows;
  }
  // Ignores self, so an answer of 0 from a model with 6 rows shows which callback ran.
  static void zero(void*, const QbModelIndex*, int32_t* result) { *result = 0; }
};

TEST(BridgedModelProtocol, EachModelKeepsItsOwnCopyOfTheCallbackTable) {
  // The braces set every callback to null, and just the ones a test needs are filled in.
  QbQAbstractItemModelCallbacks table{};
  table.rowCount = &CountingModel::rowCount;
  QbMetaObject* meta = qb_qabstractlistmodel_qmetaobject();
  CountingModel a{4};
  CountingModel b{6};
  QbObject* first = qb_qabstractlistmodel_create(&a, meta, nullptr, &table);
  // Changed between the two creations. If the models shared the caller's table, the first would
  // now answer 0 and not 4. The second gets zero() and answers 0 although b holds 6.
  table.rowCount = &CountingModel::zero;
  QbObject* second = qb_qabstractlistmodel_create(&b, meta, nullptr, &table);
  qb_qmetaobject_delete(meta);  // each model holds its own reference
  EXPECT_EQ(reinterpret_cast<QAbstractItemModel*>(first)->rowCount(), 4);
  EXPECT_EQ(reinterpret_cast<QAbstractItemModel*>(second)->rowCount(), 0);
  // A null parent is answered like the invalid root index: one column.
  EXPECT_EQ(qb_qabstractlistmodel_columnCount(first, nullptr), 1);
  qb_qobject_delete(first);
  qb_qobject_delete(second);
}

TEST(ModelIndex, FlatIndexFunctions) {
  auto model = qml::makeBridged<FruitModel>();
  model->append({"apple", 3, true});
  model->append({"pear", 5, false});
  QbModelIndex* invalid = qb_qmodelindex_create();
  EXPECT_FALSE(qb_qmodelindex_isValid(invalid));
  EXPECT_EQ(qb_qmodelindex_row(invalid), -1);
  // Without a model every derived index or value is invalid.
  QbVariant* none = qb_qmodelindex_data(invalid, FruitModel::Name);
  // 0 is QMetaType::UnknownType, the type of an invalid QVariant.
  EXPECT_EQ(qb_qvariant_userType(none), 0);
  qb_qvariant_delete(none);
  // Each of these functions returns a new index, even an invalid one, and the caller has to delete
  // it.
  for (QbModelIndex* derived : {qb_qmodelindex_parent(invalid), qb_qmodelindex_child(invalid, 0, 0),
                                qb_qmodelindex_sibling(invalid, -1, -1)}) {
    EXPECT_FALSE(qb_qmodelindex_isValid(derived));
    qb_qmodelindex_delete(derived);
  }

  // Only the address of marker matters: it is carried as the index's internal pointer and compared
  // later.
  int marker = 0;
  QbModelIndex* cell = qb_qabstractitemmodel_createIndex(model->vptr(), 1, 0, &marker);
  EXPECT_TRUE(qb_qmodelindex_isValid(cell));
  EXPECT_EQ(qb_qmodelindex_internalPointer(cell), &marker);
  EXPECT_EQ(qb_qmodelindex_column(cell), 0);
  QbModelIndex* same = qb_qmodelindex_sibling(cell, 1, 0);  // a copy, without asking the model
  // An index made afresh by Qt's list model would carry a null internal pointer, so finding the
  // marker shows that the index was copied.
  EXPECT_EQ(qb_qmodelindex_internalPointer(same), &marker);
  QbVariant* name = qb_qmodelindex_data(cell, FruitModel::Name);
  // The text is a buffer of its own that the caller frees with qb_chararray_delete(), apart from
  // the variant it came from.
  char* text = qb_qvariant_toString(name);
  EXPECT_STREQ(text, "pear");
  qb_chararray_delete(text);
  qb_qvariant_delete(name);
  // Overwrites the index behind an existing handle: its row goes from -1 to 1. Both handles stay
  // separate and are both deleted below.
  qb_qmodelindex_assign(invalid, cell);
  EXPECT_EQ(qb_qmodelindex_row(invalid), 1);
  for (QbModelIndex* index : {invalid, cell, same}) qb_qmodelindex_delete(index);
  qb_qmodelindex_delete(nullptr);
}

TEST(ModelIndex, LogicIndexReleasesItsQtIndexOnce) {
  qml::QModelIndex index = qml::newQModelIndex();
  EXPECT_FALSE(index.isNil());
  EXPECT_FALSE(index.isValid());
  index.dispose();
  EXPECT_TRUE(index.isNil());
  index.dispose();  // and again at destruction: ASan watches for a double free
  const qml::QModelIndex nil;
  EXPECT_FALSE(nil.isValid());
  EXPECT_EQ(nil.row(), -1);
}

TEST(RoleNames, InsertValueAndReplace) {
  QbRoleNames* table = qb_qhash_int_qbytearray_create();
  qb_qhash_int_qbytearray_insert(table, 256, "first");
  // The same key again replaces the value, so 256 reads "second" and no list of values builds up.
  qb_qhash_int_qbytearray_insert(table, 256, "second");
  qb_qhash_int_qbytearray_insert(table, 257, "");
  char* value = qb_qhash_int_qbytearray_value(table, 256);
  EXPECT_STREQ(value, "second");
  qb_chararray_delete(value);
  // An unknown key gives an empty string and not null, and the caller frees it like a found one.
  char* absent = qb_qhash_int_qbytearray_value(table, 999);
  ASSERT_NE(absent, nullptr);
  EXPECT_STREQ(absent, "");
  qb_chararray_delete(absent);
  qb_qhash_int_qbytearray_delete(table);
  qb_qhash_int_qbytearray_delete(nullptr);
}

TEST(TableModel, TableDefaultsOverTheTableBase) {
  QbQAbstractItemModelCallbacks table{};
  // Lambdas without captures convert to the plain function pointers the table holds. Cells answer
  // 0 rows and 0 columns, so the 2 by 3 table has no deeper level.
  table.rowCount = [](void*, const QbModelIndex* parent, int32_t* result) {
    *result = qb_qmodelindex_isValid(parent) ? 0 : 2;
  };
  table.columnCount = [](void*, const QbModelIndex* parent, int32_t* result) {
    *result = qb_qmodelindex_isValid(parent) ? 0 : 3;
  };
  QbMetaObject* meta = qb_qabstracttablemodel_qmetaobject();
  // The callbacks never read self, so the address of an unrelated int will do.
  int dummy = 0;
  QbObject* model = qb_qabstracttablemodel_create(&dummy, meta, nullptr, &table);
  QbModelIndex* cell = qb_qabstracttablemodel_index(model, 1, 2, nullptr);
  EXPECT_TRUE(qb_qmodelindex_isValid(cell));
  // Rows run from 0 to 1, so row 2 is the first one outside, while (1, 2) above is the last cell.
  QbModelIndex* outside = qb_qabstracttablemodel_index(model, 2, 0, nullptr);
  EXPECT_FALSE(qb_qmodelindex_isValid(outside));
  QbModelIndex* parent = qb_qabstracttablemodel_parent(model, cell);
  EXPECT_FALSE(qb_qmodelindex_isValid(parent));
  EXPECT_TRUE(qb_qabstractitemmodel_hasChildren(model, nullptr));
  EXPECT_FALSE(qb_qabstractitemmodel_hasChildren(model, cell));
  EXPECT_TRUE(qb_qabstractitemmodel_hasIndex(model, 1, 2, nullptr));
  for (QbModelIndex* i : {cell, outside, parent}) qb_qmodelindex_delete(i);
  qb_qobject_delete(model);
  qb_qmetaobject_delete(meta);
}

}  // namespace
}  // namespace velkor::test
