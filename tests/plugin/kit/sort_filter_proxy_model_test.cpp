/*
 * Checks a proxy model that filters, sorts and adds computed roles to a source model, first
 * through its C++ interface and then from QML. The C++ tests share three source rows, change the
 * source or the filters and sorters, and compare the names the proxy then shows. The QML tests
 * build a component from text, look up the objects inside it and change their properties. A model
 * tester watches the proxy in the tests that change its rows, so a wrong signal fails even where
 * the final rows look right.
 */
#include "kit/sort_filter_proxy_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardItemModel>
#include <QTest>
#include <memory>
#include <vector>

#include "kit/filters.h"
#include "kit/kit_registration.h"
#include "kit/proxy_roles.h"
#include "kit/sorters.h"

namespace {

using velkorq::kit::JoinRole;
using velkorq::kit::RangeFilter;
using velkorq::kit::RoleSorter;
using velkorq::kit::SortFilterProxyModel;
using velkorq::kit::StringSorter;
using velkorq::kit::ValueFilter;

// The source takes the first three user roles, so a role added by the proxy has to start at
// Qt::UserRole + 4 or later; the joined role's test relies on this.
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kAgeRole = Qt::UserRole + 2;
constexpr int kTeamRole = Qt::UserRole + 3;

class People : public QStandardItemModel {
 public:
  // The data is set before the item joins the model, so the proxy hears one insertion of a
  // finished row and no separate data changes. A negative row appends; the model owns the item
  // from then on.
  void add(const QString& name, int age, const QString& team, int row = -1) {
    auto* item = new QStandardItem();
    item->setData(name, kNameRole);
    item->setData(age, kAgeRole);
    item->setData(team, kTeamRole);
    if (row < 0) {
      appendRow(item);
    } else {
      insertRow(row, item);
    }
  }
  // Filters and sorters name their roles by text, so these names are what their setRoleName calls
  // are matched against.
  QHash<int, QByteArray> roleNames() const override {
    return {{kNameRole, "name"}, {kAgeRole, "age"}, {kTeamRole, "team"}};
  }
};

// Lists one role in the order the proxy shows its rows, so a single comparison covers both which
// rows pass and how they are sorted.
QStringList names(const SortFilterProxyModel& proxy, const char* role = "name") {
  QStringList out;
  for (int row = 0; row < proxy.rowCount(); ++row) {
    out << proxy.get(row, QString::fromUtf8(role)).toString();
  }
  return out;
}

// The blue team, youngest first: where the tests of a changing source start.
struct BlueTeamByAge {
  ValueFilter team;
  RoleSorter byAge;
  // The proxy gets pointers to the two members, so this object has to stay alive while they are in
  // use. The tests keep it as a local, which ends before the fixture's proxy does.
  explicit BlueTeamByAge(SortFilterProxyModel& proxy) {
    team.setRoleName(QStringLiteral("team"));
    team.setValue(QStringLiteral("blue"));
    byAge.setRoleName(QStringLiteral("age"));
    proxy.appendFilter(&team);
    proxy.appendSorter(&byAge);
  }
};

class SortFilterProxyModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows start in neither name nor age order, and "ann" is lower case and alone in her team,
    // so sorting, case handling and filtering each give a visibly different list.
    people_.add("Cleo", 40, "blue");
    people_.add("ann", 31, "red");
    people_.add("Bob", 25, "blue");
    proxy_.setSourceModel(&people_);
    // In fatal mode the tester aborts the program at the first signal or answer that breaks the
    // model contract, which points at the change that caused it.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        &proxy_, QAbstractItemModelTester::FailureReportingMode::Fatal);
  }

  // Members are destroyed in reverse order: the tester goes before the proxy it watches, and the
  // proxy before its source.
  People people_;
  SortFilterProxyModel proxy_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(SortFilterProxyModelTest, FiltersAndSortersFollowAChangingSource) {
  BlueTeamByAge blue(proxy_);
  EXPECT_EQ(names(proxy_), (QStringList{"Bob", "Cleo"}));
  EXPECT_EQ(proxy_.count(), 2);

  // Dan takes source row 0 and pushes the others down one, yet his age of 30 places him between
  // Bob (25) and Cleo (40).
  people_.add("Dan", 30, "blue", 0);
  EXPECT_EQ(names(proxy_), (QStringList{"Bob", "Dan", "Cleo"}));
  // A change of a role the base proxy does not watch still moves the row.
  people_.item(0)->setData(50, kAgeRole);
  EXPECT_EQ(names(proxy_), (QStringList{"Bob", "Cleo", "Dan"}));
  // Source row 2 is ann since Dan was inserted; turned blue, she passes the filter and her 31
  // lands between 25 and 40.
  people_.item(2)->setData(QStringLiteral("blue"), kTeamRole);
  EXPECT_EQ(names(proxy_), (QStringList{"Bob", "ann", "Cleo", "Dan"}));
  // Source row 1 is Cleo, who stands third in the proxy, so the removal has to be mapped and not
  // taken by row number.
  people_.removeRow(1);
  EXPECT_EQ(names(proxy_), (QStringList{"Bob", "ann", "Dan"}));

  blue.byAge.setSortOrder(Qt::DescendingOrder);
  EXPECT_EQ(names(proxy_), (QStringList{"Dan", "ann", "Bob"}));
  // All three remaining rows are blue by now, so the inverted filter lets none through; disabled,
  // it lets all of them through.
  blue.team.setInverted(true);
  EXPECT_EQ(proxy_.count(), 0);
  blue.team.setEnabled(false);
  EXPECT_EQ(proxy_.count(), 3);
}

TEST_F(SortFilterProxyModelTest, AChangedRowIsPlacedAgainWithoutLayingOutTheOthersAnew) {
  BlueTeamByAge blue(proxy_);
  EXPECT_EQ(names(proxy_), (QStringList{"Bob", "Cleo"}));
  // A view resets every delegate on a layout change without a hint.
  int resets = 0;
  QObject::connect(&proxy_, &QAbstractItemModel::modelReset, [&] { ++resets; });
  QObject::connect(
      &proxy_, &QAbstractItemModel::layoutChanged,
      [&](const QList<QPersistentModelIndex>&, QAbstractItemModel::LayoutChangeHint h) {
        // Layout changes that carry a sort hint are allowed, since a moved row may be announced
        // that way.
        if (h == QAbstractItemModel::NoLayoutChangeHint) ++resets;
      });
  // A persistent index follows its row through moves, so it shows whether Cleo's row kept its
  // identity until the filter dropped it.
  const QPersistentModelIndex cleo = proxy_.index(1, 0);
  struct Case {
    int row;
    int role;
    QVariant value;
    QStringList shown;
  };
  const Case cases[] = {
      {0,
       kNameRole,
       QStringLiteral("Cleopatra"),
       {"Bob", "Cleopatra"}},                   // neither filtered nor sorted by
      {2, kAgeRole, 50, {"Cleopatra", "Bob"}},  // moves
      {1, kTeamRole, QStringLiteral("blue"), {"ann", "Cleopatra", "Bob"}},  // comes in
      {0, kTeamRole, QStringLiteral("red"), {"ann", "Bob"}},                // goes
  };
  // The cases build on each other: Bob's new age of 50 from the second is why he stays last in the
  // third and fourth.
  for (const Case& c : cases) {
    people_.item(c.row)->setData(c.value, c.role);
    EXPECT_EQ(names(proxy_), c.shown) << c.shown.join(',').toStdString();
  }
  EXPECT_EQ(resets, 0);
  EXPECT_FALSE(cleo.isValid());  // Cleo went with her row; the others kept theirs
}

TEST_F(SortFilterProxyModelTest, SortersByPriorityThenSourceOrder) {
  RoleSorter byTeam;
  byTeam.setRoleName(QStringLiteral("team"));
  StringSorter byName;
  byName.setRoleName(QStringLiteral("name"));
  // The name sorter is appended first but ranks below the team sorter, so names only break ties
  // within a team: Bob and Cleo in blue, then ann in red.
  byName.setPriority(-1);
  proxy_.appendSorter(&byName);
  proxy_.appendSorter(&byTeam);
  EXPECT_EQ(names(proxy_), (QStringList{"Bob", "Cleo", "ann"}));
  byName.setEnabled(false);
  // Cleo and Bob now tie on team, and source order decides between them.
  EXPECT_EQ(names(proxy_), (QStringList{"Cleo", "Bob", "ann"}));
  proxy_.clearSorters();
  EXPECT_EQ(names(proxy_), (QStringList{"Cleo", "ann", "Bob"}));
}

TEST_F(SortFilterProxyModelTest, StringSorterCanIgnoreCase) {
  StringSorter byName;
  byName.setRoleName(QStringLiteral("name"));
  // A fixed locale keeps the result independent of the machine's settings. Ordering by character
  // code would put the capitals first: Bob, Cleo, ann.
  byName.setLocale(QLocale(QStringLiteral("en_US")));
  byName.setCaseSensitivity(Qt::CaseInsensitive);
  proxy_.appendSorter(&byName);
  EXPECT_EQ(names(proxy_), (QStringList{"ann", "Bob", "Cleo"}));
}

TEST_F(SortFilterProxyModelTest, RangeFilterBounds) {
  RangeFilter ages;
  ages.setRoleName(QStringLiteral("age"));
  ages.setMinimumValue(25);
  ages.setMaximumValue(40);
  proxy_.appendFilter(&ages);
  // Ages 25 and 40 lie exactly on the bounds, so both count here and both drop out once the bounds
  // are exclusive, leaving 31.
  EXPECT_EQ(proxy_.count(), 3);
  ages.setMinimumInclusive(false);
  ages.setMaximumInclusive(false);
  EXPECT_EQ(names(proxy_), (QStringList{"ann"}));
  // An invalid value means no upper bound: Cleo's 40 returns, while Bob's 25 still fails the
  // exclusive minimum.
  ages.setMaximumValue(QVariant());
  EXPECT_EQ(names(proxy_), (QStringList{"Cleo", "ann"}));
}

TEST_F(SortFilterProxyModelTest, ProxyRoleJoinsRolesAndCanBeFilteredOn) {
  JoinRole label;
  label.setName(QStringLiteral("label"));
  label.setRoleNames({QStringLiteral("name"), QStringLiteral("team")});
  label.setSeparator(QStringLiteral("/"));
  proxy_.appendProxyRole(&label);
  EXPECT_GE(proxy_.roleForName(QStringLiteral("label")), Qt::UserRole + 4);
  EXPECT_EQ(names(proxy_, "label"), (QStringList{"Cleo/blue", "ann/red", "Bob/blue"}));
  ValueFilter filter;
  filter.setRoleName(QStringLiteral("label"));
  filter.setValue(QStringLiteral("ann/red"));
  proxy_.appendFilter(&filter);
  EXPECT_EQ(names(proxy_), (QStringList{"ann"}));
  EXPECT_EQ(proxy_.get(0).value(QStringLiteral("label")).toString(), QStringLiteral("ann/red"));
  // Only ann is shown, so proxy row 0 is source row 1, and Bob's source row 2 has no place in the
  // proxy, given as -1.
  EXPECT_EQ(proxy_.mapToSource(0), 1);
  EXPECT_EQ(proxy_.mapFromSource(2), -1);
  // A view of the joined role hears it change with the roles it joins.
  filter.setEnabled(false);
  QVector<int> announced;
  QObject::connect(&proxy_, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                     announced += roles;
                   });
  // The source announces a change of its own team role only; the proxy has to add the joined role,
  // or a view would keep showing "ann/red".
  people_.item(1)->setData(QStringLiteral("blue"), kTeamRole);
  EXPECT_TRUE(announced.contains(proxy_.roleForName(QStringLiteral("label"))));
  EXPECT_EQ(proxy_.get(1, QStringLiteral("label")).toString(), QStringLiteral("ann/blue"));
}

TEST_F(SortFilterProxyModelTest, DelayedWaitsForTheEventLoopAndCoalesces) {
  proxy_.setDelayed(true);
  ValueFilter team;
  team.setRoleName(QStringLiteral("team"));
  proxy_.appendFilter(&team);
  // Run one by one, the "blue" pass would drop ann and the "red" pass bring
  // her back; coalesced, she is never inserted.
  int inserted = 0;
  QObject::connect(&proxy_, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
  team.setValue(QStringLiteral("blue"));
  team.setValue(QStringLiteral("red"));
  // Nothing has run yet: the rows stay as they were until the event loop turns.
  EXPECT_EQ(proxy_.count(), 3);
  EXPECT_TRUE(QTest::qWaitFor([&] { return names(proxy_) == QStringList{"ann"}; }));
  EXPECT_EQ(inserted, 0);
}

TEST_F(SortFilterProxyModelTest, DeletedFiltersLeaveTheList) {
  auto team = std::make_unique<ValueFilter>();
  team->setRoleName(QStringLiteral("team"));
  team->setValue(QStringLiteral("red"));
  proxy_.appendFilter(team.get());
  EXPECT_EQ(proxy_.count(), 1);
  team.reset();
  EXPECT_TRUE(proxy_.filters().isEmpty());
  // What the deletion queued runs before the model is filtered again.
  QCoreApplication::processEvents();
  // This pass asks every filter still in use, so it also shows that the deleted one is no longer
  // consulted.
  proxy_.invalidate();
  EXPECT_EQ(proxy_.count(), 3);
}

// The kit as the components use it, from QML.
class KitQmlTest : public ::testing::Test {
 protected:
  // A test that loaded libVelkorQ earlier in this process left the plugin's
  // own copy of these types registered last; the casts below need this
  // program's copy.
  KitQmlTest() { velkorq::kit::registerQmlTypes(); }

  // Returns null when the text fails to compile, with the reason left in component_. The fixture
  // owns the object, and the next call replaces it.
  QObject* create(const QByteArray& qml) {
    component_ = std::make_unique<QQmlComponent>(&engine_);
    // A local base URL keeps loading synchronous.
    component_->setData(qml, QUrl::fromLocalFile(QStringLiteral("/velkorq-kit-test/Test.qml")));
    object_.reset(component_->create());
    return object_.get();
  }

  // Declared first so that the engine outlives the component and the object made with it.
  QQmlEngine engine_;
  std::unique_ptr<QQmlComponent> component_;
  std::unique_ptr<QObject> object_;
};

TEST_F(KitQmlTest, AbstractAndAttachedTypesRefuseCreation) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Filter {}", "Filter is an abstract class"},
      {"Sorter {}", "Sorter is an abstract class"},
      {"ProxyRole {}", "ProxyRole is an abstract class"},
      {"FilterContainer {}", "FilterContainer can only be used as an attaching type"},
      {"SorterContainer {}", "SorterContainer can only be used as an attaching type"},
  };
  for (const auto& [body, message] : cases) {
    EXPECT_EQ(create(QByteArray("import SortFilterProxyModel 0.2\n") + body), nullptr) << body;
    EXPECT_TRUE(component_->errorString().contains(QString::fromUtf8(message)))
        << body << ": " << component_->errorString().toStdString();
  }
}

TEST_F(KitQmlTest, ExpressionsFollowWhatTheyRead) {
  // Team names that are no colour names: QML turns a literal such as "red"
  // given to a variant property into a colour.
  QObject* root = create(R"qml(
import QtQuick 2.15
import SortFilterProxyModel 0.2
Item {
    property int minAge: 30
    property alias proxy: proxy
    ListModel {
        id: people
        ListElement { name: "Cleo"; age: 40; team: "north" }
        ListElement { name: "ann"; age: 31; team: "south" }
        ListElement { name: "Bob"; age: 25; team: "north" }
    }
    SortFilterProxyModel {
        id: proxy
        sourceModel: people
        filters: ExpressionFilter { expression: model.age >= minAge }
        sorters: ExpressionSorter { expression: modelLeft.age < modelRight.age }
        proxyRoles: [
            ExpressionRole { name: "label"; expression: model.name + " " + index },
            SwitchRole {
                name: "colour"
                defaultValue: "none"
                ValueFilter { roleName: "team"; value: "south"; SwitchRole.value: "south side" }
            },
            FilterRole { name: "young"; RangeFilter { roleName: "age"; maximumValue: 35 } },
            RegExpRole { roleName: "name"; pattern: "^(?<initial>.)" }
        ]
    }
    ValueFilter { id: outside; roleName: "team"; value: "north"; FilterContainer.container: proxy }
}
)qml");
  ASSERT_NE(root, nullptr) << component_->errorString().toStdString();
  auto* proxy = root->property("proxy").value<SortFilterProxyModel*>();
  ASSERT_NE(proxy, nullptr);
  QAbstractItemModelTester tester(proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Cleo and ann reach the minimum age of 30, but the filter attached from outside the proxy keeps
  // only the north team, so Cleo is left.
  EXPECT_EQ(names(*proxy), (QStringList{"Cleo"}));
  EXPECT_EQ(proxy->get(0, QStringLiteral("label")).toString(), QStringLiteral("Cleo 0"));
  EXPECT_EQ(proxy->get(0, QStringLiteral("colour")).toString(), QStringLiteral("none"));
  EXPECT_EQ(proxy->get(0, QStringLiteral("young")).toBool(), false);
  EXPECT_EQ(proxy->get(0, QStringLiteral("initial")).toString(), QStringLiteral("C"));

  // Bob's 25 now passes the expression, which has to run again because minAge, read inside it,
  // changed. He sorts before Cleo and is within the "young" limit of 35.
  root->setProperty("minAge", 20);
  EXPECT_EQ(names(*proxy), (QStringList{"Bob", "Cleo"}));
  EXPECT_EQ(proxy->get(0, QStringLiteral("young")).toBool(), true);

  // findChild prefers the most direct child, so it finds the filter beside the proxy and not the
  // one nested in the SwitchRole.
  QObject* outside = root->findChild<velkorq::kit::ValueFilter*>();
  ASSERT_NE(outside, nullptr);
  outside->setProperty("enabled", false);
  EXPECT_EQ(names(*proxy), (QStringList{"Bob", "ann", "Cleo"}));
  EXPECT_EQ(proxy->get(1, QStringLiteral("colour")).toString(), QStringLiteral("south side"));
}

}  // namespace
