// The bridge's per-call cost against native moc-compiled Qt classes doing
// the same work in the same run: a property read from QML, and
// data(index, role) over a 10,000-row x 20-role list model (its roles
// switched by hand, or one role table), read from C++ and by QML delegates.
#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qml_bridge/logic.h"
#include "support/offscreen_main.h"
#include "support/run_once.h"

namespace qml = velkor::qml;

namespace {

constexpr int kRows = 10000;
constexpr int kRoles = 20;
constexpr int kFirstRole = Qt::UserRole + 1;
constexpr int kReadsPerCall = 1000;

// Roles 0-9 are texts, 10-15 integers, 16-19 flags.
std::string textFor(int row, int role) {
  return "row " + std::to_string(row) + " text " + std::to_string(role);
}

// The rows both bridged models hold: ten texts, six numbers and four flags.
template <typename Row>
void fillRows(std::vector<Row>& rows) {
  rows.resize(kRows);
  for (int r = 0; r < kRows; ++r) {
    auto& row = rows[static_cast<std::size_t>(r)];
    for (int t = 0; t < 10; ++t) row.texts[static_cast<std::size_t>(t)] = textFor(r, t);
    for (int n = 0; n < 6; ++n) row.numbers[static_cast<std::size_t>(n)] = r * n;
    for (int f = 0; f < 4; ++f) row.flags[static_cast<std::size_t>(f)] = (r + f) % 2 == 0;
  }
}

// ---- native ----------------------------------------------------------------------

class NativeView : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name NOTIFY nameChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  QString name() const { return name_; }
  int count() const { return count_; }

 Q_SIGNALS:
  void nameChanged();
  void countChanged();

 private:
  QString name_ = QStringLiteral("a typical display name");
  int count_ = 42;
};

class NativeModel : public QAbstractListModel {
  Q_OBJECT

 public:
  struct Row {
    std::array<QString, 10> texts;
    std::array<int, 6> numbers;
    std::array<bool, 4> flags;
  };

  NativeModel() {
    rows_.resize(kRows);
    for (int r = 0; r < kRows; ++r) {
      auto& row = rows_[static_cast<std::size_t>(r)];
      for (int t = 0; t < 10; ++t)
        row.texts[static_cast<std::size_t>(t)] = QString::fromStdString(textFor(r, t));
      for (int n = 0; n < 6; ++n) row.numbers[static_cast<std::size_t>(n)] = r * n;
      for (int f = 0; f < 4; ++f) row.flags[static_cast<std::size_t>(f)] = (r + f) % 2 == 0;
    }
  }

  int rowCount(const QModelIndex& = QModelIndex()) const override {
    return static_cast<int>(rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int r = role - kFirstRole;
    if (r >= 0 && r < 10) return row.texts[static_cast<std::size_t>(r)];
    if (r >= 10 && r < 16) return row.numbers[static_cast<std::size_t>(r - 10)];
    if (r >= 16 && r < 20) return row.flags[static_cast<std::size_t>(r - 16)];
    return {};
  }

  QHash<int, QByteArray> roleNames() const override {
    QHash<int, QByteArray> names;
    for (int r = 0; r < kRoles; ++r) names.insert(kFirstRole + r, "role" + QByteArray::number(r));
    return names;
  }

 private:
  std::vector<Row> rows_;
};

// ---- bridged ---------------------------------------------------------------------

class BridgedView : public qml::Bridged<BridgedView> {
 public:
  static const qml::BridgedType<BridgedView>& bridgedType() {
    using B = qml::BridgedType<BridgedView>;
    static const B type{
        "BridgedView",
        qml::QObject::staticMetaObject(),
        {B::signal("nameChanged"), B::signal("countChanged")},
        {B::slot("name", &BridgedView::name), B::slot("count", &BridgedView::count)},
        {B::property("name", qml::QMetaType::QString, "name", "", "nameChanged"),
         B::property("count", qml::QMetaType::Int, "count", "", "countChanged")}};
    return type;
  }
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int count() const { return count_; }

 private:
  std::string name_ = "a typical display name";
  int count_ = 42;
};

// Holds the logic's own values and converts on every read, as the
// application's models do. With `kInSight` its data() is in the bridge's
// sight and can be built into the bridge's entry; without, it stays a call
// of its own, as the app's models define theirs in their own source files.
template <bool kInSight>
class BridgedTextModel : public qml::Bridged<BridgedTextModel<kInSight>, qml::QAbstractListModel> {
 public:
  struct Row {
    std::array<std::string, 10> texts;
    std::array<int, 6> numbers;
    std::array<bool, 4> flags;
  };

  static const qml::BridgedType<BridgedTextModel>& bridgedType() {
    static const qml::BridgedType<BridgedTextModel> type{
        kInSight ? "BridgedModel" : "BridgedOutOfLineModel",
        qml::QAbstractListModel::staticMetaObject(),
        {},
        {},
        {}};
    return type;
  }

  BridgedTextModel() { fillRows(rows_); }

  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override {
    return static_cast<int>(rows_.size());
  }

  void data(const qml::QModelIndex& index, int role, qml::QVariant& result) const override;

  void read(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return;
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int r = role - kFirstRole;
    if (r >= 0 && r < 10) {
      result.setStringVal(row.texts[static_cast<std::size_t>(r)]);
    } else if (r >= 10 && r < 16) {
      result.setIntVal(row.numbers[static_cast<std::size_t>(r - 10)]);
    } else if (r >= 16 && r < 20) {
      result.setBoolVal(row.flags[static_cast<std::size_t>(r - 16)]);
    }
  }

  [[nodiscard]] qml::RoleNames roleNames() const override {
    qml::RoleNames names;
    for (int r = 0; r < kRoles; ++r) names.emplace(kFirstRole + r, "role" + std::to_string(r));
    return names;
  }

 private:
  std::vector<Row> rows_;
};

template <>
void BridgedTextModel<true>::data(const qml::QModelIndex& index, int role,
                                  qml::QVariant& result) const {
  read(index, role, result);
}
template <>
[[gnu::noinline]] void BridgedTextModel<false>::data(const qml::QModelIndex& index, int role,
                                                     qml::QVariant& result) const {
  read(index, role, result);
}

using BridgedModel = BridgedTextModel<true>;
using BridgedOutOfLineModel = BridgedTextModel<false>;

// The same rows answered through a role table, as the application's models
// answer theirs (qml::read of the row's members): the table lives in its own
// source file there, so roles() is kept out of line here.
struct TableRow {
  std::string text0, text1, text2, text3, text4, text5, text6, text7, text8, text9;
  int number0 = 0, number1 = 0, number2 = 0, number3 = 0, number4 = 0, number5 = 0;
  bool flag0 = false, flag1 = false, flag2 = false, flag3 = false;
};
constexpr std::array kTableTexts{
    &TableRow::text0, &TableRow::text1, &TableRow::text2, &TableRow::text3, &TableRow::text4,
    &TableRow::text5, &TableRow::text6, &TableRow::text7, &TableRow::text8, &TableRow::text9};
constexpr std::array kTableNumbers{&TableRow::number0, &TableRow::number1, &TableRow::number2,
                                   &TableRow::number3, &TableRow::number4, &TableRow::number5};
constexpr std::array kTableFlags{&TableRow::flag0, &TableRow::flag1, &TableRow::flag2,
                                 &TableRow::flag3};

std::vector<TableRow> tableRows() {
  std::vector<TableRow> rows(kRows);
  for (int r = 0; r < kRows; ++r) {
    auto& row = rows[static_cast<std::size_t>(r)];
    for (int t = 0; t < 10; ++t) row.*kTableTexts[static_cast<std::size_t>(t)] = textFor(r, t);
    for (int n = 0; n < 6; ++n) row.*kTableNumbers[static_cast<std::size_t>(n)] = r * n;
    for (int f = 0; f < 4; ++f) row.*kTableFlags[static_cast<std::size_t>(f)] = (r + f) % 2 == 0;
  }
  return rows;
}

constexpr std::array<std::string_view, kRoles> kTableRoleNames{
    "role0",  "role1",  "role2",  "role3",  "role4",  "role5",  "role6",
    "role7",  "role8",  "role9",  "role10", "role11", "role12", "role13",
    "role14", "role15", "role16", "role17", "role18", "role19"};
template <std::size_t i>
constexpr qml::Role<TableRow> tableRole() {
  if constexpr (i < 10) {
    return {kFirstRole + static_cast<int>(i), kTableRoleNames[i], qml::read<kTableTexts[i]>};
  } else if constexpr (i < 16) {
    return {kFirstRole + static_cast<int>(i), kTableRoleNames[i], qml::read<kTableNumbers[i - 10]>};
  } else {
    return {kFirstRole + static_cast<int>(i), kTableRoleNames[i], qml::read<kTableFlags[i - 16]>};
  }
}
template <std::size_t... i>
consteval auto tableRoles(std::index_sequence<i...>) {
  return qml::makeRoles<TableRow>({tableRole<i>()...});
}
constexpr auto kTableRoles = tableRoles(std::make_index_sequence<kRoles>());

class BridgedTableModel
    : public qml::Bridged<BridgedTableModel, qml::RoleListModel<BridgedTableModel>> {
 public:
  static const qml::BridgedType<BridgedTableModel>& bridgedType() {
    static const qml::BridgedType<BridgedTableModel> type{
        "BridgedTableModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }

  BridgedTableModel() : rows_(tableRows()) {}

  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override {
    return static_cast<int>(rows_.size());
  }
  [[gnu::noinline]] static qml::RoleTable<TableRow> roles() { return kTableRoles; }
  [[nodiscard]] const TableRow* rowAt(int row) const { return qml::rowIn(rows_, row); }

 private:
  std::vector<TableRow> rows_;
};

// Holds its values ready as variants, converted once when a row changes.
class BridgedVariantModel : public qml::Bridged<BridgedVariantModel, qml::QAbstractListModel> {
 public:
  static const qml::BridgedType<BridgedVariantModel>& bridgedType() {
    static const qml::BridgedType<BridgedVariantModel> type{
        "BridgedVariantModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }

  BridgedVariantModel() {
    rows_.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
      std::vector<qml::QVariant> row;
      row.reserve(kRoles);
      for (int t = 0; t < 10; ++t) row.emplace_back(textFor(r, t));
      for (int n = 0; n < 6; ++n) row.emplace_back(r * n);
      for (int f = 0; f < 4; ++f) row.emplace_back((r + f) % 2 == 0);
      rows_.push_back(std::move(row));
    }
  }

  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override {
    return static_cast<int>(rows_.size());
  }

  void data(const qml::QModelIndex& index, int role, qml::QVariant& result) const override {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return;
    const int r = role - kFirstRole;
    if (r >= 0 && r < kRoles) {
      result.assign(rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(r)]);
    }
  }

  [[nodiscard]] qml::RoleNames roleNames() const override {
    qml::RoleNames names;
    for (int r = 0; r < kRoles; ++r) names.emplace(kFirstRole + r, "role" + std::to_string(r));
    return names;
  }

 private:
  std::vector<std::vector<qml::QVariant>> rows_;
};

// ---- side by side ---------------------------------------------------------------------

// The middle value (the mean of the middle two for an even count); 0 for none.
double medianOf(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 != 0) return *middle;
  const double below = *std::max_element(values.begin(), middle);
  return (below + *middle) / 2.0;
}

// `native` and `bridged` run in turn in every iteration (which goes first
// alternates), so that the machine's changing load falls on both alike;
// "ratio" is the bridged time over the native one. "median_ratio" is the
// median of the iterations' own ratios: a burst of load on a shared machine
// that hits one of the pair skews that iteration only, not the figure.
template <class Native, class Bridged>
void sideBySide(benchmark::State& state, Native&& native, Bridged&& bridged) {
  qint64 nativeNs = 0;
  qint64 bridgedNs = 0;
  std::vector<double> ratios;
  ratios.reserve(
      static_cast<std::size_t>(std::min<benchmark::IterationCount>(state.max_iterations, 100000)));
  QElapsedTimer timer;
  const auto timed = [&timer](auto& run) {
    timer.start();
    run();
    return timer.nsecsElapsed();
  };
  bool nativeFirst = true;
  for (auto _ : state) {
    qint64 n = 0;
    qint64 b = 0;
    if (nativeFirst) {
      n = timed(native);
      b = timed(bridged);
    } else {
      b = timed(bridged);
      n = timed(native);
    }
    nativeNs += n;
    bridgedNs += b;
    if (n > 0) ratios.push_back(double(b) / double(n));
    nativeFirst = !nativeFirst;
  }
  state.counters["ratio"] = nativeNs > 0 ? double(bridgedNs) / double(nativeNs) : 0.0;
  state.counters["median_ratio"] = medianOf(ratios);
}

// ---- property read from QML --------------------------------------------------------

constexpr char kReaderQml[] = R"(
import QtQml 2.15
QtObject {
  function readName(n) { var s; for (var i = 0; i < n; ++i) s = target.name; return s }
  function readCount(n) { var s = 0; for (var i = 0; i < n; ++i) s += target.count; return s }
}
)";

struct Reader {
  explicit Reader(QObject* target) {
    engine.rootContext()->setContextProperty(QStringLiteral("target"), target);
    QQmlComponent component(&engine);
    component.setData(kReaderQml, QUrl());
    root.reset(component.create());
    if (!root) qFatal("%s", qPrintable(component.errorString()));
  }
  void read(const char* function) {
    QVariant result;
    QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, kReadsPerCall));
    benchmark::DoNotOptimize(result);
  }
  QQmlEngine engine;
  std::unique_ptr<QObject> root;
};

void runReads(benchmark::State& state, QObject* target, const char* function) {
  Reader reader(target);
  for (auto _ : state) reader.read(function);
  state.SetItemsProcessed(state.iterations() * kReadsPerCall);
}

void BM_PropertyReadFromQml_Native_Text(benchmark::State& state) {
  NativeView view;
  runReads(state, &view, "readName");
}
void BM_PropertyReadFromQml_Bridge_Text(benchmark::State& state) {
  auto view = qml::makeBridged<BridgedView>();
  runReads(state, reinterpret_cast<QObject*>(view->vptr()), "readName");
}
void BM_PropertyReadFromQml_Native_Int(benchmark::State& state) {
  NativeView view;
  runReads(state, &view, "readCount");
}
void BM_PropertyReadFromQml_Bridge_Int(benchmark::State& state) {
  auto view = qml::makeBridged<BridgedView>();
  runReads(state, reinterpret_cast<QObject*>(view->vptr()), "readCount");
}

void runReadsOverNative(benchmark::State& state, const char* function) {
  NativeView native;
  auto bridged = qml::makeBridged<BridgedView>();
  Reader nativeReader(&native);
  Reader bridgedReader(reinterpret_cast<QObject*>(bridged->vptr()));
  sideBySide(
      state, [&] { nativeReader.read(function); }, [&] { bridgedReader.read(function); });
}

void BM_PropertyReadOverNative_Text(benchmark::State& state) {
  runReadsOverNative(state, "readName");
}
void BM_PropertyReadOverNative_Int(benchmark::State& state) {
  runReadsOverNative(state, "readCount");
}

// ---- data(index, role) ------------------------------------------------------------------

std::vector<QModelIndex> indexesOf(const QAbstractItemModel& model) {
  std::vector<QModelIndex> indexes;
  indexes.reserve(kRows);
  for (int r = 0; r < kRows; ++r) indexes.push_back(model.index(r, 0));
  return indexes;
}

void readAll(const QAbstractItemModel& model, const std::vector<QModelIndex>& indexes) {
  for (const QModelIndex& index : indexes) {
    for (int role = kFirstRole; role < kFirstRole + kRoles; ++role) {
      QVariant value = model.data(index, role);
      benchmark::DoNotOptimize(value);
    }
  }
}

// index() + data() for every cell, the way a view fills a new delegate.
void indexAndReadAll(const QAbstractItemModel& model) {
  for (int r = 0; r < kRows; ++r) {
    const QModelIndex index = model.index(r, 0);
    for (int role = kFirstRole; role < kFirstRole + kRoles; ++role) {
      QVariant value = model.data(index, role);
      benchmark::DoNotOptimize(value);
    }
  }
}

// Every row's index is made once (as a view does per delegate); the timed
// part is data() for every row and role.
void runData(benchmark::State& state, QAbstractItemModel* model) {
  const std::vector<QModelIndex> indexes = indexesOf(*model);
  for (auto _ : state) readAll(*model, indexes);
  state.SetItemsProcessed(state.iterations() * kRows * kRoles);
}

void BM_ModelData_Native(benchmark::State& state) {
  NativeModel model;
  runData(state, &model);
}
void BM_ModelData_Bridge(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedModel>();
  runData(state, reinterpret_cast<QAbstractItemModel*>(model->vptr()));
}
void BM_ModelData_BridgeOutOfLine(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedOutOfLineModel>();
  runData(state, reinterpret_cast<QAbstractItemModel*>(model->vptr()));
}
void BM_ModelData_BridgeTable(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedTableModel>();
  runData(state, reinterpret_cast<QAbstractItemModel*>(model->vptr()));
}
void BM_ModelData_BridgeHeldVariants(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedVariantModel>();
  runData(state, reinterpret_cast<QAbstractItemModel*>(model->vptr()));
}

void runIndexAndData(benchmark::State& state, QAbstractItemModel* model) {
  for (auto _ : state) indexAndReadAll(*model);
  state.SetItemsProcessed(state.iterations() * kRows * kRoles);
}

void BM_ModelIndexAndData_Native(benchmark::State& state) {
  NativeModel model;
  runIndexAndData(state, &model);
}
void BM_ModelIndexAndData_Bridge(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedModel>();
  runIndexAndData(state, reinterpret_cast<QAbstractItemModel*>(model->vptr()));
}

void BM_ModelIndexAndData_BridgeOutOfLine(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedOutOfLineModel>();
  runIndexAndData(state, reinterpret_cast<QAbstractItemModel*>(model->vptr()));
}
void BM_ModelIndexAndData_BridgeTable(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedTableModel>();
  runIndexAndData(state, reinterpret_cast<QAbstractItemModel*>(model->vptr()));
}

// ---- models side by side -----------------------------------------------------------------

// The native and the bridged model read in turn (see sideBySide).
template <class Bridged>
void runOverNative(benchmark::State& state, bool withIndex) {
  NativeModel native;
  auto bridged = qml::makeBridged<Bridged>();
  const auto& model = *reinterpret_cast<QAbstractItemModel*>(bridged->vptr());
  const std::vector<QModelIndex> nativeIndexes = indexesOf(native);
  const std::vector<QModelIndex> bridgedIndexes = indexesOf(model);
  const auto reads = [withIndex](const QAbstractItemModel& m,
                                 const std::vector<QModelIndex>& indexes) {
    if (withIndex) {
      indexAndReadAll(m);
    } else {
      readAll(m, indexes);
    }
  };
  sideBySide(
      state, [&] { reads(native, nativeIndexes); }, [&] { reads(model, bridgedIndexes); });
}

void BM_ModelDataOverNative_Bridge(benchmark::State& state) {
  runOverNative<BridgedModel>(state, false);
}
void BM_ModelDataOverNative_BridgeOutOfLine(benchmark::State& state) {
  runOverNative<BridgedOutOfLineModel>(state, false);
}
void BM_ModelDataOverNative_BridgeTable(benchmark::State& state) {
  runOverNative<BridgedTableModel>(state, false);
}
void BM_ModelIndexAndDataOverNative_Bridge(benchmark::State& state) {
  runOverNative<BridgedModel>(state, true);
}
void BM_ModelIndexAndDataOverNative_BridgeOutOfLine(benchmark::State& state) {
  runOverNative<BridgedOutOfLineModel>(state, true);
}
void BM_ModelIndexAndDataOverNative_BridgeTable(benchmark::State& state) {
  runOverNative<BridgedTableModel>(state, true);
}

// ---- data as QML delegates read it -------------------------------------------------------

// One delegate per row, each binding all twenty roles: what a view does
// when it shows (or re-creates after a reset) the rows.
QByteArray delegatesQml() {
  QByteArray qml =
      "import QtQml 2.15\nimport QtQml.Models 2.15\n"
      "Instantiator { model: target\n delegate: QtObject {\n";
  for (int r = 0; r < kRoles; ++r) {
    qml +=
        "  property var r" + QByteArray::number(r) + ": model.role" + QByteArray::number(r) + "\n";
  }
  qml += " }\n}\n";
  return qml;
}

// One engine with the delegates' component over `model`; make() creates
// and frees one set of delegates.
struct Delegates {
  explicit Delegates(QObject* model) {
    engine.rootContext()->setContextProperty(QStringLiteral("target"), model);
    component.setData(delegatesQml(), QUrl());
  }
  void make(benchmark::State& state) {
    std::unique_ptr<QObject> instantiator(component.create());
    if (!instantiator || instantiator->property("count").toInt() != kRows) {
      state.SkipWithError("delegates were not created");
      return;
    }
    instantiator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QQmlEngine engine;
  QQmlComponent component{&engine};
};

void runDelegates(benchmark::State& state, QObject* model) {
  Delegates delegates(model);
  for (auto _ : state) delegates.make(state);
  state.SetItemsProcessed(state.iterations() * kRows * kRoles);
}

void BM_ModelDataFromQmlDelegates_Native(benchmark::State& state) {
  NativeModel model;
  runDelegates(state, &model);
}
void BM_ModelDataFromQmlDelegates_Bridge(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedModel>();
  runDelegates(state, reinterpret_cast<QObject*>(model->vptr()));
}
void BM_ModelDataFromQmlDelegates_BridgeTable(benchmark::State& state) {
  auto model = qml::makeBridged<BridgedTableModel>();
  runDelegates(state, reinterpret_cast<QObject*>(model->vptr()));
}

// Both models' delegates made in turn (see sideBySide).
template <class Bridged>
void runDelegatesOverNative(benchmark::State& state) {
  NativeModel native;
  auto bridged = qml::makeBridged<Bridged>();
  Delegates nativeDelegates(&native);
  Delegates bridgedDelegates(reinterpret_cast<QObject*>(bridged->vptr()));
  sideBySide(
      state, [&] { nativeDelegates.make(state); }, [&] { bridgedDelegates.make(state); });
}

void BM_ModelDataFromQmlDelegatesOverNative(benchmark::State& state) {
  runDelegatesOverNative<BridgedModel>(state);
}
void BM_ModelDataFromQmlDelegatesOverNative_BridgeTable(benchmark::State& state) {
  runDelegatesOverNative<BridgedTableModel>(state);
}

BENCHMARK(BM_PropertyReadFromQml_Native_Text);
BENCHMARK(BM_PropertyReadFromQml_Bridge_Text);
BENCHMARK(BM_PropertyReadFromQml_Native_Int);
BENCHMARK(BM_PropertyReadFromQml_Bridge_Int);
BENCHMARK(BM_PropertyReadOverNative_Text)->Iterations(velkor::bench::iterations(2000));
BENCHMARK(BM_PropertyReadOverNative_Int)->Iterations(velkor::bench::iterations(2000));
BENCHMARK(BM_ModelData_Native)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelData_Bridge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelData_BridgeOutOfLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelData_BridgeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelData_BridgeHeldVariants)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelIndexAndData_Native)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelIndexAndData_Bridge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelIndexAndData_BridgeOutOfLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelIndexAndData_BridgeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelDataOverNative_Bridge)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelDataOverNative_BridgeOutOfLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelDataOverNative_BridgeTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelIndexAndDataOverNative_Bridge)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelIndexAndDataOverNative_BridgeOutOfLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelIndexAndDataOverNative_BridgeTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelDataFromQmlDelegates_Native)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelDataFromQmlDelegates_Bridge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelDataFromQmlDelegates_BridgeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelDataFromQmlDelegatesOverNative)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(10));
BENCHMARK(BM_ModelDataFromQmlDelegatesOverNative_BridgeTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(10));

}  // namespace

int main(int argc, char** argv) { return velkor::bench::runOffscreenBenchmarks(argc, argv); }

#include "qml_bridge_bench.moc"
