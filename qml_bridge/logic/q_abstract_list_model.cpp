#include "qml_bridge/logic/q_abstract_list_model.h"

namespace velkor::qml {

const QMetaObject& QAbstractListModel::staticMetaObject() {
  static const QMetaObject base = newQAbstractListModelMetaObject();
  return base;
}

const QMetaObject& QAbstractListModel::metaObject() const { return staticMetaObject(); }

void QAbstractListModel::setup() {
  if (!isNil()) return;
  // The Qt side copies the table.
  QbQAbstractItemModelCallbacks table = callbacks();
  if (kept_.columnCount) table.columnCount = nullptr;
  if (kept_.index) table.index = nullptr;
  if (kept_.parent) table.parent = nullptr;
  if (kept_.data != nullptr) table.data = kept_.data;
  adoptQtObject(qb_qabstractlistmodel_create(static_cast<QObject*>(this), metaObject().vptr(),
                                             &qobjectCallback, &table));
}

int QAbstractListModel::columnCount(const QModelIndex& parent) const {
  return qb_qabstractlistmodel_columnCount(vptr(), parent.vptr());
}

// Qt's list answer, for the logic's own callers and for models set up
// without keepListAnswersOf (the Qt side asks them every question).
QModelIndex QAbstractListModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent)) {
    return {};
  }
  return createIndex(row, column, nullptr);
}

QModelIndex QAbstractListModel::parent(const QModelIndex& child) const {
  return QModelIndex::adopt(qb_qabstractlistmodel_parent(vptr(), child.vptr()));
}

}  // namespace velkor::qml
