#include "qml_bridge/logic/q_abstract_list_model.h"

namespace velkor::qml {

const QMetaObject& QAbstractListModel::staticMetaObject() {
  static const QMetaObject base = newQAbstractListModelMetaObject();
  return base;
}

const QMetaObject& QAbstractListModel::metaObject() const { return staticMetaObject(); }

void QAbstractListModel::setup() {
  if (!isNil()) return;
  adoptQtObject(qb_qabstractlistmodel_create(static_cast<QObject*>(this), metaObject().vptr(),
                                             &qobjectCallback, &callbacks()));
}

int QAbstractListModel::columnCount(const QModelIndex& parent) const {
  return qb_qabstractlistmodel_columnCount(vptr(), parent.vptr());
}

// Qt's list answer, asked of this object directly: a view asks index() once
// per row it shows, and going through the Qt list model would cross the
// bridge twice more for rowCount and columnCount.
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
