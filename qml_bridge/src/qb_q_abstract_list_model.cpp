#include "qb_q_abstract_list_model.h"

namespace QB {

bool QbQAbstractListModel::defaultHasChildren(const QModelIndex& parent) const {
  return parent.isValid() ? false : rowCount(QModelIndex()) > 0;
}

QModelIndex QbQAbstractListModel::defaultIndex(int row, int column,
                                               const QModelIndex& parent) const {
  return QAbstractListModel::index(row, column, parent);
}

QModelIndex QbQAbstractListModel::defaultParent(const QModelIndex&) const { return {}; }

int QbQAbstractListModel::defaultColumnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 1;
}

}  // namespace QB
