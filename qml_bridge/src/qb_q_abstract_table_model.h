#pragma once

#include <QAbstractTableModel>

#include "qb_q_abstract_generic_model.h"

namespace QB {

// The bridged table model (offered on the flat interface; the application
// creates none).
class QbQAbstractTableModel : public QbQAbstractGenericModel<QAbstractTableModel> {
 public:
  using QbQAbstractGenericModel::QbQAbstractGenericModel;

  [[nodiscard]] bool defaultHasChildren(const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex defaultIndex(int row, int column, const QModelIndex& parent) const;
  [[nodiscard]] QModelIndex defaultParent(const QModelIndex& child) const;
};

}  // namespace QB
