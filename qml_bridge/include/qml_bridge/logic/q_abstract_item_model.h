#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "qml_bridge/logic/q_model_index.h"
#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/q_variant.h"
#include "qml_bridge/qb.h"

namespace velkor::qml {

// Role id to the name QML delegates use.
using RoleNames = std::unordered_map<int, std::string>;

// Qt's item flags and orientations as the model operations use them.
namespace ItemFlag {
inline constexpr int NoItemFlags = 0;
inline constexpr int ItemIsSelectable = 1;
inline constexpr int ItemIsEditable = 2;
inline constexpr int ItemIsEnabled = 32;
inline constexpr int ItemNeverHasChildren = 128;
}  // namespace ItemFlag
inline constexpr int Horizontal = 1;
inline constexpr int Vertical = 2;

// Qt's first role for a model's own use; a model's roles start at
// kUserRole + 1.
inline constexpr int kUserRole = 256;

// The logic side of a bridged item model: Qt asks the twelve virtual
// operations below through the bridge. A model that does not override one
// gets the answer in its comment: no flags, no roles, no header, and every
// edit refused. Where a list model's type keeps the list's own columnCount,
// index and parent, Qt gives those same answers itself. Also a bridged
// object: its type's meta-object gives QML the model's own properties, slots
// and signals.
//
// Results: data() and headerData() write into `result`, a view onto the
// bridge's result variant (leave it untouched for "no value"; prefer the
// setters, which do not allocate a variant). Indexes passed in are views
// valid for the call; copy one to keep it. The cell index of data(),
// setData() and flags() answers row(), column() and isValid() without a call
// into Qt.
//
// Not created by itself: derive from QAbstractListModel.
class QAbstractItemModel : public QObject {
 public:
  [[nodiscard]] static const QMetaObject& staticMetaObject();
  [[nodiscard]] const QMetaObject& metaObject() const override;
  // An item model has no Qt side of its own: throws std::logic_error. The
  // list base creates its Qt list model.
  void setup() override;

  [[nodiscard]] virtual int rowCount(const QModelIndex& parent) const;              // 0
  [[nodiscard]] virtual int columnCount(const QModelIndex& parent) const;           // 1
  virtual void data(const QModelIndex& index, int role, QVariant& result) const;    // nothing
  virtual bool setData(const QModelIndex& index, const QVariant& value, int role);  // false
  [[nodiscard]] virtual RoleNames roleNames() const;                                // empty
  [[nodiscard]] virtual int flags(const QModelIndex& index) const;                  // NoItemFlags
  virtual void headerData(int section, int orientation, int role, QVariant& result) const;
  [[nodiscard]] virtual QModelIndex index(int row, int column, const QModelIndex& parent) const = 0;
  [[nodiscard]] virtual QModelIndex parent(const QModelIndex& child) const = 0;
  [[nodiscard]] virtual bool hasChildren(const QModelIndex& parent) const;   // Qt's class default
  [[nodiscard]] virtual bool canFetchMore(const QModelIndex& parent) const;  // false
  virtual void fetchMore(const QModelIndex& parent);                         // nothing

  // Change notifications; bracket every change of the model's storage.
  void beginInsertRows(const QModelIndex& parent, int first, int last);
  void endInsertRows();
  void beginRemoveRows(const QModelIndex& parent, int first, int last);
  void endRemoveRows();
  // Answers whether Qt accepted the move; end only an accepted one.
  bool beginMoveRows(const QModelIndex& sourceParent, int sourceFirst, int sourceLast,
                     const QModelIndex& destinationParent, int destinationRow);
  void endMoveRows();
  void beginResetModel();
  void endResetModel();
  // An empty role list announces a change of every role.
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   std::span<const int> roles = {});
  [[nodiscard]] QModelIndex createIndex(int row, int column, void* pointer = nullptr) const;

  // The twelve entry points Qt reaches this layer through, in table order.
  [[nodiscard]] static const QbQAbstractItemModelCallbacks& callbacks();
};

namespace detail {

// Logs the exception being handled in model entry `operation`, as every
// entry from Qt does; never throws.
void reportFailedModelEntry(const QAbstractItemModel& model, std::string_view operation) noexcept;

// The data entry for models of type T: the same as the table's, but it
// reaches T's data() through T (Qt asks it once per cell a view shows).
template <class T>
void typedDataCallback(void* logicModel, const QbModelIndex* index, QbModelIndexPosition position,
                       std::int32_t role, QbVariant* result) noexcept {
  const T& model = static_cast<const T&>(*static_cast<QObject*>(logicModel));
  try {
    QVariant view = QVariant::borrow(result);
    model.data(QModelIndex::borrow(index, position), role, view);
  } catch (...) {
    reportFailedModelEntry(model, "data");
    qb_qvariant_clear(result);
  }
}

// The same for a model known to be a T itself: T's data() is called without
// the virtual call and, where its body is in sight, compiled into this entry,
// so the cell's index and result views stay in registers. Optimised at link
// time, the compiler inlines across files by itself (and GCC 12 fails on
// flatten there).
#ifdef VELKOR_LTO
#define VELKOR_MODEL_ENTRY_FLATTEN
#else
#define VELKOR_MODEL_ENTRY_FLATTEN [[gnu::flatten]]
#endif
template <class T>
VELKOR_MODEL_ENTRY_FLATTEN void exactDataCallback(void* logicModel, const QbModelIndex* index,
                                                  QbModelIndexPosition position, std::int32_t role,
                                                  QbVariant* result) noexcept {
  const T& model = static_cast<const T&>(*static_cast<QObject*>(logicModel));
  try {
    QVariant view = QVariant::borrow(result);
    model.T::data(QModelIndex::borrow(index, position), role, view);
  } catch (...) {
    reportFailedModelEntry(model, "data");
    qb_qvariant_clear(result);
  }
}

}  // namespace detail

}  // namespace velkor::qml
