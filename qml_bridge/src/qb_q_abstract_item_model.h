#pragma once

#include <QAbstractItemModel>

#include "qb_q_abstract_generic_model.h"

namespace QB {

// The bridged tree model (offered on the flat interface; the application
// creates none).
class QbQAbstractItemModel : public QbQAbstractGenericModel<QAbstractItemModel> {
 public:
  using QbQAbstractGenericModel::QbQAbstractGenericModel;

  [[nodiscard]] bool defaultHasChildren(const QModelIndex& parent) const override;
};

}  // namespace QB
