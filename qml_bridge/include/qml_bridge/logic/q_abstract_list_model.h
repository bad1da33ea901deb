#pragma once

#include "qml_bridge/logic/q_abstract_item_model.h"

namespace velkor::qml {

// The base of every list model: one column at the root, nothing below a row.
// A model overrides at least rowCount, data and roleNames.
class QAbstractListModel : public QAbstractItemModel {
 public:
  [[nodiscard]] static const QMetaObject& staticMetaObject();
  [[nodiscard]] const QMetaObject& metaObject() const override;
  // Creates the Qt list model from metaObject() with this object behind it.
  void setup() override;

  [[nodiscard]] int columnCount(const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  [[nodiscard]] QModelIndex parent(const QModelIndex& child) const override;
};

}  // namespace velkor::qml
