#pragma once

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QQmlEngine>
#include <memory>
#include <type_traits>

#include "handles.h"
#include "object_registry.h"
#include "qb_iq_abstract_item_model_impl.h"
#include "qb_q_object_impl.h"
#include "qml_bridge/qb.h"

namespace QB {

// A Qt item model that holds no data: it answers each question of Qt's model
// protocol through one of twelve callbacks into the logic model behind it,
// and routes its meta-calls like a bridged object. One template serves
// QAbstractListModel, QAbstractTableModel and QAbstractItemModel.
template <class Base>
class QbQAbstractGenericModel : public Base, public QbIQAbstractItemModelImpl {
 public:
  QbQAbstractGenericModel(void* modelObject, std::shared_ptr<const QbIQMetaObject> metaObject,
                          QbQObjectCallback objectCallback,
                          const QbQAbstractItemModelCallbacks& callbacks)
      : impl_(std::make_unique<QbQObjectImpl>(this, &baseMetaCall, std::move(metaObject),
                                              modelObject, objectCallback)),
        modelObject_(modelObject),
        callbacks_(callbacks) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    registry::add(this);
  }
  ~QbQAbstractGenericModel() override {
    registry::remove(this);
    impl_.reset();
  }

  [[nodiscard]] void* modelObject() const { return modelObject_; }

  // ---- object routing -------------------------------------------------------
  [[nodiscard]] const QMetaObject* metaObject() const override { return impl_->metaObject(); }
  int qt_metacall(QMetaObject::Call call, int index, void** arguments) override {
    return impl_->qt_metacall(call, index, arguments);
  }
  bool emitSignal(QObject* emitter, const QString& name,
                  const std::vector<QVariant>& arguments) override {
    return impl_->emitSignal(emitter, name, arguments);
  }
  bool emitSignalUtf8(QObject* emitter, const QByteArray& name, const QVariant* const* arguments,
                      int count) override {
    return impl_->emitSignalUtf8(emitter, name, arguments, count);
  }
  void detachFromLogic() override {
    modelObject_ = nullptr;
    impl_->detachFromLogic();
  }
  [[nodiscard]] bool isInLogicCall() const override { return impl_->isInLogicCall(); }
  void forgetKeptValues() override { impl_->forgetKeptValues(); }
  void keepNoValues() override { impl_->keepNoValues(); }

  // ---- the twelve questions, answered by the logic ----------------------------
  // A detached model (its logic object is gone) answers the presets. Entries
  // the logic left null answer the presets too, except the shape questions
  // (columnCount, index, parent), which the Qt base answers where it can.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    int32_t result = 0;
    if (ready(callbacks_.rowCount)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.rowCount(modelObject_, toHandle(&parent), &result);
    }
    return result;
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    int32_t result = 0;
    if (ready(callbacks_.columnCount)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.columnCount(modelObject_, toHandle(&parent), &result);
    } else if constexpr (kIsList) {
      if (modelObject_ != nullptr) result = parent.isValid() ? 0 : 1;
    }
    return result;
  }
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
    QVariant result;
    if (ready(callbacks_.data)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.data(modelObject_, toHandle(&index), positionOf(index), role, toHandle(&result));
    }
    return result;
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override {
    bool result = false;
    if (ready(callbacks_.setData)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.setData(modelObject_, toHandle(&index), positionOf(index), toHandle(&value), role,
                         &result);
    }
    return result;
  }
  QHash<int, QByteArray> roleNames() const override {
    QHash<int, QByteArray> result;
    if (ready(callbacks_.roleNames)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.roleNames(modelObject_, toHandle(&result));
    }
    return result;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    int32_t result = 0;
    if (ready(callbacks_.flags)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.flags(modelObject_, toHandle(&index), positionOf(index), &result);
    }
    return Qt::ItemFlags(result);
  }
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override {
    QVariant result;
    if (ready(callbacks_.headerData)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.headerData(modelObject_, section, static_cast<int32_t>(orientation), role,
                            toHandle(&result));
    }
    return result;
  }
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override {
    QModelIndex result;
    if (ready(callbacks_.index)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.index(modelObject_, row, column, toHandle(&parent), toHandle(&result));
    } else if constexpr (kIsList || kIsTable) {
      // Qt's own: an index without pointer when the row and column are in
      // range, asking this model's rowCount and columnCount. Asked here
      // without the virtual calls of Qt's hasIndex: a view asks once per row.
      if (modelObject_ != nullptr && row >= 0 && column >= 0 &&
          row < QbQAbstractGenericModel::rowCount(parent) &&
          column < QbQAbstractGenericModel::columnCount(parent)) {
        result = this->createIndex(row, column);
      }
    }
    return result;
  }
  // Without an entry a list or table has no children: the preset is the answer.
  QModelIndex parent(const QModelIndex& child) const override {
    QModelIndex result;
    if (ready(callbacks_.parent)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.parent(modelObject_, toHandle(&child), toHandle(&result));
    }
    return result;
  }
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override {
    bool result = false;
    if (ready(callbacks_.hasChildren)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.hasChildren(modelObject_, toHandle(&parent), &result);
    }
    return result;
  }
  bool canFetchMore(const QModelIndex& parent) const override {
    bool result = false;
    if (ready(callbacks_.canFetchMore)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.canFetchMore(modelObject_, toHandle(&parent), &result);
    }
    return result;
  }
  void fetchMore(const QModelIndex& parent) override {
    if (ready(callbacks_.fetchMore)) {
      QbQObjectImpl::CallScope scope(*impl_);
      callbacks_.fetchMore(modelObject_, toHandle(&parent));
    }
  }

  // ---- the Qt base's own answers -----------------------------------------------
  bool defaultSetData(const QModelIndex& index, const QVariant& value, int role) override {
    return Base::setData(index, value, role);
  }
  [[nodiscard]] Qt::ItemFlags defaultFlags(const QModelIndex& index) const override {
    return Base::flags(index);
  }
  [[nodiscard]] QVariant defaultHeaderData(int section, Qt::Orientation orientation,
                                           int role) const override {
    return Base::headerData(section, orientation, role);
  }
  [[nodiscard]] QHash<int, QByteArray> defaultRoleNames() const override {
    return Base::roleNames();
  }
  [[nodiscard]] bool defaultCanFetchMore(const QModelIndex& parent) const override {
    return Base::canFetchMore(parent);
  }
  void defaultFetchMore(const QModelIndex& parent) override { Base::fetchMore(parent); }
  [[nodiscard]] bool hasIndex(int row, int column, const QModelIndex& parent) const override {
    return Base::hasIndex(row, column, parent);
  }

  // ---- change notifications ----------------------------------------------------
  void publicBeginInsertRows(const QModelIndex& parent, int first, int last) override {
    this->beginInsertRows(parent, first, last);
  }
  void publicEndInsertRows() override { this->endInsertRows(); }
  void publicBeginRemoveRows(const QModelIndex& parent, int first, int last) override {
    this->beginRemoveRows(parent, first, last);
  }
  void publicEndRemoveRows() override { this->endRemoveRows(); }
  bool publicBeginMoveRows(const QModelIndex& sourceParent, int sourceFirst, int sourceLast,
                           const QModelIndex& destinationParent, int destinationRow) override {
    return this->beginMoveRows(sourceParent, sourceFirst, sourceLast, destinationParent,
                               destinationRow);
  }
  void publicEndMoveRows() override { this->endMoveRows(); }
  void publicBeginInsertColumns(const QModelIndex& parent, int first, int last) override {
    this->beginInsertColumns(parent, first, last);
  }
  void publicEndInsertColumns() override { this->endInsertColumns(); }
  void publicBeginRemoveColumns(const QModelIndex& parent, int first, int last) override {
    this->beginRemoveColumns(parent, first, last);
  }
  void publicEndRemoveColumns() override { this->endRemoveColumns(); }
  void publicBeginResetModel() override { this->beginResetModel(); }
  void publicEndResetModel() override { this->endResetModel(); }
  void publicDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                         const QVector<int>& roles) override {
    Q_EMIT this->dataChanged(topLeft, bottomRight, roles);
  }
  [[nodiscard]] QModelIndex publicCreateIndex(int row, int column, void* pointer) const override {
    return this->createIndex(row, column, pointer);
  }

 private:
  static constexpr bool kIsList = std::is_same_v<Base, QAbstractListModel>;
  static constexpr bool kIsTable = std::is_same_v<Base, QAbstractTableModel>;

  [[nodiscard]] static QbModelIndexPosition positionOf(const QModelIndex& index) noexcept {
    return QbModelIndexPosition{index.row(), index.column(), index.isValid() ? 1 : 0};
  }
  static int baseMetaCall(QObject* owner, QMetaObject::Call call, int index, void** arguments) {
    return static_cast<QbQAbstractGenericModel*>(owner)->Base::qt_metacall(call, index, arguments);
  }
  template <class F>
  [[nodiscard]] bool ready(F entry) const {
    return entry != nullptr && modelObject_ != nullptr;
  }

  std::unique_ptr<QbQObjectImpl> impl_;
  void* modelObject_;
  QbQAbstractItemModelCallbacks callbacks_;
};

}  // namespace QB
