#include "qb_q_abstract_item_model_wrapper.h"

#include "qb_iq_abstract_item_model_impl.h"

namespace QB {

void QbQAbstractItemModelWrapperBase::adopt(const QmlRegisterType& record, int typeId) {
  beginResetModel();
  wrapped_.create(this, metaObject(), record, typeId,
                  QAbstractItemModel::staticMetaObject.methodCount());
  if (auto* model = qobject_cast<QAbstractItemModel*>(wrapped_.object())) {
    impl_ = dynamic_cast<QbIQAbstractItemModelImpl*>(model);
    relayChanges(model);
  }
  endResetModel();
}

int QbQAbstractItemModelWrapperBase::qt_metacall(QMetaObject::Call call, int index,
                                                 void** arguments) {
  // The item model's own members (rowsInserted, ...) stay the wrapper's.
  if (QAbstractItemModel::qt_metacall(call, index, arguments) < 0) return -1;
  return wrapped_.metacall(this, metaObject(), call, index, arguments);
}

QAbstractItemModel* QbQAbstractItemModelWrapperBase::source() const {
  return impl_ == nullptr ? nullptr : static_cast<QAbstractItemModel*>(wrapped_.object());
}

// Indexes of the wrapper carry the inner model's row, column and internal
// pointer; the inner model rebuilds its own from them.
QModelIndex QbQAbstractItemModelWrapperBase::toInner(const QModelIndex& outer) const {
  if (!outer.isValid() || source() == nullptr) return {};
  return impl_->publicCreateIndex(outer.row(), outer.column(), outer.internalPointer());
}

QModelIndex QbQAbstractItemModelWrapperBase::toOuter(const QModelIndex& inner) const {
  if (!inner.isValid()) return {};
  return createIndex(inner.row(), inner.column(), inner.internalPointer());
}

void QbQAbstractItemModelWrapperBase::relayChanges(QAbstractItemModel* model) {
  using M = QAbstractItemModel;
  connect(model, &M::rowsAboutToBeInserted, this,
          [this](const QModelIndex& p, int first, int last) {
            beginInsertRows(toOuter(p), first, last);
          });
  connect(model, &M::rowsInserted, this, [this] { endInsertRows(); });
  connect(model, &M::rowsAboutToBeRemoved, this, [this](const QModelIndex& p, int first, int last) {
    beginRemoveRows(toOuter(p), first, last);
  });
  connect(model, &M::rowsRemoved, this, [this] { endRemoveRows(); });
  connect(model, &M::rowsAboutToBeMoved, this,
          [this](const QModelIndex& sp, int first, int last, const QModelIndex& dp, int row) {
            rowMoveAccepted_ = beginMoveRows(toOuter(sp), first, last, toOuter(dp), row);
          });
  connect(model, &M::rowsMoved, this, [this] {
    if (rowMoveAccepted_) endMoveRows();
    rowMoveAccepted_ = false;
  });
  connect(model, &M::columnsAboutToBeInserted, this,
          [this](const QModelIndex& p, int first, int last) {
            beginInsertColumns(toOuter(p), first, last);
          });
  connect(model, &M::columnsInserted, this, [this] { endInsertColumns(); });
  connect(model, &M::columnsAboutToBeRemoved, this,
          [this](const QModelIndex& p, int first, int last) {
            beginRemoveColumns(toOuter(p), first, last);
          });
  connect(model, &M::columnsRemoved, this, [this] { endRemoveColumns(); });
  connect(model, &M::columnsAboutToBeMoved, this,
          [this](const QModelIndex& sp, int first, int last, const QModelIndex& dp, int column) {
            columnMoveAccepted_ = beginMoveColumns(toOuter(sp), first, last, toOuter(dp), column);
          });
  connect(model, &M::columnsMoved, this, [this] {
    if (columnMoveAccepted_) endMoveColumns();
    columnMoveAccepted_ = false;
  });
  connect(model, &M::modelAboutToBeReset, this, [this] { beginResetModel(); });
  connect(model, &M::modelReset, this, [this] { endResetModel(); });
  // The wrapper keeps no persistent-index mapping: a layout change of the
  // inner model reads as a reset.
  connect(model, &M::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
  connect(model, &M::layoutChanged, this, [this] { endResetModel(); });
  connect(model, &M::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                 const QVector<int>& roles) {
            Q_EMIT dataChanged(toOuter(topLeft), toOuter(bottomRight), roles);
          });
  connect(model, &M::headerDataChanged, this, &M::headerDataChanged);
  // The logic may delete its model first: the wrapper then reads as empty.
  connect(model, &QObject::destroyed, this, [this] {
    beginResetModel();
    impl_ = nullptr;
    endResetModel();
  });
}

QModelIndex QbQAbstractItemModelWrapperBase::index(int row, int column,
                                                   const QModelIndex& parent) const {
  QAbstractItemModel* model = source();
  return model == nullptr ? QModelIndex() : toOuter(model->index(row, column, toInner(parent)));
}

QModelIndex QbQAbstractItemModelWrapperBase::parent(const QModelIndex& child) const {
  QAbstractItemModel* model = source();
  return model == nullptr ? QModelIndex() : toOuter(model->parent(toInner(child)));
}

int QbQAbstractItemModelWrapperBase::rowCount(const QModelIndex& parent) const {
  QAbstractItemModel* model = source();
  return model == nullptr ? 0 : model->rowCount(toInner(parent));
}

int QbQAbstractItemModelWrapperBase::columnCount(const QModelIndex& parent) const {
  QAbstractItemModel* model = source();
  return model == nullptr ? 0 : model->columnCount(toInner(parent));
}

QVariant QbQAbstractItemModelWrapperBase::data(const QModelIndex& index, int role) const {
  QAbstractItemModel* model = source();
  return model == nullptr ? QVariant() : model->data(toInner(index), role);
}

bool QbQAbstractItemModelWrapperBase::setData(const QModelIndex& index, const QVariant& value,
                                              int role) {
  QAbstractItemModel* model = source();
  return model != nullptr && model->setData(toInner(index), value, role);
}

QVariant QbQAbstractItemModelWrapperBase::headerData(int section, Qt::Orientation orientation,
                                                     int role) const {
  QAbstractItemModel* model = source();
  return model == nullptr ? QVariant() : model->headerData(section, orientation, role);
}

Qt::ItemFlags QbQAbstractItemModelWrapperBase::flags(const QModelIndex& index) const {
  QAbstractItemModel* model = source();
  return model == nullptr ? Qt::NoItemFlags : model->flags(toInner(index));
}

QHash<int, QByteArray> QbQAbstractItemModelWrapperBase::roleNames() const {
  QAbstractItemModel* model = source();
  return model == nullptr ? QAbstractItemModel::roleNames() : model->roleNames();
}

bool QbQAbstractItemModelWrapperBase::hasChildren(const QModelIndex& parent) const {
  QAbstractItemModel* model = source();
  return model != nullptr && model->hasChildren(toInner(parent));
}

bool QbQAbstractItemModelWrapperBase::canFetchMore(const QModelIndex& parent) const {
  QAbstractItemModel* model = source();
  return model != nullptr && model->canFetchMore(toInner(parent));
}

void QbQAbstractItemModelWrapperBase::fetchMore(const QModelIndex& parent) {
  if (QAbstractItemModel* model = source()) model->fetchMore(toInner(parent));
}

}  // namespace QB
