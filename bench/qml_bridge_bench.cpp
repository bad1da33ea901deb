// The bridge's per-call cost against native moc-compiled Qt classes doing
// the same work in the same run: a property read from QML, and
// data(index, role) over a 10,000-row x 20-role list model (its roles
// switched by hand, or one role table), read from C++ and by QML delegates;
// and over lists shaped like the app's chat list and message list, read
// from C++.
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
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/modules/main/chat_section/model.h"
#include "qml_bridge/logic.h"
#include "support/app_shaped_rows.h"
#include "support/offscreen_main.h"
#include "support/run_once.h"

namespace qml = velkor::qml;

namespace {

constexpr int kRows = 10000;
constexpr int kRoles = 20;
// Qt::UserRole is 256, so the twenty plain roles are the numbers 257 to 276. The loops below count
// roles from here, and the models subtract it to get a position from 0.
constexpr int kFirstRole = Qt::UserRole + 1;
// The loop over the reads runs inside the QML function, so the cost of one call from C++ into QML
// is spread over a thousand property reads and hardly shows in the time of one.
constexpr int kReadsPerCall = 1000;

// Roles 0-9 are texts, 10-15 integers, 16-19 flags.
std::string textFor(int row, int role) {
  // Row 7, role 3 gives "row 7 text 3". The native and bridged models take their texts from here,
  // so they hold equal characters and differ in the string type that keeps them.
  return "row " + std::to_string(row) + " text " + std::to_string(role);
}

// The rows both bridged models hold: ten texts, six numbers and four flags.
template <typename Row>
void fillRows(std::vector<Row>& rows) {
  // Works for a row type whose `texts`, `numbers` and `flags` can be indexed. NativeModel,
  // tableRows() and BridgedVariantModel repeat these formulas for their own row types. A change
  // has to be made in all of them: firstDifference() refuses to time models whose answers differ,
  // and the separate timings would no longer read the same data.
  rows.resize(kRows);
  for (int r = 0; r < kRows; ++r) {
    auto& row = rows[static_cast<std::size_t>(r)];
    for (int t = 0; t < 10; ++t) row.texts[static_cast<std::size_t>(t)] = textFor(r, t);
    // The largest number is 9,999 * 5 = 49,995, which fits an int easily.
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
  // QString is implicitly shared, so this returns a reference-counted handle and copies no
  // characters. The bridged view starts from a std::string, and the comparison includes what that
  // costs.
  QString name() const { return name_; }
  int count() const { return count_; }

 Q_SIGNALS:
  void nameChanged();
  void countChanged();

 private:
  // The same text as in BridgedView, so that both sides of a comparison read a string of equal
  // length.
  QString name_ = QStringLiteral("a typical display name");
  int count_ = 42;
};

// The baseline a Qt developer would write. Its texts are turned into QString once, in the
// constructor, so data() only shares them. Q_OBJECT in a source file needs the moc output included
// at the end of that same file.
class NativeModel : public QAbstractListModel {
  Q_OBJECT

 public:
  // runOverNative() takes the number of roles to compare and read from the native model's
  // kRoleCount, so every native model used there has to declare one that matches its data().
  static constexpr int kRoleCount = kRoles;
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
    // A valid index has a row of at least 0, so only the upper end is left to check. Anything out
    // of range is answered with an invalid QVariant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    // Role 269 gives r = 12, which is numbers[2]. Qt's built-in roles lie below kFirstRole:
    // Qt::DisplayRole (0) gives -257, matches none of the ranges and falls through to the invalid
    // variant.
    const int r = role - kFirstRole;
    if (r >= 0 && r < 10) return row.texts[static_cast<std::size_t>(r)];
    if (r >= 10 && r < 16) return row.numbers[static_cast<std::size_t>(r - 10)];
    if (r >= 16 && r < 20) return row.flags[static_cast<std::size_t>(r - 16)];
    return {};
  }

  QHash<int, QByteArray> roleNames() const override {
    QHash<int, QByteArray> names;
    // The QML delegates bind to these names (`model.role0` and so on, see delegatesQml()), so the
    // prefix and the numbering have to stay the same there and in the bridged models.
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
    // Built on the first call and kept for the whole run. The strings are what links a property to
    // its reading slot and its change signal, so a name changed in one list has to change in the
    // others too. The properties have the names QML reads, as on NativeView.
    static const B type{
        "BridgedView",
        qml::QObject::staticMetaObject(),
        {B::signal("nameChanged"), B::signal("countChanged")},
        {B::slot("name", &BridgedView::name), B::slot("count", &BridgedView::count)},
        {B::property("name", qml::QMetaType::QString, "name", "", "nameChanged"),
         B::property("count", qml::QMetaType::Int, "count", "", "countChanged")}};
    return type;
  }
  // Hands out a reference to the stored string, so the getter itself copies nothing and the
  // remaining cost is the bridge's.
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
    // A static inside a class template exists once per instantiation, so the two variants register
    // separate types, and each is given a class name of its own.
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

  // Only declared here. The two specialisations below the class define it, one per value of
  // kInSight, because the noinline attribute has to apply to one of them and not to the other.
  void data(const qml::QModelIndex& index, int role, qml::QVariant& result) const override;

  // The shared body of both data() versions, so that they differ in nothing but how they are
  // called. It writes into `result` and leaves it untouched for a bad index or an unknown role,
  // where the native model returns an invalid variant.
  void read(const qml::QModelIndex& index, int role, qml::QVariant& result) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return;
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int r = role - kFirstRole;
    if (r >= 0 && r < 10) {
      result.setStringVal(row.texts[static_cast<std::size_t>(r)]);
    } else if (r >= 10 && r < 16) {
      // The bridge answers integers as 64 bits while the native model returns a plain int.
      // firstDifference() treats the two types as one for this reason.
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

// A specialisation has to be declared before anything instantiates the member it replaces, so both
// stand directly after the class and ahead of the first makeBridged() call.
template <>
void BridgedTextModel<true>::data(const qml::QModelIndex& index, int role,
                                  qml::QVariant& result) const {
  read(index, role, result);
}
// noinline keeps this a real call even though its body is visible here. Without it the compiler
// could merge it into the bridge's entry, and the variant would measure the same thing as the one
// above.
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
  // Twenty separate members instead of arrays: qml::read takes pointers to members as template
  // arguments, and such a pointer can name a whole member but not one element of an array member.
  std::string text0, text1, text2, text3, text4, text5, text6, text7, text8, text9;
  int number0 = 0, number1 = 0, number2 = 0, number3 = 0, number4 = 0, number5 = 0;
  bool flag0 = false, flag1 = false, flag2 = false, flag3 = false;
};
// Position in these three arrays stands for the role within its group, so that code can still
// loop: `row.*kTableTexts[3]` is row.text3. Reordering an entry would move its value to another
// role.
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
    // Fills the members through the pointer arrays with the same values fillRows() gives, so that
    // the table model can be compared with NativeModel cell by cell.
    for (int t = 0; t < 10; ++t) row.*kTableTexts[static_cast<std::size_t>(t)] = textFor(r, t);
    for (int n = 0; n < 6; ++n) row.*kTableNumbers[static_cast<std::size_t>(n)] = r * n;
    for (int f = 0; f < 4; ++f) row.*kTableFlags[static_cast<std::size_t>(f)] = (r + f) % 2 == 0;
  }
  return rows;
}

// Written out because the views in a compile-time table need characters that live for the whole
// program, which literals do and strings built at run time do not. tableRole() picks the name by
// position, so the order here has to follow the role numbers.
constexpr std::array<std::string_view, kRoles> kTableRoleNames{
    "role0",  "role1",  "role2",  "role3",  "role4",  "role5",  "role6",
    "role7",  "role8",  "role9",  "role10", "role11", "role12", "role13",
    "role14", "role15", "role16", "role17", "role18", "role19"};
template <std::size_t i>
constexpr qml::Role<TableRow> tableRole() {
  // The choice must be made with `if constexpr`: for i = 12 an ordinary `if` would still compile
  // kTableTexts[12], which lies outside the ten texts. As it is, i = 12 yields role 269, "role12"
  // and a reader of kTableNumbers[2].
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
  // The pack expands to tableRole<0>() up to tableRole<19>(), one entry per role in rising order
  // of role number.
  return qml::makeRoles<TableRow>({tableRole<i>()...});
}
// Worked out by the compiler, so building the table costs nothing at run time and a bad index into
// the member arrays stops the build.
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
  // This class defines neither data() nor roleNames(). Both come from the RoleListModel base,
  // which knows the class through its template argument and needs roles() and rowAt() from it.
  // Both are public so that the base can reach them.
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

  // All 200,000 conversions to QVariant happen here, before any timing. What is left for data() is
  // copying a ready variant, which shows how much of a bridged read is conversion.
  BridgedVariantModel() {
    rows_.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
      std::vector<qml::QVariant> row;
      row.reserve(kRoles);
      // The order of these three loops is the role order, since data() uses the role's position
      // directly as the index into the row: texts at 0 to 9, numbers at 10 to 15, flags at 16 to
      // 19. emplace_back picks the variant's constructor from the argument's type.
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
      // Bounded by kRoles, which equals the number of variants pushed for each row, so the inner
      // index stays in range.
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

// ---- shaped like the app's lists ---------------------------------------------------

using velkor::bench::ChatRow;
using velkor::bench::chatRowAt;
using velkor::bench::joined;
using velkor::bench::Kind;
using velkor::bench::MessageRow;
using velkor::bench::messageRows;

// A section of many chats; the message list holds as many rows as the
// other models.
constexpr int kChatRows = 1000;

// The chat list's own roles, in its order.
namespace chat_role = velkor::chat_section::chat_role;
// Everything that walks over roles starts at kFirstRole. If the chat list's roles began elsewhere,
// the loops would ask for the wrong numbers and kRoleCount would be off; this stops the build
// instead.
static_assert(chat_role::ItemId == kFirstRole);

// Role names for the models that only C++ reads.
template <int kCount>
QHash<int, QByteArray> nativeRoleNames() {
  QHash<int, QByteArray> names;
  // Names by position, such as "role0", where the bridged tables use names such as "itemId". The
  // two need not agree, because these lists are read by role number and not by name.
  for (int r = 0; r < kCount; ++r) names.insert(kFirstRole + r, "role" + QByteArray::number(r));
  return names;
}

class NativeChatListModel : public QAbstractListModel {
 public:
  // The last role is included, hence the + 1. This counts on UnviewedMessagesCount having the
  // highest number of the chat roles: a role added after it would be left out of both the
  // comparison and the timed reads.
  static constexpr int kRoleCount = chat_role::UnviewedMessagesCount + 1 - kFirstRole;
  using Row = ChatRow<QString, QObject*>;

  NativeChatListModel() {
    for (int r = 0; r < kChatRows; ++r) {
      // The object is created before its row because the row keeps a plain pointer to it. Holding
      // it through a unique_ptr keeps its address fixed when the vector grows.
      colorHashes_.push_back(std::make_unique<QObject>());
      rows_.push_back(chatRowAt<QString>(r, colorHashes_.back().get()));
    }
  }

  int rowCount(const QModelIndex& = QModelIndex()) const override {
    return static_cast<int>(rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = *rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
      case chat_role::ItemId:
        return row.id();
      case chat_role::Name:
        return row.name();
      case chat_role::MemberRole:
        // The explicit qlonglong gives the variant the same 64-bit type the bridge produces. An
        // enum value put into a variant as itself would have another type, and firstDifference()
        // would report the models as different.
        return qlonglong(row.standing());
      case chat_role::Icon:
        return row.icon();
      case chat_role::Color:
        return row.color();
      case chat_role::ColorId:
        return qlonglong(row.colorId());
      case chat_role::Emoji:
        return row.emoji();
      case chat_role::ColorHash:
        // Stored as a QObject pointer. The two models hold different objects here, so
        // firstDifference() compares this role by type alone.
        return QVariant::fromValue(row.colorHash());
      case chat_role::Description:
        return row.description();
      case chat_role::Type:
        return qlonglong(row.type());
      case chat_role::LastMessageTimestamp:
        return qlonglong(row.lastMessageTimestamp());
      case chat_role::HasUnreadMessages:
        return row.hasUnreadMessages();
      case chat_role::NotificationsCount:
        return qlonglong(row.notificationsCount());
      case chat_role::Muted:
        return row.muted();
      case chat_role::Blocked:
        return row.blocked();
      case chat_role::Active:
        return row.active();
      case chat_role::Position:
        return qlonglong(row.position());
      case chat_role::CategoryId:
        return row.categoryId();
      case chat_role::CategoryPosition:
        return qlonglong(row.categoryPosition());
      case chat_role::Highlight:
        return row.highlight();
      case chat_role::CategoryOpened:
        return row.categoryOpened();
      case chat_role::TrustDuduve:
        return qlonglong(row.trust());
      case chat_role::OnlineDuduve:
        return qlonglong(row.presence());
      case chat_role::IsCategory:
        return row.isCategory();
      case chat_role::LoaderActive:
        return row.loaderActive();
      case chat_role::Locked:
        return row.isLocked();
      case chat_role::RequiresPermissions:
        return row.requiresPermissions();
      case chat_role::LastMessageText:
        // The newest message's line is a struct inside the row, so four roles reach one step
        // further than the rest. The bridged table does the same with a second member pointer.
        return row.lastMessage().text;
      case chat_role::LastMessageContentType:
        return qlonglong(row.lastMessage().kind);
      case chat_role::LastMessageSenderName:
        return row.lastMessage().senderName;
      case chat_role::LastMessageFromMe:
        return row.lastMessage().fromMe;
      case chat_role::UnviewedMessagesCount:
        return qlonglong(row.unviewedMessagesCount());
      default:
        return {};
    }
  }

  QHash<int, QByteArray> roleNames() const override { return nativeRoleNames<kRoleCount>(); }

 private:
  // Owns the objects the rows point to. Declared before rows_, so it is destroyed after them and
  // no row outlives its object.
  std::vector<std::unique_ptr<QObject>> colorHashes_;
  std::vector<std::shared_ptr<Row>> rows_;
};

using BridgedChatRow = ChatRow<std::string, std::shared_ptr<BridgedView>>;

// The chat list's table: every role a getter, one a path through the
// newest message's line, one an object.
class BridgedChatListModel
    : public qml::Bridged<BridgedChatListModel, qml::RoleListModel<BridgedChatListModel>> {
 public:
  static const qml::BridgedType<BridgedChatListModel>& bridgedType() {
    static const qml::BridgedType<BridgedChatListModel> type{
        "BridgedChatListModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }

  BridgedChatListModel() {
    for (int r = 0; r < kChatRows; ++r) {
      // Every row gets a bridged object of its own, held by shared_ptr, as the native rows each
      // get their own QObject.
      rows_.push_back(chatRowAt<std::string>(r, qml::makeBridged<BridgedView>()));
    }
  }

  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override {
    return static_cast<int>(rows_.size());
  }
  // Defined after the class, because the table takes the addresses of many row getters. noinline
  // makes the base fetch the table through a real call, as it would if the table lived in another
  // source file.
  [[gnu::noinline]] static qml::RoleTable<BridgedChatRow> roles();
  [[nodiscard]] const BridgedChatRow* rowAt(int row) const { return qml::rowIn(rows_, row); }

 private:
  std::vector<std::shared_ptr<BridgedChatRow>> rows_;
};

qml::RoleTable<BridgedChatRow> BridgedChatListModel::roles() {
  using R = BridgedChatRow;
  using Line = R::Line;
  // Each entry ties a role number to its QML name and a reader. `qml::read<&R::id>` reads one
  // getter, while `qml::read<&R::lastMessage, &Line::text>` calls the getter and then takes a
  // member of what it returned. Entries have to match the cases of NativeChatListModel::data(), or
  // the comparison stops before timing.
  static constexpr auto kRoles = qml::makeRoles<R>({
      {chat_role::ItemId, "itemId", qml::read<&R::id>},
      {chat_role::Name, "name", qml::read<&R::name>},
      {chat_role::MemberRole, "memberRole", qml::read<&R::standing>},
      {chat_role::Icon, "icon", qml::read<&R::icon>},
      {chat_role::Color, "color", qml::read<&R::color>},
      {chat_role::ColorId, "colorId", qml::read<&R::colorId>},
      {chat_role::Emoji, "emoji", qml::read<&R::emoji>},
      {chat_role::ColorHash, "colorHash", qml::read<&R::colorHash>},
      {chat_role::Description, "description", qml::read<&R::description>},
      {chat_role::Type, "type", qml::read<&R::type>},
      {chat_role::LastMessageTimestamp, "lastMessageTimestamp",
       qml::read<&R::lastMessageTimestamp>},
      {chat_role::HasUnreadMessages, "hasUnreadMessages", qml::read<&R::hasUnreadMessages>},
      {chat_role::NotificationsCount, "notificationsCount", qml::read<&R::notificationsCount>},
      {chat_role::Muted, "muted", qml::read<&R::muted>},
      {chat_role::Blocked, "blocked", qml::read<&R::blocked>},
      {chat_role::Active, "active", qml::read<&R::active>},
      {chat_role::Position, "position", qml::read<&R::position>},
      {chat_role::CategoryId, "categoryId", qml::read<&R::categoryId>},
      {chat_role::CategoryPosition, "categoryPosition", qml::read<&R::categoryPosition>},
      {chat_role::Highlight, "highlight", qml::read<&R::highlight>},
      {chat_role::CategoryOpened, "categoryOpened", qml::read<&R::categoryOpened>},
      {chat_role::TrustDuduve, "trustDuduve", qml::read<&R::trust>},
      {chat_role::OnlineDuduve, "onlineDuduve", qml::read<&R::presence>},
      {chat_role::IsCategory, "isCategory", qml::read<&R::isCategory>},
      {chat_role::LoaderActive, "loaderActive", qml::read<&R::loaderActive>},
      {chat_role::Locked, "locked", qml::read<&R::isLocked>},
      {chat_role::RequiresPermissions, "requiresPermissions", qml::read<&R::requiresPermissions>},
      {chat_role::LastMessageText, "lastMessageText", qml::read<&R::lastMessage, &Line::text>},
      {chat_role::LastMessageContentType, "lastMessageContentType",
       qml::read<&R::lastMessage, &Line::kind>},
      {chat_role::LastMessageSenderName, "lastMessageSenderName",
       qml::read<&R::lastMessage, &Line::senderName>},
      {chat_role::LastMessageFromMe, "lastMessageFromMe",
       qml::read<&R::lastMessage, &Line::fromMe>},
      {chat_role::UnviewedMessagesCount, "unviewedMessagesCount",
       qml::read<&R::unviewedMessagesCount>},
  });
  return kRoles;
}

namespace message_role {
// The roles are numbered without gaps from 257, so End is 257 + 44 = 301, one past the last, and
// kRoleCount is 44. New roles belong before End, with a case in the native data() and an entry in
// the bridged table.
enum : int {
  Id = kFirstRole,
  PrevMsgTimestamp,
  PrevMsgIndex,
  PrevMsgSenderId,
  PrevMsgContentType,
  NextMsgIndex,
  NextMsgTimestamp,
  CommunityId,
  ResponseToMessageWithId,
  SenderId,
  SenderDisplayName,
  SenderOptionalName,
  SenderIcon,
  SenderColorHash,
  AmISender,
  SenderIsAdded,
  Seen,
  OutgoingDuduve,
  MessageText,
  UnparsedText,
  MessageImage,
  MessageContainsMentions,
  Timestamp,
  ContentType,
  MessageType,
  Sticker,
  StickerPack,
  Pinned,
  PinnedBy,
  Reactions,
  EditMode,
  IsEdited,
  Links,
  SenderTrustDuduve,
  SenderEnsVerified,
  ResendError,
  Mentioned,
  QuotedMessageFrom,
  QuotedMessageText,
  QuotedMessageContentType,
  QuotedMessageDeleted,
  QuotedMessageAuthorName,
  QuotedMessageAuthorColorHash,
  AlbumImagesCount,
  End,
};
}  // namespace message_role

class NativeMessageListModel : public QAbstractListModel {
 public:
  static constexpr int kRoleCount = message_role::End - kFirstRole;
  using Row = MessageRow<QString, QObject*>;

  // The one member object is passed for the rows' reactions. It is declared before rows_, so it is
  // constructed first and destroyed last.
  NativeMessageListModel() : rows_(messageRows<QString>(kRows, &reactions_)) {}

  int rowCount(const QModelIndex& = QModelIndex()) const override {
    return static_cast<int>(rows_.size());
  }

  [[nodiscard]] const Row* itemAt(int row) const {
    // Checks both ends because neighbours are looked up without a check of their own: the first
    // row asks for -1 and the last one for 10,000, and both get a null pointer.
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].get() : nullptr;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int at = index.row();
    const Row& row = *rows_[static_cast<std::size_t>(at)];
    switch (role) {
      case message_role::Id:
        return row.id();
      case message_role::PrevMsgTimestamp: {
        // Newest messages come first, so the previous message in time is the next row down. For
        // row 0 that is row 1; the last row has none and answers 0, as its sender id is empty and
        // its content type is Unknown.
        const Row* older = itemAt(at + 1);
        return qlonglong(older != nullptr ? older->timestamp() : 0);
      }
      case message_role::PrevMsgIndex:
        // The index is plain arithmetic and is not limited to existing rows: the last of 10,000
        // rows answers 10,000, and the first row answers -1 for its next message. The bridged
        // readers do the same.
        return qlonglong(at + 1);
      case message_role::PrevMsgSenderId: {
        const Row* older = itemAt(at + 1);
        return older != nullptr ? older->senderId() : QString();
      }
      case message_role::PrevMsgContentType: {
        const Row* older = itemAt(at + 1);
        return qlonglong(older != nullptr ? older->kind() : Kind::Unknown);
      }
      case message_role::NextMsgIndex:
        return qlonglong(at - 1);
      case message_role::NextMsgTimestamp: {
        const Row* newer = itemAt(at - 1);
        return qlonglong(newer != nullptr ? newer->timestamp() : 0);
      }
      case message_role::CommunityId:
        return row.communityId();
      case message_role::ResponseToMessageWithId:
        return row.responseTo();
      case message_role::SenderId:
        return row.senderId();
      case message_role::SenderDisplayName:
        return row.senderDisplayName();
      case message_role::SenderOptionalName:
        return row.senderOptionalName();
      case message_role::SenderIcon:
        return row.senderIcon();
      case message_role::SenderColorHash:
        return row.senderColorHash();
      case message_role::AmISender:
        return row.amISender();
      case message_role::SenderIsAdded:
        return row.senderIsAdded();
      case message_role::Seen:
        return row.seen();
      case message_role::OutgoingDuduve:
        return row.outgoing();
      case message_role::MessageText:
        return row.text();
      case message_role::UnparsedText:
        return row.unparsed();
      case message_role::MessageImage:
        return row.image();
      case message_role::MessageContainsMentions:
        return row.containsMentions();
      case message_role::Timestamp:
        return qlonglong(row.timestamp());
      case message_role::ContentType:
        return qlonglong(row.kind());
      case message_role::MessageType:
        return qlonglong(row.messageType());
      case message_role::Sticker:
        return row.sticker();
      case message_role::StickerPack:
        return qlonglong(row.stickerPack());
      case message_role::Pinned:
        return row.pinned();
      case message_role::PinnedBy:
        return row.pinnedBy();
      case message_role::Reactions:
        return QVariant::fromValue(row.reactions());
      case message_role::EditMode:
        return row.editMode();
      case message_role::IsEdited:
        return row.edited();
      case message_role::Links:
        // Joins the links into new text on each read, on the bridged side too, so this role
        // measures building a value and not just handing one over.
        return joined(row.links());
      case message_role::SenderTrustDuduve:
        return qlonglong(row.senderTrust());
      case message_role::SenderEnsVerified:
        return row.senderEnsVerified();
      case message_role::ResendError:
        return row.resendError();
      case message_role::Mentioned:
        return row.mentioned();
      case message_role::QuotedMessageFrom:
        return row.quotedFrom();
      case message_role::QuotedMessageText:
        return row.quotedText();
      case message_role::QuotedMessageContentType:
        return qlonglong(row.quotedKind());
      case message_role::QuotedMessageDeleted:
        return row.quotedDeleted();
      case message_role::QuotedMessageAuthorName:
        return row.quotedAuthor().contact.name;
      case message_role::QuotedMessageAuthorColorHash:
        return row.quotedAuthor().colorHash;
      case message_role::AlbumImagesCount:
        return qlonglong(row.albumImagesCount());
      default:
        return {};
    }
  }

  QHash<int, QByteArray> roleNames() const override { return nativeRoleNames<kRoleCount>(); }

 private:
  QObject reactions_;
  std::vector<std::shared_ptr<Row>> rows_;
};

using BridgedMessageRow = MessageRow<std::string, std::shared_ptr<BridgedView>>;

// The message list's table over cells: a row's neighbours show in its
// roles, the rest are getters (paths into the quote), a joined list and an
// object.
class BridgedMessageListModel
    : public qml::Bridged<BridgedMessageListModel, qml::RoleListModel<BridgedMessageListModel>> {
 public:
  static const qml::BridgedType<BridgedMessageListModel>& bridgedType() {
    static const qml::BridgedType<BridgedMessageListModel> type{
        "BridgedMessageListModel", qml::QAbstractListModel::staticMetaObject(), {}, {}, {}};
    return type;
  }

  BridgedMessageListModel()
      : rows_(messageRows<std::string>(kRows, qml::makeBridged<BridgedView>())) {}

  [[nodiscard]] int rowCount(const qml::QModelIndex&) const override {
    return static_cast<int>(rows_.size());
  }
  using Cell = qml::Cell<BridgedMessageListModel, BridgedMessageRow>;
  [[gnu::noinline]] static qml::RoleTable<Cell> roles();
  // A cell carries the model and the row number, which lets a reader look at neighbouring rows. It
  // is made anew for each read and returned by value, so an optional takes the place that a null
  // row pointer has in the other table models.
  [[nodiscard]] std::optional<Cell> rowAt(int row) const { return qml::cellIn(*this, rows_, row); }
  // Serves the neighbour readers below, which rely on a null pointer for a row that does not
  // exist, as with the native itemAt().
  [[nodiscard]] const BridgedMessageRow* itemAt(int row) const { return qml::rowIn(rows_, row); }

 private:
  std::vector<std::shared_ptr<BridgedMessageRow>> rows_;
};

using MessageCell = BridgedMessageListModel::Cell;
// Row order is newest first, so older means a higher row number. The result is null on the last
// row, and callers have to test it.
const BridgedMessageRow* olderOf(const MessageCell& cell) {
  return cell.model->itemAt(cell.row + 1);
}
const BridgedMessageRow* newerOf(const MessageCell& cell) {
  return cell.model->itemAt(cell.row - 1);
}
void prevMsgTimestamp(const MessageCell& cell, qml::QVariant& result) {
  const BridgedMessageRow* row = olderOf(cell);
  // The fallback values of these readers have to equal those in NativeMessageListModel::data(),
  // since firstDifference() compares row 0, which has no newer neighbour, and the models must
  // agree on whatever row it samples.
  result.setIntVal(row != nullptr ? row->timestamp() : 0);
}
void prevMsgIndex(const MessageCell& cell, qml::QVariant& result) {
  result.setIntVal(cell.row + 1);
}
void prevMsgSenderId(const MessageCell& cell, qml::QVariant& result) {
  const BridgedMessageRow* row = olderOf(cell);
  result.setStringVal(row != nullptr ? row->senderId() : "");
}
void prevMsgContentType(const MessageCell& cell, qml::QVariant& result) {
  const BridgedMessageRow* row = olderOf(cell);
  // Kind is an enumeration, so it is widened by hand to the 64-bit integer the variant takes, in
  // line with the native model's qlonglong.
  result.setIntVal(static_cast<std::int64_t>(row != nullptr ? row->kind() : Kind::Unknown));
}
void nextMsgIndex(const MessageCell& cell, qml::QVariant& result) {
  result.setIntVal(cell.row - 1);
}
void nextMsgTimestamp(const MessageCell& cell, qml::QVariant& result) {
  const BridgedMessageRow* row = newerOf(cell);
  result.setIntVal(row != nullptr ? row->timestamp() : 0);
}

qml::RoleTable<MessageCell> BridgedMessageListModel::roles() {
  using R = BridgedMessageRow;
  using Author = R::Author;
  using Contact = R::Contact;
  // Six entries use the functions above because they depend on the row's position. The others go
  // through readItem, which reads from the row inside the cell. Links passes a function as its
  // last step, so the list is joined after the getter returns it, and the quoted author's name
  // follows two members beyond its getter.
  static constexpr auto kRoles = qml::makeRoles<MessageCell>({
      {message_role::Id, "id", qml::readItem<&R::id>},
      {message_role::PrevMsgTimestamp, "prevMsgTimestamp", prevMsgTimestamp},
      {message_role::PrevMsgIndex, "prevMsgIndex", prevMsgIndex},
      {message_role::PrevMsgSenderId, "prevMsgSenderId", prevMsgSenderId},
      {message_role::PrevMsgContentType, "prevMsgContentType", prevMsgContentType},
      {message_role::NextMsgIndex, "nextMsgIndex", nextMsgIndex},
      {message_role::NextMsgTimestamp, "nextMsgTimestamp", nextMsgTimestamp},
      {message_role::CommunityId, "communityId", qml::readItem<&R::communityId>},
      {message_role::ResponseToMessageWithId, "responseToMessageWithId",
       qml::readItem<&R::responseTo>},
      {message_role::SenderId, "senderId", qml::readItem<&R::senderId>},
      {message_role::SenderDisplayName, "senderDisplayName", qml::readItem<&R::senderDisplayName>},
      {message_role::SenderOptionalName, "senderOptionalName",
       qml::readItem<&R::senderOptionalName>},
      {message_role::SenderIcon, "senderIcon", qml::readItem<&R::senderIcon>},
      {message_role::SenderColorHash, "senderColorHash", qml::readItem<&R::senderColorHash>},
      {message_role::AmISender, "amISender", qml::readItem<&R::amISender>},
      {message_role::SenderIsAdded, "senderIsAdded", qml::readItem<&R::senderIsAdded>},
      {message_role::Seen, "seen", qml::readItem<&R::seen>},
      {message_role::OutgoingDuduve, "outgoingDuduve", qml::readItem<&R::outgoing>},
      {message_role::MessageText, "messageText", qml::readItem<&R::text>},
      {message_role::UnparsedText, "unparsedText", qml::readItem<&R::unparsed>},
      {message_role::MessageImage, "messageImage", qml::readItem<&R::image>},
      {message_role::MessageContainsMentions, "messageContainsMentions",
       qml::readItem<&R::containsMentions>},
      {message_role::Timestamp, "timestamp", qml::readItem<&R::timestamp>},
      {message_role::ContentType, "contentType", qml::readItem<&R::kind>},
      {message_role::MessageType, "messageType", qml::readItem<&R::messageType>},
      {message_role::Sticker, "sticker", qml::readItem<&R::sticker>},
      {message_role::StickerPack, "stickerPack", qml::readItem<&R::stickerPack>},
      {message_role::Pinned, "pinned", qml::readItem<&R::pinned>},
      {message_role::PinnedBy, "pinnedBy", qml::readItem<&R::pinnedBy>},
      {message_role::Reactions, "reactions", qml::readItem<&R::reactions>},
      {message_role::EditMode, "editMode", qml::readItem<&R::editMode>},
      {message_role::IsEdited, "isEdited", qml::readItem<&R::edited>},
      {message_role::Links, "links", qml::readItem<&R::links, &joined<std::string>>},
      {message_role::SenderTrustDuduve, "senderTrustDuduve", qml::readItem<&R::senderTrust>},
      {message_role::SenderEnsVerified, "senderEnsVerified", qml::readItem<&R::senderEnsVerified>},
      {message_role::ResendError, "resendError", qml::readItem<&R::resendError>},
      {message_role::Mentioned, "mentioned", qml::readItem<&R::mentioned>},
      {message_role::QuotedMessageFrom, "quotedMessageFrom", qml::readItem<&R::quotedFrom>},
      {message_role::QuotedMessageText, "quotedMessageText", qml::readItem<&R::quotedText>},
      {message_role::QuotedMessageContentType, "quotedMessageContentType",
       qml::readItem<&R::quotedKind>},
      {message_role::QuotedMessageDeleted, "quotedMessageDeleted",
       qml::readItem<&R::quotedDeleted>},
      {message_role::QuotedMessageAuthorName, "quotedMessageAuthorName",
       qml::readItem<&R::quotedAuthor, &Author::contact, &Contact::name>},
      {message_role::QuotedMessageAuthorColorHash, "quotedMessageAuthorColorHash",
       qml::readItem<&R::quotedAuthor, &Author::colorHash>},
      {message_role::AlbumImagesCount, "albumImagesCount", qml::readItem<&R::albumImagesCount>},
  });
  return kRoles;
}

// ---- side by side ---------------------------------------------------------------------

// The middle value (the mean of the middle two for an even count); 0 for none.
double medianOf(std::vector<double> values) {
  // The vector is taken by value because nth_element reorders it, which leaves the caller's list
  // as it was.
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  // After this, everything before `middle` is no larger than it, so for an even count the other
  // middle value is simply the largest of that front part. For 1.0, 1.4, 1.2, 1.1 the middle is
  // 1.2, the largest below it 1.1, and the result 1.15.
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
  // Space is set aside up front so that the list does not grow between measurements. The cap keeps
  // a very high iteration count from claiming a huge block; past it the vector grows as usual.
  ratios.reserve(
      static_cast<std::size_t>(std::min<benchmark::IterationCount>(state.max_iterations, 100000)));
  QElapsedTimer timer;
  // Takes the callable by reference, so it is not copied. One timer is restarted for each run,
  // which works because the two runs never overlap.
  const auto timed = [&timer](auto& run) {
    timer.start();
    run();
    return timer.nsecsElapsed();
  };
  bool nativeFirst = true;
  // The library's own time for these benchmarks covers both runs together, so the counters are the
  // figures to look at, not the reported time.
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
    // A native run too short for the clock gives 0 and no usable ratio, so that iteration is left
    // out of the median, though its times still count in the totals.
    if (n > 0) ratios.push_back(double(b) / double(n));
    nativeFirst = !nativeFirst;
  }
  // The ratio of the totals, so long iterations weigh more: 40 ms native against 50 ms bridged
  // gives 1.25. Without any native time it is 0, as is the median of an empty list.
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
    // The QML functions find the object under the name `target` in the root context. The context
    // does not take ownership, so the target has to outlive the reader; the callers here declare
    // it first.
    engine.rootContext()->setContextProperty(QStringLiteral("target"), target);
    QQmlComponent component(&engine);
    component.setData(kReaderQml, QUrl());
    root.reset(component.create());
    // Ends the program with the QML error, because read() uses the root object without checking
    // it.
    if (!root) qFatal("%s", qPrintable(component.errorString()));
  }
  void read(const char* function) {
    QVariant result;
    // Functions written in QML without types take and return QVariant, so the count and the result
    // have to be passed as that type for the call to be found. The call is direct, on the same
    // thread, so the result is there when it returns.
    QMetaObject::invokeMethod(root.get(), function, Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, kReadsPerCall));
    benchmark::DoNotOptimize(result);
  }
  // Declared before `root`, so the QML object is destroyed while its engine still exists.
  QQmlEngine engine;
  std::unique_ptr<QObject> root;
};

void runReads(benchmark::State& state, QObject* target, const char* function) {
  Reader reader(target);
  for (auto _ : state) reader.read(function);
  // Counts property reads, not calls, so the items-per-second figure can be set beside that of the
  // other reader.
  state.SetItemsProcessed(state.iterations() * kReadsPerCall);
}

void BM_PropertyReadFromQml_Native_Text(benchmark::State& state) {
  NativeView view;
  runReads(state, &view, "readName");
}
void BM_PropertyReadFromQml_Bridge_Text(benchmark::State& state) {
  auto view = qml::makeBridged<BridgedView>();
  // vptr() gives the Qt object behind the bridged view as an untyped pointer, hence the cast.
  // `view` stays in scope for the whole run to keep that object in existence.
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
  // Each side gets an engine and a compiled function of its own, so whatever the engine caches
  // about the target's type at the read is not disturbed by the other side.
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
  // These indexes may be kept across iterations because no model here changes its rows after
  // construction; an insert or a reset would make them stale.
  std::vector<QModelIndex> indexes;
  const int rows = model.rowCount();
  indexes.reserve(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) indexes.push_back(model.index(r, 0));
  return indexes;
}

void readAll(const QAbstractItemModel& model, const std::vector<QModelIndex>& indexes,
             int roleCount = kRoles) {
  for (const QModelIndex& index : indexes) {
    for (int role = kFirstRole; role < kFirstRole + roleCount; ++role) {
      // The variant is created and destroyed inside the loop, so the time includes releasing the
      // value as well as fetching it. DoNotOptimize keeps the compiler from dropping the unused
      // result.
      QVariant value = model.data(index, role);
      benchmark::DoNotOptimize(value);
    }
  }
}

// index() + data() for every cell, the way a view fills a new delegate.
void indexAndReadAll(const QAbstractItemModel& model, int roleCount = kRoles) {
  const int rows = model.rowCount();
  for (int r = 0; r < rows; ++r) {
    // Differs from readAll() in this line alone: one index() call per row, shared by all its
    // roles. The gap between the two timings is therefore the cost of making indexes.
    const QModelIndex index = model.index(r, 0);
    for (int role = kFirstRole; role < kFirstRole + roleCount; ++role) {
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
  // 10,000 rows by 20 roles is 200,000 reads per iteration. The product is fixed, so this function
  // suits the models of that size and not the chat or message lists.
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

// The first row where the two models answer a role differently (in type, or
// in value for all but objects), as a message; empty when they agree. Models
// that answer differently are not compared.
std::string firstDifference(const QAbstractItemModel& native, const QAbstractItemModel& bridged,
                            int roleCount) {
  const int rows = native.rowCount();
  // Checked first, since the loop below runs over the native rows and would otherwise ask the
  // bridged model for rows it may not have.
  if (bridged.rowCount() != rows) return "the row count";
  // Looks at rows 0 to 100 one by one and then at every 997th: 1097, 2094 and so on up to 9073.
  // For 10,000 rows that is 110 rows, enough to meet the varied data at low cost. The odd step
  // also switches between even and odd rows, on which the flags depend. The 1,000-row chat list
  // ends within the first part.
  for (int row = 0; row < rows; row = row < 100 ? row + 1 : row + 997) {
    for (int role = kFirstRole; role < kFirstRole + roleCount; ++role) {
      const QVariant mine = native.data(native.index(row, 0), role);
      const QVariant theirs = bridged.data(bridged.index(row, 0), role);
      // The plain models answer their numbers as int, the bridge as 64 bits.
      const auto kind = [](const QVariant& v) {
        // Int is counted as LongLong for the type check alone; the value check below still uses
        // the original variants, which QVariant compares as numbers. Any other difference in type
        // counts as a difference.
        return v.userType() == QMetaType::Int ? int{QMetaType::LongLong} : v.userType();
      };
      if (kind(mine) != kind(theirs) ||
          (mine.userType() != QMetaType::QObjectStar && mine != theirs)) {
        return "row " + std::to_string(row) + ", role " + std::to_string(role - kFirstRole) +
               ": native " + mine.toString().toStdString() + " (" + mine.typeName() +
               "), bridged " + theirs.toString().toStdString() + " (" +
               (theirs.isValid() ? theirs.typeName() : "none") + ")";
      }
    }
  }
  return {};
}

// The native and the bridged model read in turn (see sideBySide).
template <class Bridged, class Native = NativeModel>
void runOverNative(benchmark::State& state, bool withIndex) {
  Native native;
  auto bridged = qml::makeBridged<Bridged>();
  const auto& model = *reinterpret_cast<QAbstractItemModel*>(bridged->vptr());
  // Runs before the clock starts. Models that disagree would be doing different work, so their
  // ratio would mean nothing, and the benchmark ends with the place of the first disagreement.
  if (const std::string difference = firstDifference(native, model, Native::kRoleCount);
      !difference.empty()) {
    state.SkipWithError(("the models answer differently at " + difference).c_str());
    return;
  }
  // Made for both models ahead of the timing, even when `withIndex` is set and they go unused. An
  // index belongs to the model that made it, so the two lists cannot be shared.
  const std::vector<QModelIndex> nativeIndexes = indexesOf(native);
  const std::vector<QModelIndex> bridgedIndexes = indexesOf(model);
  const auto reads = [withIndex](const QAbstractItemModel& m,
                                 const std::vector<QModelIndex>& indexes) {
    // Decided once per pass over the model, not per cell, so the test adds nothing noticeable to
    // hundreds of thousands of reads.
    if (withIndex) {
      indexAndReadAll(m, Native::kRoleCount);
    } else {
      readAll(m, indexes, Native::kRoleCount);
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

// Shaped like the app's two busiest lists, each against a native model of
// the same rows written as a Qt developer would: a switch over the roles.
void BM_ModelDataOverNative_ChatList(benchmark::State& state) {
  // The row type is a template parameter of both models' rows, so the two lists share one
  // definition of the row and differ in string type and object type.
  runOverNative<BridgedChatListModel, NativeChatListModel>(state, false);
}
void BM_ModelIndexAndDataOverNative_ChatList(benchmark::State& state) {
  runOverNative<BridgedChatListModel, NativeChatListModel>(state, true);
}
void BM_ModelDataOverNative_MessageCells(benchmark::State& state) {
  runOverNative<BridgedMessageListModel, NativeMessageListModel>(state, false);
}
void BM_ModelIndexAndDataOverNative_MessageCells(benchmark::State& state) {
  runOverNative<BridgedMessageListModel, NativeMessageListModel>(state, true);
}

// ---- data as QML delegates read it -------------------------------------------------------

// One delegate per row, each binding all twenty roles: what a view does
// when it shows (or re-creates after a reset) the rows.
QByteArray delegatesQml() {
  QByteArray qml =
      "import QtQml 2.15\nimport QtQml.Models 2.15\n"
      "Instantiator { model: target\n delegate: QtObject {\n";
  for (int r = 0; r < kRoles; ++r) {
    // For r = 3 this adds `property var r3: model.role3`. As properties of the delegate they are
    // evaluated when it is created, so making one delegate reads all twenty roles.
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
    // Set before the component creates anything, because the Instantiator's `model: target`
    // binding looks the name up during creation. The model is not owned here and has to outlive
    // this object.
    engine.rootContext()->setContextProperty(QStringLiteral("target"), model);
    component.setData(delegatesQml(), QUrl());
  }
  void make(benchmark::State& state) {
    // Builds the Instantiator together with its delegates, so this call carries the reads being
    // measured.
    std::unique_ptr<QObject> instantiator(component.create());
    // A component that failed to compile gives a null object, and a model the engine could not use
    // gives the wrong count. The check against kRows ties this struct to the 10,000-row models.
    if (!instantiator || instantiator->property("count").toInt() != kRows) {
      state.SkipWithError("delegates were not created");
      return;
    }
    instantiator.reset();
    // No event loop runs between iterations, so objects handed to deleteLater() would pile up.
    // Sending the deferred deletes now frees them within the same measurement; in a side-by-side
    // run they would otherwise be charged to the other model.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QQmlEngine engine;
  // Tied to the engine by its initialiser, so it has to stay declared after it: the engine is then
  // constructed first and destroyed last.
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
  // The delegates are declared after both models, so the engines that refer to the models are gone
  // before the models are destroyed. The components are compiled here, outside the timed part.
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
// The side-by-side benchmarks ask for a set number of iterations, which fixes how many ratios the
// median is taken from; the plain ones leave the number to the library.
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
BENCHMARK(BM_ModelDataOverNative_ChatList)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelIndexAndDataOverNative_ChatList)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelDataOverNative_MessageCells)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelIndexAndDataOverNative_MessageCells)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(100));
BENCHMARK(BM_ModelDataFromQmlDelegates_Native)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelDataFromQmlDelegates_Bridge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelDataFromQmlDelegates_BridgeTable)->Unit(benchmark::kMillisecond);
// Far fewer iterations than for the C++ reads, since one iteration creates and frees 10,000
// delegates for each of the two models.
BENCHMARK(BM_ModelDataFromQmlDelegatesOverNative)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(10));
BENCHMARK(BM_ModelDataFromQmlDelegatesOverNative_BridgeTable)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(velkor::bench::iterations(10));

}  // namespace

int main(int argc, char** argv) { return velkor::bench::runOffscreenBenchmarks(argc, argv); }

#include "qml_bridge_bench.moc"
