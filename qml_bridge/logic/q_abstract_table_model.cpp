/*
 * Answers index and parent for table models by asking Qt's table implementation through the
 * bridge, then adopts the returned handles. Both need the Qt object behind vptr() to exist.
 */
#include "qml_bridge/logic/q_abstract_table_model.h"

namespace velkor::qml {

const QMetaObject& QAbstractTableModel::staticMetaObject() {
  // Built once, on the first call, and shared by the table models that do not declare their own.
  static const QMetaObject base = newQAbstractTableModelMetaObject();
  return base;
}

const QMetaObject& QAbstractTableModel::metaObject() const { return staticMetaObject(); }

QModelIndex QAbstractTableModel::index(int row, int column, const QModelIndex& parent) const {
  return QModelIndex::adopt(qb_qabstracttablemodel_index(vptr(), row, column, parent.vptr()));
}

QModelIndex QAbstractTableModel::parent(const QModelIndex& child) const {
  return QModelIndex::adopt(qb_qabstracttablemodel_parent(vptr(), child.vptr()));
}

}  // namespace velkor::qml
