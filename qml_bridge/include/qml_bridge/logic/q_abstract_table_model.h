#pragma once

#include "qml_bridge/logic/q_abstract_item_model.h"

namespace velkor::qml {

// The table form: its meta-object and the table defaults for index and
// parent. Nothing creates a table model; the Qt side exists on the flat
// interface (qb_qabstracttablemodel_create).
class QAbstractTableModel : public QAbstractItemModel {
 public:
  [[nodiscard]] static const QMetaObject& staticMetaObject();
  [[nodiscard]] const QMetaObject& metaObject() const override;

  [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
};

}  // namespace velkor::qml
