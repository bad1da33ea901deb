// A list model's roles as one table: each role answered with its type's
// setter, found by its number, named once; and a model built on the table
// as Qt's own model tester sees it.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QVariant>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qml_bridge/logic.h"
#include "sample_model.h"

namespace velkor::test {
namespace {

// The bridge variant's handle points to a Qt QVariant, which lets the tests check Qt's own type
// and value. The reference lives only as long as `v`, so pass a named variant and not a temporary
// if it is kept.
const QVariant& qtOf(const qml::QVariant& v) {
  return *reinterpret_cast<const QVariant*>(v.vptr());
}

// Dark is 2, so a role that answers the enum's number can't be confused with a zero default or
// with true.
enum class Shade : std::uint8_t { Light = 1, Dark = 2 };

// The least a bridged type can be: a name, QObject as its superclass and three empty lists. It
// exists to give a role an object to answer with.
class Badge : public qml::Bridged<Badge> {
 public:
  static const qml::BridgedType<Badge>& bridgedType() {
    static const qml::BridgedType<Badge> type{
        "Badge", qml::QObject::staticMetaObject(), {}, {}, {}};
    return type;
  }
};

struct Size {
  std::int64_t width = 0;
};

struct Person {
  std::string name;
  [[nodiscard]] std::string greeting() const { return "hello " + name; }
};

// Each member stands for another kind of role source: inherited, unsigned, enum, nested, converted
// by a function, object pointer, and a method that returns a finished variant.
struct Card : Person {
  std::uint64_t serial = 0;
  Shade shade = Shade::Light;
  bool active = false;
  double score = 0.0;
  Size size;
  std::vector<int> marks;
  std::shared_ptr<Badge> badge;
  [[nodiscard]] qml::QVariant extra() const { return qml::QVariant("extra"); }
};

// Serves as the last step of a read chain. It returns text, so the markCount role answers a string
// although it counts.
std::string countOf(const std::vector<int>& marks) { return std::to_string(marks.size()); }

// Tables here start at this number and must rise by one from role to role.
constexpr int kFirst = qml::kUserRole + 1;

// Roles of a base record, shared by the table of a record derived from it.
constexpr auto kPersonRoles = qml::makeRoles<Card>({
    {kFirst, "name", qml::read<&Person::name>},
    {kFirst + 1, "greeting", qml::read<&Person::greeting>},
});
// The joined table obeys the same rules as a single one, so these rows go on at kFirst + 2, right
// after the two person roles. Inserting a person role means renumbering all rows here. The person
// roles are made for Card, not Person, so that both parts have the same row type.
constexpr auto kCardRoles =
    qml::joinRoles(kPersonRoles, qml::makeRoles<Card>({
                                     {kFirst + 2, "serial", qml::read<&Card::serial>},
                                     {kFirst + 3, "shade", qml::read<&Card::shade>},
                                     {kFirst + 4, "active", qml::read<&Card::active>},
                                     {kFirst + 5, "score", qml::read<&Card::score>},
                                     {kFirst + 6, "width", qml::read<&Card::size, &Size::width>},
                                     {kFirst + 7, "markCount", qml::read<&Card::marks, &countOf>},
                                     {kFirst + 8, "badge", qml::read<&Card::badge>},
                                     {kFirst + 9, "extra", qml::read<&Card::extra>},
                                 }));
const qml::RoleTable<Card> kTable = kCardRoles;

// Starts from an invalid variant, so a valid result proves that the role wrote something.
qml::QVariant answerOf(const Card& card, int role) {
  qml::QVariant result;
  kTable.answer(card, role, result);
  return result;
}

TEST(RoleTable, EachRoleIsAnsweredWithTheSetterOfItsType) {
  auto badge = qml::makeBridged<Badge>();
  Card card;
  card.name = "ada";
  card.serial = 7;
  card.shade = Shade::Dark;
  card.active = true;
  card.score = 0.5;
  card.size.width = 640;
  card.marks = {1, 2, 3};
  card.badge = badge;
  struct Case {
    int role;
    int qtType;
    QVariant value;
  };
  // The unsigned serial and the enum both arrive as LongLong, and three marks arrive as the text
  // "3". Role kFirst + 8 is left out because an object is compared by address below.
  const Case cases[] = {
      {kFirst, QMetaType::QString, QString("ada")},
      {kFirst + 1, QMetaType::QString, QString("hello ada")},
      {kFirst + 2, QMetaType::LongLong, qlonglong{7}},
      {kFirst + 3, QMetaType::LongLong, qlonglong{2}},
      {kFirst + 4, QMetaType::Bool, true},
      {kFirst + 5, QMetaType::Double, 0.5},
      {kFirst + 6, QMetaType::LongLong, qlonglong{640}},
      {kFirst + 7, QMetaType::QString, QString("3")},
      {kFirst + 9, QMetaType::QString, QString("extra")},
  };
  for (const Case& c : cases) {
    const qml::QVariant result = answerOf(card, c.role);
    ASSERT_TRUE(result.isValid()) << c.role;
    // Checked apart from the value because Qt's comparison converts between number types: an Int 7
    // would equal a LongLong 7.
    EXPECT_EQ(qtOf(result).userType(), c.qtType) << c.role;
    EXPECT_EQ(qtOf(result), c.value) << c.role;
  }
  const qml::QVariant object = answerOf(card, kFirst + 8);
  ASSERT_TRUE(object.isValid());
  EXPECT_EQ(qtOf(object).value<QObject*>(), reinterpret_cast<QObject*>(badge->vptr()));
}

TEST(RoleTable, AnEmptyObjectPointerAnswersNoValue) {
  // Card{} has a null badge. The answer must be no value at all, not a variant that holds a null
  // object.
  EXPECT_FALSE(answerOf(Card{}, kFirst + 8).isValid());
}

TEST(RoleTable, ANumberOutsideTheTableLeavesTheResultUntouched) {
  const Card card;
  // The table covers kFirst to kFirst + 9, so kFirst - 1 and kFirst + 10 are its nearest
  // neighbours; the two int limits test the index calculation at its extremes.
  for (int role : {0, kFirst - 1, kFirst + 10, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(answerOf(card, role).isValid()) << role;
  }
}

TEST(RoleTable, NamesAreTheTablesOwnNumberForNumber) {
  const qml::RoleNames names = kTable.names();
  // Equal sizes together with a match for each role mean that the names hold nothing extra.
  ASSERT_EQ(names.size(), kCardRoles.size());
  for (const auto& role : kCardRoles) EXPECT_EQ(names.at(role.number), role.name);
  EXPECT_EQ(names.at(kFirst + 6), "width");
}

// A plain member of each kind answers its value in the type its setter
// writes, at the edges of its range too, a base class's and a const member
// alike.
struct Plain {
  std::string text;
  int number = 0;
  bool flag = false;
  std::int64_t longNumber = 0;
  double real = 0.0;
};
// The const member takes away Record's assignment operators, so the test builds its records in
// place and then sets their other members.
struct Record : Plain {
  const std::string fixed = "fixed";
};
constexpr auto kRecordRoles = qml::makeRoles<Record>({
    {kFirst, "text", qml::read<&Plain::text>},
    {kFirst + 1, "number", qml::read<&Plain::number>},
    {kFirst + 2, "flag", qml::read<&Plain::flag>},
    {kFirst + 3, "longNumber", qml::read<&Plain::longNumber>},
    {kFirst + 4, "real", qml::read<&Plain::real>},
    {kFirst + 5, "fixed", qml::read<&Record::fixed>},
});

TEST(RoleTable, EachKindOfMemberAnswersItsValueInItsType) {
  Record small;
  Record large;
  // Five bytes of UTF-8 that must become four characters; a byte-by-byte conversion would give
  // five.
  large.text = "t\xc3\xa9xt";
  // Written as a subtraction because 2147483648 does not fit an int, so its negative can't be
  // written directly as an int literal.
  large.number = -2147483647 - 1;
  large.flag = true;
  large.longNumber = -(std::int64_t{1} << 40);
  large.real = -1.5e300;
  struct Case {
    const Record* record;
    // Indexed in step with kRecordRoles, so the values must stay in the table's order. A new role
    // needs a value here and a larger array.
    std::array<QVariant, 6> values;
  };
  const Case cases[] = {
      {&small, {QString(""), qlonglong{0}, false, qlonglong{0}, 0.0, QString("fixed")}},
      {&large,
       {QString::fromUtf8("t\xc3\xa9xt"), qlonglong{-2147483647 - 1}, true,
        qlonglong{-(std::int64_t{1} << 40)}, -1.5e300, QString("fixed")}},
  };
  const qml::RoleTable<Record> table = kRecordRoles;
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < kRecordRoles.size(); ++i) {
      qml::QVariant result;
      table.answer(*c.record, kRecordRoles[i].number, result);
      ASSERT_TRUE(result.isValid()) << kRecordRoles[i].name;
      // The expected variants carry the type as well: the int member `number` has to answer as
      // qlonglong, just as `longNumber` does.
      EXPECT_EQ(qtOf(result).userType(), c.values[i].userType()) << kRecordRoles[i].name;
      EXPECT_EQ(qtOf(result), c.values[i]) << kRecordRoles[i].name;
    }
  }
}

TEST(RoleTable, ALambdaAnswersAsItsCode) {
  // The lambda captures nothing, so it converts to a plain function pointer like the one read<>
  // gives.
  const auto table = qml::makeRoles<Record>({
      {kFirst, "twice", [](const Record& r, qml::QVariant& v) { v.setIntVal(r.number * 2); }},
  });
  const qml::RoleTable<Record> roles = table;
  Record record;
  record.number = 21;
  qml::QVariant result;
  roles.answer(record, kFirst, result);
  EXPECT_EQ(result.intVal(), 42);
}

// A row QML may write: each write reads QML's value as its setter's type.
struct Draft {
  std::string title;
  bool done = false;
  std::int64_t size = 0;
  Shade shade = Shade::Light;
  void setTitle(std::string value) { title = std::move(value); }
  void setDone(bool value) { done = value; }
  void setSize(std::int64_t value) { size = value; }
  void setShade(Shade value) { shade = value; }
  [[nodiscard]] const std::string& getTitle() const { return title; }
};
// The fourth entry makes a role writable. `heading` has none and reads the same title through a
// getter, so it can be read but not written.
constexpr auto kDraftRoles = qml::makeRoles<Draft>({
    {kFirst, "title", qml::read<&Draft::title>, qml::write<&Draft::setTitle>},
    {kFirst + 1, "done", qml::read<&Draft::done>, qml::write<&Draft::setDone>},
    {kFirst + 2, "size", qml::read<&Draft::size>, qml::write<&Draft::setSize>},
    {kFirst + 3, "shade", qml::read<&Draft::shade>, qml::write<&Draft::setShade>},
    {kFirst + 4, "heading", qml::read<&Draft::getTitle>},
});

TEST(RoleTable, AWriteGivesTheRowQmlsValueAsItsSetterTakesIt) {
  const qml::RoleTable<Draft> table = kDraftRoles;
  Draft draft;
  EXPECT_TRUE(table.write(draft, kFirst, qml::QVariant("plan")));
  EXPECT_TRUE(table.write(draft, kFirst + 1, qml::QVariant(true)));
  // 2^40 has only zeros in its low 32 bits, so a setter value narrowed to 32 bits would show up as
  // 0.
  EXPECT_TRUE(table.write(draft, kFirst + 2, qml::QVariant(std::int64_t{1} << 40)));
  // QML has no value of type Shade; the number 2 must be turned into Shade::Dark for the setter.
  EXPECT_TRUE(table.write(draft, kFirst + 3, qml::QVariant(std::int64_t{2})));
  EXPECT_EQ(draft.title, "plan");
  EXPECT_TRUE(draft.done);
  EXPECT_EQ(draft.size, std::int64_t{1} << 40);
  EXPECT_EQ(draft.shade, Shade::Dark);
}

TEST(RoleTable, ARoleQmlOnlyReadsOrOneOutsideTheTableTakesNoWrite) {
  const qml::RoleTable<Draft> table = kDraftRoles;
  Draft draft;
  draft.title = "kept";
  // kFirst + 4 is the role without a setter, and the others lie outside the table. A refused write
  // answers false and leaves the row as it was.
  for (int role : {kFirst + 4, kFirst + 5, kFirst - 1, 0, INT_MIN, INT_MAX}) {
    EXPECT_FALSE(table.write(draft, role, qml::QVariant("changed"))) << role;
  }
  EXPECT_EQ(draft.title, "kept");
}

// A table that breaks a rule does not build; the rules, as the check finds them.
using Fault = qml::detail::RoleTableFault;
// A valid answer for the rows below, so that only their numbers or names can be at fault.
constexpr void (*kName)(const Card&, qml::QVariant&) = qml::read<&Person::name>;
// Takes a C array because N can be deduced from a braced list that way, then copies the rows into
// the std::array that the check takes. It must stay constexpr for the static_asserts.
template <std::size_t N>
constexpr Fault faultOf(const qml::Role<Card> (&rows)[N]) {
  std::array<qml::Role<Card>, N> table{};
  for (std::size_t i = 0; i < N; ++i) table[i] = rows[i];
  return qml::detail::faultOf(table);
}
static_assert(qml::detail::faultOf(kCardRoles) == Fault::None);
// The first number is free, but each later one must be its predecessor plus one: skipping a number
// and stepping back both count as a gap.
static_assert(faultOf({{kFirst, "a", kName}, {kFirst + 2, "b", kName}}) == Fault::NumberGap);
static_assert(faultOf({{kFirst, "a", kName}, {kFirst - 1, "b", kName}}) == Fault::NumberGap);
static_assert(faultOf({{kFirst, "a", kName}, {kFirst + 1, "a", kName}}) == Fault::NameRepeated);
static_assert(faultOf({{kFirst, "", kName}}) == Fault::NoName);

TEST(RoleTable, ARoleWithoutAnAnswerAnswersNothing) {
  // A null answer is no table fault: the role keeps its number and name but leaves the result
  // untouched.
  const auto table = qml::makeRoles<Card>({{kFirst, "a", kName}, {kFirst + 1, "b", nullptr}});
  const qml::RoleTable<Card> roles = table;
  Card card;
  card.name = "Ann";
  qml::QVariant result;
  roles.answer(card, kFirst + 1, result);
  EXPECT_FALSE(result.isValid());
  // The same variant is used again, which shows that the neighbouring role still answers.
  roles.answer(card, kFirst, result);
  EXPECT_EQ(qtOf(result), QVariant(QString("Ann")));
}

TEST(RoleTable, RowsAreFoundInsideTheListOnly) {
  const std::vector<std::string> texts{"a", "b"};
  // For plain elements the result points into the vector itself, so it holds only until the vector
  // reallocates.
  EXPECT_EQ(qml::rowIn(texts, 1), &texts[1]);
  for (int row : {-1, 2, INT_MIN, INT_MAX}) EXPECT_EQ(qml::rowIn(texts, row), nullptr) << row;
  const std::vector<std::shared_ptr<std::string>> shared{std::make_shared<std::string>("a"),
                                                         nullptr};
  EXPECT_EQ(qml::rowIn(shared, 0), shared[0].get());
  // For shared pointers the result is the object pointed to, so an empty entry looks the same as a
  // row that isn't there.
  EXPECT_EQ(qml::rowIn(shared, 1), nullptr);
}

// A cell names its place; a model's rowAt gives it with the row.
struct Shelf {
  std::vector<Card> cards;
};
using ShelfCell = qml::Cell<Shelf, Card>;
// Puts row and list size into one number, so a wrong row or a wrong model changes the result.
void place(const ShelfCell& cell, qml::QVariant& result) {
  result.setIntVal(cell.row * 10 + static_cast<int>(cell.model->cards.size()));
}
// readItem reads from the cell's item, while `place` takes the whole cell; both kinds fit in one
// table.
constexpr auto kShelfRoles = qml::makeRoles<ShelfCell>({
    {kFirst, "name", qml::readItem<&Person::name>},
    {kFirst + 1, "place", place},
});

TEST(RoleTable, ACellAnswersFromItsItemAndItsPlace) {
  Shelf shelf;
  shelf.cards.resize(3);
  shelf.cards[2].name = "third";
  // The cell refers to the shelf and its cards, so the list is resized and filled before the cell
  // is made.
  const auto cell = qml::cellIn(shelf, shelf.cards, 2);
  ASSERT_TRUE(cell.has_value());
  const qml::RoleTable<ShelfCell> table = kShelfRoles;
  qml::QVariant name;
  qml::QVariant where;
  table.answer(*cell, kFirst, name);
  table.answer(*cell, kFirst + 1, where);
  EXPECT_EQ(name.stringVal(), "third");
  // Row 2 of 3 cards: 2 * 10 + 3 = 23.
  EXPECT_EQ(where.intVal(), 23);
  EXPECT_FALSE(qml::cellIn(shelf, shelf.cards, 3).has_value());
}

// The sample list model answers through its table; Qt's tester follows it
// through every kind of change.
TEST(RoleTable, AModelOnItsTablePassesQtsModelTester) {
  auto model = qml::makeBridged<FruitModel>();
  auto* qt = reinterpret_cast<QAbstractItemModel*>(model->vptr());
  // Attached before the first change so that it follows each one, and declared after the model so
  // that it goes first. Fatal mode ends the program at the first inconsistency.
  QAbstractItemModelTester tester(qt, QAbstractItemModelTester::FailureReportingMode::Fatal);
  model->append({"apple", 3, true});
  model->append({"pear", 5, false});
  model->append({"plum", 2, true});
  // With three rows, 3 is one past the last, so this also tests a move to the very end.
  ASSERT_TRUE(model->moveRow(0, 3));
  model->rename(1, "quince");
  model->removeAt(0);
  // Replaces all rows, so the checks below depend on this one fruit and not on the changes before
  // it.
  model->resetTo({{"fig", 9, false}});
  EXPECT_EQ(qt->data(qt->index(0, 0), FruitModel::Name).toString(), "fig");
  EXPECT_EQ(qt->data(qt->index(0, 0), FruitModel::Price).toInt(), 9);
  EXPECT_FALSE(qt->data(qt->index(0, 0), FruitModel::Ripe).toBool());
  // Row 0 exists, so the invalid answer comes from the unknown role and not from a bad index.
  EXPECT_FALSE(qt->data(qt->index(0, 0), FruitModel::Ripe + 1).isValid());
  const QHash<int, QByteArray> names = qt->roleNames();
  EXPECT_EQ(names.value(FruitModel::Name), "name");
  EXPECT_EQ(names.value(FruitModel::Price), "price");
  EXPECT_EQ(names.value(FruitModel::Ripe), "ripe");
}

}  // namespace
}  // namespace velkor::test
