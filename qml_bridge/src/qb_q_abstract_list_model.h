#pragma once

#include <QAbstractListModel>

#include "qb_q_abstract_generic_model.h"

namespace QB {

// The bridged list model: one column at the root, no children below a row.
class QbQAbstractListModel : public QbQAbstractGenericModel<QAbstractListModel> {
 public:
  using QbQAbstractGenericModel::QbQAbstractGenericModel;

  [[nodiscard]] bool defaultHasChildren(const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex defaultIndex(int row, int column, const QModelIndex& parent) const;
  [[nodiscard]] QModelIndex defaultParent(const QModelIndex& child) const;
  [[nodiscard]] int defaultColumnCount(const QModelIndex& parent) const;
};

}  // namespace QB
