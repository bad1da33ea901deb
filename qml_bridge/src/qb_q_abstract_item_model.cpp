#include "qb_q_abstract_item_model.h"

namespace QB {

bool QbQAbstractItemModel::defaultHasChildren(const QModelIndex& parent) const {
  return QAbstractItemModel::hasChildren(parent);
}

}  // namespace QB
