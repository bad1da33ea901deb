#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QModelIndex>
#include <QVariant>
#include <QVector>

#include "qb_iq_object_impl.h"

namespace QB {

// The model interface of every bridged model: the Qt base's own answers
// ("defaults") the logic may ask for, and public doors to the protected
// change notifications.
class QbIQAbstractItemModelImpl : public QbIQObjectImpl {
 public:
  virtual bool defaultSetData(const QModelIndex& index, const QVariant& value, int role) = 0;
  [[nodiscard]] virtual Qt::ItemFlags defaultFlags(const QModelIndex& index) const = 0;
  [[nodiscard]] virtual QVariant defaultHeaderData(int section, Qt::Orientation orientation,
                                                   int role) const = 0;
  [[nodiscard]] virtual QHash<int, QByteArray> defaultRoleNames() const = 0;
  virtual void publicBeginInsertRows(const QModelIndex& parent, int first, int last) = 0;
  virtual void publicEndInsertRows() = 0;
  virtual void publicBeginRemoveRows(const QModelIndex& parent, int first, int last) = 0;
  virtual void publicEndRemoveRows() = 0;
  virtual bool publicBeginMoveRows(const QModelIndex& sourceParent, int sourceFirst, int sourceLast,
                                   const QModelIndex& destinationParent, int destinationRow) = 0;
  virtual void publicEndMoveRows() = 0;
  virtual void publicBeginInsertColumns(const QModelIndex& parent, int first, int last) = 0;
  virtual void publicEndInsertColumns() = 0;
  virtual void publicBeginRemoveColumns(const QModelIndex& parent, int first, int last) = 0;
  virtual void publicEndRemoveColumns() = 0;
  virtual void publicBeginResetModel() = 0;
  virtual void publicEndResetModel() = 0;
  virtual void publicDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QVector<int>& roles) = 0;
  [[nodiscard]] virtual QModelIndex publicCreateIndex(int row, int column, void* pointer) const = 0;
  [[nodiscard]] virtual bool defaultHasChildren(const QModelIndex& parent) const = 0;
  [[nodiscard]] virtual bool defaultCanFetchMore(const QModelIndex& parent) const = 0;
  virtual void defaultFetchMore(const QModelIndex& parent) = 0;
  [[nodiscard]] virtual bool hasIndex(int row, int column, const QModelIndex& parent) const = 0;
};

}  // namespace QB
