#include "qb_q_abstract_table_model.h"

namespace QB {

bool QbQAbstractTableModel::defaultHasChildren(const QModelIndex& parent) const {
  if (parent.isValid() && parent.model() != this) return false;
  return rowCount(parent) > 0 && columnCount(parent) > 0;
}

QModelIndex QbQAbstractTableModel::defaultIndex(int row, int column,
                                                const QModelIndex& parent) const {
  return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex QbQAbstractTableModel::defaultParent(const QModelIndex&) const { return {}; }

}  // namespace QB
