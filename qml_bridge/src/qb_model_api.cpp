// Flat functions over bridged models, model indexes and role-name tables.
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <typeinfo>

#include "bridge_log.h"
#include "handles.h"
#include "qb_q_abstract_generic_model_meta_object.h"
#include "qb_q_abstract_item_model.h"
#include "qb_q_abstract_list_model.h"
#include "qb_q_abstract_table_model.h"

namespace {

// The exact type first: views call index() and columnCount() once per row,
// and a dynamic_cast across the model's bases costs more than the work it
// guards. Nothing derives from the three bridged models, so the cast is
// only the fallback.
template <class Model>
Model* ofExactType(QObject* object) {
  return typeid(*object) == typeid(Model) ? static_cast<Model*>(object) : nullptr;
}

QB::QbIQAbstractItemModelImpl* modelOf(QbObject* model) {
  QObject* object = QB::toQt(model);
  if (object == nullptr) return nullptr;
  QB::QbIQAbstractItemModelImpl* impl = ofExactType<QB::QbQAbstractListModel>(object);
  if (impl == nullptr) impl = ofExactType<QB::QbQAbstractTableModel>(object);
  if (impl == nullptr) impl = ofExactType<QB::QbQAbstractItemModel>(object);
  if (impl == nullptr) impl = dynamic_cast<QB::QbIQAbstractItemModelImpl*>(object);
  if (impl == nullptr) {
    QB::bridgeLog().error("model function called on an object that is not a bridged model");
  }
  return impl;
}

template <class Model>
Model* exactly(QbObject* model) {
  QObject* object = QB::toQt(model);
  if (object == nullptr) return nullptr;
  Model* typed = ofExactType<Model>(object);
  if (typed == nullptr) typed = dynamic_cast<Model*>(object);
  if (typed == nullptr) {
    QB::bridgeLog().error("model function called on a model of another kind");
  }
  return typed;
}

QbModelIndex* newIndex(const QModelIndex& index) { return QB::toHandle(new QModelIndex(index)); }

template <class Model>
QbObject* createModel(void* logicModel, const QbMetaObject* metaObject, QbQObjectCallback callback,
                      const QbQAbstractItemModelCallbacks* callbacks) {
  if (metaObject == nullptr || !metaObject->metaObject || callbacks == nullptr) {
    QB::bridgeLog().error("model created without a meta-object or callbacks");
    return nullptr;
  }
  return QB::toHandle(new Model(logicModel, metaObject->metaObject, callback, *callbacks));
}

}  // namespace

extern "C" {

// ---- creation and the list and table defaults ----------------------------------

QbMetaObject* qb_qabstractlistmodel_qmetaobject(void) {
  return new QbMetaObject{
      std::make_shared<const QB::QbQAbstractGenericModelMetaObject<QAbstractListModel>>(
          "QbQAbstractListModel")};
}

QbObject* qb_qabstractlistmodel_create(void* logicModel, const QbMetaObject* metaObject,
                                       QbQObjectCallback callback,
                                       const QbQAbstractItemModelCallbacks* callbacks) {
  return createModel<QB::QbQAbstractListModel>(logicModel, metaObject, callback, callbacks);
}

QbModelIndex* qb_qabstractlistmodel_index(QbObject* model, int32_t row, int32_t column,
                                          const QbModelIndex* parent) {
  auto* list = exactly<QB::QbQAbstractListModel>(model);
  return newIndex(list == nullptr ? QModelIndex()
                                  : list->defaultIndex(row, column, QB::indexOf(parent)));
}

QbModelIndex* qb_qabstractlistmodel_parent(QbObject* model, const QbModelIndex* child) {
  auto* list = exactly<QB::QbQAbstractListModel>(model);
  return newIndex(list == nullptr ? QModelIndex() : list->defaultParent(QB::indexOf(child)));
}

int32_t qb_qabstractlistmodel_columnCount(QbObject* model, const QbModelIndex* parent) {
  auto* list = exactly<QB::QbQAbstractListModel>(model);
  return list == nullptr ? 0 : list->defaultColumnCount(QB::indexOf(parent));
}

QbMetaObject* qb_qabstracttablemodel_qmetaobject(void) {
  return new QbMetaObject{
      std::make_shared<const QB::QbQAbstractGenericModelMetaObject<QAbstractTableModel>>(
          "QbQAbstractTableModel")};
}

QbObject* qb_qabstracttablemodel_create(void* logicModel, const QbMetaObject* metaObject,
                                        QbQObjectCallback callback,
                                        const QbQAbstractItemModelCallbacks* callbacks) {
  return createModel<QB::QbQAbstractTableModel>(logicModel, metaObject, callback, callbacks);
}

QbModelIndex* qb_qabstracttablemodel_index(QbObject* model, int32_t row, int32_t column,
                                           const QbModelIndex* parent) {
  auto* table = exactly<QB::QbQAbstractTableModel>(model);
  return newIndex(table == nullptr ? QModelIndex()
                                   : table->defaultIndex(row, column, QB::indexOf(parent)));
}

QbModelIndex* qb_qabstracttablemodel_parent(QbObject* model, const QbModelIndex* child) {
  auto* table = exactly<QB::QbQAbstractTableModel>(model);
  return newIndex(table == nullptr ? QModelIndex() : table->defaultParent(QB::indexOf(child)));
}

QbMetaObject* qb_qabstractitemmodel_qmetaobject(void) {
  return new QbMetaObject{
      std::make_shared<const QB::QbQAbstractGenericModelMetaObject<QAbstractItemModel>>(
          "QbQAbstractItemModel")};
}

QbObject* qb_qabstractitemmodel_create(void* logicModel, const QbMetaObject* metaObject,
                                       QbQObjectCallback callback,
                                       const QbQAbstractItemModelCallbacks* callbacks) {
  return createModel<QB::QbQAbstractItemModel>(logicModel, metaObject, callback, callbacks);
}

// ---- operations on any bridged model ------------------------------------------------

void qb_qabstractitemmodel_beginInsertRows(QbObject* model, const QbModelIndex* parent,
                                           int32_t first, int32_t last) {
  if (auto* m = modelOf(model)) m->publicBeginInsertRows(QB::indexOf(parent), first, last);
}
void qb_qabstractitemmodel_endInsertRows(QbObject* model) {
  if (auto* m = modelOf(model)) m->publicEndInsertRows();
}
void qb_qabstractitemmodel_beginRemoveRows(QbObject* model, const QbModelIndex* parent,
                                           int32_t first, int32_t last) {
  if (auto* m = modelOf(model)) m->publicBeginRemoveRows(QB::indexOf(parent), first, last);
}
void qb_qabstractitemmodel_endRemoveRows(QbObject* model) {
  if (auto* m = modelOf(model)) m->publicEndRemoveRows();
}
bool qb_qabstractitemmodel_beginMoveRows(QbObject* model, const QbModelIndex* sourceParent,
                                         int32_t sourceFirst, int32_t sourceLast,
                                         const QbModelIndex* destinationParent,
                                         int32_t destinationRow) {
  auto* m = modelOf(model);
  return m != nullptr && m->publicBeginMoveRows(QB::indexOf(sourceParent), sourceFirst, sourceLast,
                                                QB::indexOf(destinationParent), destinationRow);
}
void qb_qabstractitemmodel_endMoveRows(QbObject* model) {
  if (auto* m = modelOf(model)) m->publicEndMoveRows();
}
void qb_qabstractitemmodel_beginInsertColumns(QbObject* model, const QbModelIndex* parent,
                                              int32_t first, int32_t last) {
  if (auto* m = modelOf(model)) m->publicBeginInsertColumns(QB::indexOf(parent), first, last);
}
void qb_qabstractitemmodel_endInsertColumns(QbObject* model) {
  if (auto* m = modelOf(model)) m->publicEndInsertColumns();
}
void qb_qabstractitemmodel_beginRemoveColumns(QbObject* model, const QbModelIndex* parent,
                                              int32_t first, int32_t last) {
  if (auto* m = modelOf(model)) m->publicBeginRemoveColumns(QB::indexOf(parent), first, last);
}
void qb_qabstractitemmodel_endRemoveColumns(QbObject* model) {
  if (auto* m = modelOf(model)) m->publicEndRemoveColumns();
}
void qb_qabstractitemmodel_beginResetModel(QbObject* model) {
  if (auto* m = modelOf(model)) m->publicBeginResetModel();
}
void qb_qabstractitemmodel_endResetModel(QbObject* model) {
  if (auto* m = modelOf(model)) m->publicEndResetModel();
}

void qb_qabstractitemmodel_dataChanged(QbObject* model, const QbModelIndex* topLeft,
                                       const QbModelIndex* bottomRight, const int32_t* roles,
                                       int32_t rolesCount) {
  auto* m = modelOf(model);
  if (m == nullptr) return;
  QVector<int> roleVector;
  if (roles != nullptr && rolesCount > 0) {
    roleVector.reserve(rolesCount);
    for (int32_t i = 0; i < rolesCount; ++i) roleVector.push_back(roles[i]);
  }
  m->publicDataChanged(QB::indexOf(topLeft), QB::indexOf(bottomRight), roleVector);
}

QbModelIndex* qb_qabstractitemmodel_createIndex(QbObject* model, int32_t row, int32_t column,
                                                void* pointer) {
  auto* m = modelOf(model);
  return newIndex(m == nullptr ? QModelIndex() : m->publicCreateIndex(row, column, pointer));
}

bool qb_qabstractitemmodel_setData(QbObject* model, const QbModelIndex* index,
                                   const QbVariant* value, int32_t role) {
  auto* m = modelOf(model);
  return m != nullptr && m->defaultSetData(QB::indexOf(index), QB::variantOf(value), role);
}

QbRoleNames* qb_qabstractitemmodel_roleNames(QbObject* model) {
  auto* m = modelOf(model);
  return QB::toHandle(
      new QB::RoleNameTable(m == nullptr ? QB::RoleNameTable() : m->defaultRoleNames()));
}

int32_t qb_qabstractitemmodel_flags(QbObject* model, const QbModelIndex* index) {
  auto* m = modelOf(model);
  return m == nullptr ? 0 : static_cast<int32_t>(m->defaultFlags(QB::indexOf(index)));
}

QbVariant* qb_qabstractitemmodel_headerData(QbObject* model, int32_t section, int32_t orientation,
                                            int32_t role) {
  auto* m = modelOf(model);
  return QB::toHandle(new QVariant(
      m == nullptr
          ? QVariant()
          : m->defaultHeaderData(section, static_cast<Qt::Orientation>(orientation), role)));
}

bool qb_qabstractitemmodel_hasChildren(QbObject* model, const QbModelIndex* parent) {
  auto* m = modelOf(model);
  return m != nullptr && m->defaultHasChildren(QB::indexOf(parent));
}

bool qb_qabstractitemmodel_hasIndex(QbObject* model, int32_t row, int32_t column,
                                    const QbModelIndex* parent) {
  auto* m = modelOf(model);
  return m != nullptr && m->hasIndex(row, column, QB::indexOf(parent));
}

bool qb_qabstractitemmodel_canFetchMore(QbObject* model, const QbModelIndex* parent) {
  auto* m = modelOf(model);
  return m != nullptr && m->defaultCanFetchMore(QB::indexOf(parent));
}

void qb_qabstractitemmodel_fetchMore(QbObject* model, const QbModelIndex* parent) {
  if (auto* m = modelOf(model)) m->defaultFetchMore(QB::indexOf(parent));
}

// ---- model indexes ------------------------------------------------------------------

QbModelIndex* qb_qmodelindex_create(void) { return newIndex(QModelIndex()); }
QbModelIndex* qb_qmodelindex_create_qmodelindex(const QbModelIndex* index) {
  return newIndex(QB::indexOf(index));
}
void qb_qmodelindex_delete(QbModelIndex* index) { delete QB::toQt(index); }
int32_t qb_qmodelindex_row(const QbModelIndex* index) { return QB::indexOf(index).row(); }
int32_t qb_qmodelindex_column(const QbModelIndex* index) { return QB::indexOf(index).column(); }
bool qb_qmodelindex_isValid(const QbModelIndex* index) { return QB::indexOf(index).isValid(); }

QbVariant* qb_qmodelindex_data(const QbModelIndex* index, int32_t role) {
  const QModelIndex& i = QB::indexOf(index);
  return QB::toHandle(new QVariant(i.model() == nullptr ? QVariant() : i.data(role)));
}

QbModelIndex* qb_qmodelindex_parent(const QbModelIndex* index) {
  const QModelIndex& i = QB::indexOf(index);
  return newIndex(i.model() == nullptr ? QModelIndex() : i.parent());
}

QbModelIndex* qb_qmodelindex_child(const QbModelIndex* index, int32_t row, int32_t column) {
  const QModelIndex& i = QB::indexOf(index);
  return newIndex(i.model() == nullptr ? QModelIndex() : i.model()->index(row, column, i));
}

QbModelIndex* qb_qmodelindex_sibling(const QbModelIndex* index, int32_t row, int32_t column) {
  const QModelIndex& i = QB::indexOf(index);
  if (i.model() == nullptr) return newIndex(QModelIndex());
  if (i.row() == row && i.column() == column) return newIndex(i);
  return newIndex(i.model()->sibling(row, column, i));
}

void qb_qmodelindex_assign(QbModelIndex* target, const QbModelIndex* source) {
  if (target != nullptr) *QB::toQt(target) = QB::indexOf(source);
}

void* qb_qmodelindex_internalPointer(const QbModelIndex* index) {
  return QB::indexOf(index).internalPointer();
}

// ---- role-name tables -------------------------------------------------------------------

QbRoleNames* qb_qhash_int_qbytearray_create(void) { return QB::toHandle(new QB::RoleNameTable()); }
void qb_qhash_int_qbytearray_delete(QbRoleNames* table) { delete QB::toQt(table); }

void qb_qhash_int_qbytearray_insert(QbRoleNames* table, int32_t role, const char* name) {
  if (table != nullptr) QB::toQt(table)->insert(role, QByteArray(name == nullptr ? "" : name));
}

char* qb_qhash_int_qbytearray_value(const QbRoleNames* table, int32_t role) {
  return QB::newText(table == nullptr ? QByteArray() : QB::toQt(table)->value(role));
}

}  // extern "C"
