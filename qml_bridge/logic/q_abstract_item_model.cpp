/*
 * Connects Qt's item-model questions to the virtual methods of a logic model, and the model's
 * change notices back to Qt. A question arrives at a static callback with the logic model as an
 * untyped pointer; entry() restores the type and runs the method under guardedCall, so an
 * exception becomes a log record and a default answer. In the other direction the begin, end and
 * dataChanged methods forward to the Qt object behind vptr(). That object has to exist first, and
 * each begin call is paired with its end call around the actual change of the data.
 */
#include "qml_bridge/logic/q_abstract_item_model.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "call_guard.h"

namespace velkor::qml {
namespace {

// The pointer was turned into void* from a QObject*, as QAbstractListModel::setup does, so it must
// go back through QObject* first. Casting void* straight to the model type would give a wrong
// address if the base does not sit at offset zero.
QAbstractItemModel* modelOf(void* logicModel) {
  return static_cast<QAbstractItemModel*>(static_cast<QObject*>(logicModel));
}

// Every entry point: the Qt side passes the logic model it was created with
// and never calls a detached model, so `model` is live for the call.
template <class Body, class OnFailure>
void entry(void* logicModel, std::string_view operation, Body&& body, OnFailure&& onFailure) {
  // Without a model there is no topic to log under, so Qt just gets the default answer.
  if (logicModel == nullptr) {
    onFailure();
    return;
  }
  QAbstractItemModel* model = modelOf(logicModel);
  // `body` may have written part of its result before it threw; `onFailure` then overwrites it, so
  // Qt does not see a half-made answer.
  detail::guardedCall([model] { return model->logTopic(); }, operation, [&] { body(*model); },
                      onFailure);
}

// A rowCount that throws reads as 0 rows, so a view shows an empty model instead of the exception
// crossing Qt's frames.
void rowCountCallback(void* m, const QbModelIndex* parent, std::int32_t* result) {
  entry(
      m, "rowCount",
      [&](QAbstractItemModel& model) { *result = model.rowCount(QModelIndex::borrow(parent)); },
      [&] { *result = 0; });
}

void columnCountCallback(void* m, const QbModelIndex* parent, std::int32_t* result) {
  entry(
      m, "columnCount",
      [&](QAbstractItemModel& model) { *result = model.columnCount(QModelIndex::borrow(parent)); },
      [&] { *result = 0; });
}

void dataCallback(void* m, const QbModelIndex* index, QbModelIndexPosition position,
                  std::int32_t role, QbVariant* result) {
  entry(
      m, "data",
      [&](QAbstractItemModel& model) {
        // The view wraps Qt's own result variant, so what the model writes into it is the answer
        // and nothing needs copying back.
        QVariant view = QVariant::borrow(result);
        model.data(QModelIndex::borrow(index, position), role, view);
      },
      [&] { qb_qvariant_clear(result); });
}

void setDataCallback(void* m, const QbModelIndex* index, QbModelIndexPosition position,
                     const QbVariant* value, std::int32_t role, bool* result) {
  entry(
      m, "setData",
      [&](QAbstractItemModel& model) {
        // The const_cast only satisfies borrow's signature. The view is const, and setData takes
        // it by const reference, so Qt's value is not written through it.
        const QVariant view = QVariant::borrow(const_cast<QbVariant*>(value));
        *result = model.setData(QModelIndex::borrow(index, position), view, role);
      },
      [&] { *result = false; });
}

// There is no default to restore here: if an insert throws halfway, the roles inserted before it
// stay in Qt's table.
void roleNamesCallback(void* m, QbRoleNames* result) {
  entry(
      m, "roleNames",
      [&](QAbstractItemModel& model) {
        // The map returned by value stays alive for the whole loop, so the names behind c_str()
        // are valid during each insert.
        for (const auto& [role, name] : model.roleNames()) {
          qb_qhash_int_qbytearray_insert(result, role, name.c_str());
        }
      },
      [] {});
}

void flagsCallback(void* m, const QbModelIndex* index, QbModelIndexPosition position,
                   std::int32_t* result) {
  entry(
      m, "flags",
      [&](QAbstractItemModel& model) {
        *result = model.flags(QModelIndex::borrow(index, position));
      },
      [&] { *result = 0; });
}

void headerDataCallback(void* m, std::int32_t section, std::int32_t orientation, std::int32_t role,
                        QbVariant* result) {
  entry(
      m, "headerData",
      [&](QAbstractItemModel& model) {
        QVariant view = QVariant::borrow(result);
        model.headerData(section, orientation, role, view);
      },
      [&] { qb_qvariant_clear(result); });
}

void indexCallback(void* m, std::int32_t row, std::int32_t column, const QbModelIndex* parent,
                   QbModelIndex* result) {
  entry(
      m, "index",
      [&](QAbstractItemModel& model) {
        // The answer is a local that ends with this lambda, so its index is assigned into the
        // result Qt provided rather than handed out by pointer.
        const QModelIndex answer = model.index(row, column, QModelIndex::borrow(parent));
        qb_qmodelindex_assign(result, answer.vptr());
      },
      [&] { qb_qmodelindex_assign(result, nullptr); });
}

void parentCallback(void* m, const QbModelIndex* child, QbModelIndex* result) {
  entry(
      m, "parent",
      [&](QAbstractItemModel& model) {
        const QModelIndex answer = model.parent(QModelIndex::borrow(child));
        qb_qmodelindex_assign(result, answer.vptr());
      },
      [&] { qb_qmodelindex_assign(result, nullptr); });
}

void hasChildrenCallback(void* m, const QbModelIndex* parent, bool* result) {
  entry(
      m, "hasChildren",
      [&](QAbstractItemModel& model) { *result = model.hasChildren(QModelIndex::borrow(parent)); },
      [&] { *result = false; });
}

void canFetchMoreCallback(void* m, const QbModelIndex* parent, bool* result) {
  entry(
      m, "canFetchMore",
      [&](QAbstractItemModel& model) { *result = model.canFetchMore(QModelIndex::borrow(parent)); },
      [&] { *result = false; });
}

void fetchMoreCallback(void* m, const QbModelIndex* parent) {
  entry(
      m, "fetchMore",
      [&](QAbstractItemModel& model) { model.fetchMore(QModelIndex::borrow(parent)); }, [] {});
}

}  // namespace

namespace detail {

// Call it only from inside a catch handler: it rethrows the current exception to read its text,
// and a rethrow with none in flight terminates the process. It serves callbacks that do their own
// catching instead of going through entry().
void reportFailedModelEntry(const QAbstractItemModel& model, std::string_view operation) noexcept {
  const auto topicOf = [&model] { return model.logTopic(); };
  reportHandledFailure(topicOf, operation);
}

}  // namespace detail

const QbQAbstractItemModelCallbacks& QAbstractItemModel::callbacks() {
  // The entries are matched by position. rowCount and columnCount share one signature, as do
  // hasChildren and canFetchMore, so swapping either pair would still compile and give Qt wrong
  // answers. The table is shared and const; QAbstractListModel::setup edits a copy of it.
  static const QbQAbstractItemModelCallbacks table{
      &rowCountCallback,  &columnCountCallback, &dataCallback,         &setDataCallback,
      &roleNamesCallback, &flagsCallback,       &headerDataCallback,   &indexCallback,
      &parentCallback,    &hasChildrenCallback, &canFetchMoreCallback, &fetchMoreCallback};
  return table;
}

const QMetaObject& QAbstractItemModel::staticMetaObject() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static const QMetaObject base = newQAbstractItemModelMetaObject();
  return base;
}

const QMetaObject& QAbstractItemModel::metaObject() const { return staticMetaObject(); }

// Throws instead of leaving a model without a Qt object, which the forwarding methods below need.
// QAbstractListModel has its own setup that creates one.
void QAbstractItemModel::setup() {
  throw std::logic_error("an item model is set up through its list base");
}

// Defaults for a model that overrides nothing: no rows, one column, no roles, and items that can
// be neither selected nor edited. data and headerData leave the variant as it came.
int QAbstractItemModel::rowCount(const QModelIndex&) const { return 0; }
int QAbstractItemModel::columnCount(const QModelIndex&) const { return 1; }
void QAbstractItemModel::data(const QModelIndex&, int, QVariant&) const {}
bool QAbstractItemModel::setData(const QModelIndex&, const QVariant&, int) { return false; }
RoleNames QAbstractItemModel::roleNames() const { return {}; }
int QAbstractItemModel::flags(const QModelIndex&) const { return ItemFlag::NoItemFlags; }
void QAbstractItemModel::headerData(int, int, int, QVariant&) const {}

// This and the two methods below pass the question to the Qt object, so a model that does not
// override them gets the bridge's answer.
bool QAbstractItemModel::hasChildren(const QModelIndex& parent) const {
  return qb_qabstractitemmodel_hasChildren(vptr(), parent.vptr());
}
bool QAbstractItemModel::canFetchMore(const QModelIndex& parent) const {
  return qb_qabstractitemmodel_canFetchMore(vptr(), parent.vptr());
}
void QAbstractItemModel::fetchMore(const QModelIndex& parent) {
  qb_qabstractitemmodel_fetchMore(vptr(), parent.vptr());
}

// `first` and `last` are both included, and count as the rows will stand after the insert:
// appending 3 rows to a model of 5 takes first 5 and last 7. Call it before changing the data, and
// endInsertRows after.
void QAbstractItemModel::beginInsertRows(const QModelIndex& parent, int first, int last) {
  qb_qabstractitemmodel_beginInsertRows(vptr(), parent.vptr(), first, last);
}
void QAbstractItemModel::endInsertRows() { qb_qabstractitemmodel_endInsertRows(vptr()); }
// Here the range names rows that still exist: removing the last 2 of 5 rows takes first 3 and last
// 4.
void QAbstractItemModel::beginRemoveRows(const QModelIndex& parent, int first, int last) {
  qb_qabstractitemmodel_beginRemoveRows(vptr(), parent.vptr(), first, last);
}
void QAbstractItemModel::endRemoveRows() { qb_qabstractitemmodel_endRemoveRows(vptr()); }
// False means Qt refused the move, for instance into its own range; then neither move the data nor
// call endMoveRows. `destinationRow` counts in the order before the move: within one parent,
// moving row 0 down by one place takes 2, since 1 would leave it where it is.
bool QAbstractItemModel::beginMoveRows(const QModelIndex& sourceParent, int sourceFirst,
                                       int sourceLast, const QModelIndex& destinationParent,
                                       int destinationRow) {
  return qb_qabstractitemmodel_beginMoveRows(vptr(), sourceParent.vptr(), sourceFirst, sourceLast,
                                             destinationParent.vptr(), destinationRow);
}
void QAbstractItemModel::endMoveRows() { qb_qabstractitemmodel_endMoveRows(vptr()); }
// Indexes and persistent indexes held by views become invalid through a reset, so the narrower
// notices above are kinder to scroll position and selection.
void QAbstractItemModel::beginResetModel() { qb_qabstractitemmodel_beginResetModel(vptr()); }
void QAbstractItemModel::endResetModel() { qb_qabstractitemmodel_endResetModel(vptr()); }

void QAbstractItemModel::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                     std::span<const int> roles) {
  // Guards the cast to the 32-bit count below. An empty list goes over as null with count 0, which
  // in Qt's terms means that all roles may have changed.
  if (roles.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::out_of_range("too many roles");
  }
  qb_qabstractitemmodel_dataChanged(vptr(), topLeft.vptr(), bottomRight.vptr(),
                                    roles.empty() ? nullptr : roles.data(),
                                    static_cast<std::int32_t>(roles.size()));
}

// `pointer` is stored in the index as it is and not owned by it, so what it points to must outlive
// the index's use.
QModelIndex QAbstractItemModel::createIndex(int row, int column, void* pointer) const {
  return QModelIndex::adopt(qb_qabstractitemmodel_createIndex(vptr(), row, column, pointer));
}

}  // namespace velkor::qml
