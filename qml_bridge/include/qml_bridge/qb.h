#pragma once

// The flat interface of the QML bridge: plain C functions over opaque handles.
// The application logic reaches Qt only through these (and the logic-side
// classes in qml_bridge/logic/ that wrap them); Qt reaches the logic only
// through QbQObjectCallback and the QbQAbstractItemModelCallbacks table.
//
// Ownership: whatever a function answers new belongs to the caller, who
// releases it with the matching function (texts qb_chararray_delete, variants
// qb_qvariant_delete, variant lists qb_qvariantarray_delete, meta-objects
// qb_qmetaobject_delete, objects qb_qobject_delete, indexes
// qb_qmodelindex_delete, role tables qb_qhash_int_qbytearray_delete). What the
// caller passes in stays the caller's; the bridge copies what it keeps.
// Texts are NUL-terminated UTF-8; a null text reads as the empty text.
//
// Threads: everything runs on the GUI thread except qb_signal, which any
// thread may call.

#include <stdbool.h>
#include <stdint.h>

#include "qml_bridge/qb_handles.h"

#ifdef __cplusplus
extern "C" {
#endif

// ---- definition records (meta-objects) -----------------------------------

typedef struct QbParameterDefinition {
  const char* name;
  int32_t metaType;
} QbParameterDefinition;

typedef struct QbSignalDefinition {
  const char* name;
  int32_t parametersCount;
  const QbParameterDefinition* parameters;  // null when the count is 0
} QbSignalDefinition;

typedef struct QbSlotDefinition {
  const char* name;
  int32_t returnMetaType;
  int32_t parametersCount;
  const QbParameterDefinition* parameters;  // null when the count is 0
} QbSlotDefinition;

typedef struct QbPropertyDefinition {
  const char* name;
  int32_t propertyMetaType;
  const char* readSlot;
  const char* writeSlot;     // empty: read-only
  const char* notifySignal;  // empty: constant
} QbPropertyDefinition;

typedef struct QbSignalDefinitions {
  int32_t count;
  const QbSignalDefinition* definitions;
} QbSignalDefinitions;

typedef struct QbSlotDefinitions {
  int32_t count;
  const QbSlotDefinition* definitions;
} QbSlotDefinitions;

typedef struct QbPropertyDefinitions {
  int32_t count;
  const QbPropertyDefinition* definitions;
} QbPropertyDefinitions;

// ---- callbacks into the logic --------------------------------------------

// Every slot call and property access on a bridged object or model. argv[0]
// is the result variant (invalid on entry; the callee may set it in place),
// argv[1..argc-1] the arguments in parameter order. The name and the argument
// variants are lent for the duration of the call only.
typedef void (*QbQObjectCallback)(void* logicObject, QbVariant* slotName, int32_t argc,
                                  QbVariant** argv);

// Where a model index points, passed beside the index to the entries asked
// once per cell (data, setData, flags) so that the logic reads it without a
// call back per question. `valid` is 1 when Qt's isValid() holds, else 0 (a
// full-width field: the struct then travels in two registers).
typedef struct QbModelIndexPosition {
  int32_t row;
  int32_t column;
  int32_t valid;
} QbModelIndexPosition;

// The twelve questions of Qt's item-model protocol. Every entry receives the
// logic model object first; index and value arguments are lent for the call;
// the answer goes into the result slot, which the model presets (see each).
// An entry left null answers the preset, except columnCount, index and parent:
// those give the Qt base's own answer where it has one (a list model's one
// column at the root and no children below a row; a table model's index and
// parent), so that a logic model keeping the base's shape is not asked for
// them (only rowCount crosses when a view asks a list model for an index).
typedef struct QbQAbstractItemModelCallbacks {
  void (*rowCount)(void* model, const QbModelIndex* parent, int32_t* result);
  void (*columnCount)(void* model, const QbModelIndex* parent, int32_t* result);
  void (*data)(void* model, const QbModelIndex* index, QbModelIndexPosition position, int32_t role,
               QbVariant* result);
  void (*setData)(void* model, const QbModelIndex* index, QbModelIndexPosition position,
                  const QbVariant* value, int32_t role, bool* result);
  void (*roleNames)(void* model, QbRoleNames* result);
  void (*flags)(void* model, const QbModelIndex* index, QbModelIndexPosition position,
                int32_t* result);
  void (*headerData)(void* model, int32_t section, int32_t orientation, int32_t role,
                     QbVariant* result);
  void (*index)(void* model, int32_t row, int32_t column, const QbModelIndex* parent,
                QbModelIndex* result);
  void (*parent)(void* model, const QbModelIndex* child, QbModelIndex* result);
  void (*hasChildren)(void* model, const QbModelIndex* parent, bool* result);
  void (*canFetchMore)(void* model, const QbModelIndex* parent, bool* result);
  void (*fetchMore)(void* model, const QbModelIndex* parent);
} QbQAbstractItemModelCallbacks;

// ---- meta-objects ----------------------------------------------------------

QbMetaObject* qb_qmetaobject_create(const QbMetaObject* superClass, const char* className,
                                    const QbSignalDefinitions* signalDefinitions,
                                    const QbSlotDefinitions* slotDefinitions,
                                    const QbPropertyDefinitions* propertyDefinitions);
void qb_qmetaobject_delete(QbMetaObject* metaObject);
// A new meta-object for the plain-object base ("QbQObject") on every call.
QbMetaObject* qb_qobject_qmetaobject(void);

// ---- objects ----------------------------------------------------------------

QbObject* qb_qobject_create(void* logicObject, const QbMetaObject* metaObject,
                            QbQObjectCallback callback);
void qb_qobject_delete(QbObject* object);
void qb_qobject_deleteLater(QbObject* object);
void qb_qobject_signal_emit(QbObject* object, const char* signalName, int32_t argc,
                            QbVariant* const* argv);
bool qb_qobject_signal_connect(QbObject* sender, const char* signal, QbObject* receiver,
                               const char* method, int32_t connectionType);
bool qb_qobject_signal_disconnect(QbObject* sender, const char* signal, QbObject* receiver,
                                  const char* method);
char* qb_qobject_objectName(const QbObject* object);
void qb_qobject_setObjectName(QbObject* object, const char* name);
QbVariant* qb_qobject_property(const QbObject* object, const char* propertyName);
bool qb_qobject_setProperty(QbObject* object, const char* propertyName, const QbVariant* value);
// Queues a call of the receiver's slot `slotName` with `value` as its one
// QString argument; the slot runs later on the receiver's thread. Any thread
// may call it. A receiver that is gone (or whose address now belongs to
// another object) gets nothing.
void qb_signal(QbObject* receiver, const char* value, const char* slotName);

// ---- variants ----------------------------------------------------------------

QbVariant* qb_qvariant_create(void);
QbVariant* qb_qvariant_create_int(int32_t value);
QbVariant* qb_qvariant_create_longlong(int64_t value);
QbVariant* qb_qvariant_create_ulonglong(uint64_t value);
QbVariant* qb_qvariant_create_bool(bool value);
QbVariant* qb_qvariant_create_string(const char* value);
QbVariant* qb_qvariant_create_qvariant(const QbVariant* other);
QbVariant* qb_qvariant_create_qobject(QbObject* object);
QbVariant* qb_qvariant_create_float(float value);
QbVariant* qb_qvariant_create_double(double value);
QbVariant* qb_qvariant_create_array(int32_t count, QbVariant* const* values);
bool qb_qvariant_isnull(const QbVariant* variant);
void qb_qvariant_assign(QbVariant* target, const QbVariant* source);
int32_t qb_qvariant_toInt(const QbVariant* variant);
int64_t qb_qvariant_toLongLong(const QbVariant* variant);
uint64_t qb_qvariant_toULongLong(const QbVariant* variant);
bool qb_qvariant_toBool(const QbVariant* variant);
float qb_qvariant_toFloat(const QbVariant* variant);
double qb_qvariant_toDouble(const QbVariant* variant);
char* qb_qvariant_toString(const QbVariant* variant);
QbQVariantArray* qb_qvariant_toArray(const QbVariant* variant);
QbObject* qb_qvariant_toQObject(const QbVariant* variant);
void qb_qvariant_setInt(QbVariant* variant, int32_t value);
void qb_qvariant_setLongLong(QbVariant* variant, int64_t value);
void qb_qvariant_setULongLong(QbVariant* variant, uint64_t value);
void qb_qvariant_setBool(QbVariant* variant, bool value);
void qb_qvariant_setFloat(QbVariant* variant, float value);
void qb_qvariant_setDouble(QbVariant* variant, double value);
void qb_qvariant_setString(QbVariant* variant, const char* value);
void qb_qvariant_setQObject(QbVariant* variant, QbObject* object);
void qb_qvariant_setArray(QbVariant* variant, int32_t count, QbVariant* const* values);
void qb_qvariant_delete(QbVariant* variant);
void qb_qvariantarray_delete(QbQVariantArray* array);
void qb_chararray_delete(char* text);

// Allocation-free forms used on the logic's hot paths (slot names, texts
// that are not NUL-terminated).
// Writes the variant's text as UTF-8 into `buffer` (NUL-terminated when it
// fits) and answers the text's full length in bytes; when the answer is not
// below `capacity` the caller retries with a larger buffer.
int32_t qb_qvariant_toUtf8Buffer(const QbVariant* variant, char* buffer, int32_t capacity);
// Stores `length` bytes of UTF-8 as a QString.
void qb_qvariant_setStringN(QbVariant* variant, const char* value, int32_t length);
// A new variant holding `length` bytes of UTF-8 as a QString of just that
// size, for a variant that is kept (setStringN keeps room for reuse).
QbVariant* qb_qvariant_create_stringN(const char* value, int32_t length);
// Makes the variant invalid (empty).
void qb_qvariant_clear(QbVariant* variant);
// Qt's meta-type id of the value the variant holds (0 when invalid).
int32_t qb_qvariant_userType(const QbVariant* variant);

// ---- item models -------------------------------------------------------------

QbMetaObject* qb_qabstractlistmodel_qmetaobject(void);
QbObject* qb_qabstractlistmodel_create(void* logicModel, const QbMetaObject* metaObject,
                                       QbQObjectCallback callback,
                                       const QbQAbstractItemModelCallbacks* callbacks);
QbModelIndex* qb_qabstractlistmodel_index(QbObject* model, int32_t row, int32_t column,
                                          const QbModelIndex* parent);
QbModelIndex* qb_qabstractlistmodel_parent(QbObject* model, const QbModelIndex* child);
int32_t qb_qabstractlistmodel_columnCount(QbObject* model, const QbModelIndex* parent);

QbMetaObject* qb_qabstracttablemodel_qmetaobject(void);
QbObject* qb_qabstracttablemodel_create(void* logicModel, const QbMetaObject* metaObject,
                                        QbQObjectCallback callback,
                                        const QbQAbstractItemModelCallbacks* callbacks);
QbModelIndex* qb_qabstracttablemodel_index(QbObject* model, int32_t row, int32_t column,
                                           const QbModelIndex* parent);
QbModelIndex* qb_qabstracttablemodel_parent(QbObject* model, const QbModelIndex* child);

QbMetaObject* qb_qabstractitemmodel_qmetaobject(void);
QbObject* qb_qabstractitemmodel_create(void* logicModel, const QbMetaObject* metaObject,
                                       QbQObjectCallback callback,
                                       const QbQAbstractItemModelCallbacks* callbacks);

void qb_qabstractitemmodel_beginInsertRows(QbObject* model, const QbModelIndex* parent,
                                           int32_t first, int32_t last);
void qb_qabstractitemmodel_endInsertRows(QbObject* model);
void qb_qabstractitemmodel_beginRemoveRows(QbObject* model, const QbModelIndex* parent,
                                           int32_t first, int32_t last);
void qb_qabstractitemmodel_endRemoveRows(QbObject* model);
// Answers Qt's acceptance of the move; a refused move must not be ended.
bool qb_qabstractitemmodel_beginMoveRows(QbObject* model, const QbModelIndex* sourceParent,
                                         int32_t sourceFirst, int32_t sourceLast,
                                         const QbModelIndex* destinationParent,
                                         int32_t destinationRow);
void qb_qabstractitemmodel_endMoveRows(QbObject* model);
void qb_qabstractitemmodel_beginInsertColumns(QbObject* model, const QbModelIndex* parent,
                                              int32_t first, int32_t last);
void qb_qabstractitemmodel_endInsertColumns(QbObject* model);
void qb_qabstractitemmodel_beginRemoveColumns(QbObject* model, const QbModelIndex* parent,
                                              int32_t first, int32_t last);
void qb_qabstractitemmodel_endRemoveColumns(QbObject* model);
void qb_qabstractitemmodel_beginResetModel(QbObject* model);
void qb_qabstractitemmodel_endResetModel(QbObject* model);
void qb_qabstractitemmodel_dataChanged(QbObject* model, const QbModelIndex* topLeft,
                                       const QbModelIndex* bottomRight, const int32_t* roles,
                                       int32_t rolesCount);
QbModelIndex* qb_qabstractitemmodel_createIndex(QbObject* model, int32_t row, int32_t column,
                                                void* pointer);
bool qb_qabstractitemmodel_setData(QbObject* model, const QbModelIndex* index,
                                   const QbVariant* value, int32_t role);
QbRoleNames* qb_qabstractitemmodel_roleNames(QbObject* model);
int32_t qb_qabstractitemmodel_flags(QbObject* model, const QbModelIndex* index);
QbVariant* qb_qabstractitemmodel_headerData(QbObject* model, int32_t section, int32_t orientation,
                                            int32_t role);
bool qb_qabstractitemmodel_hasChildren(QbObject* model, const QbModelIndex* parent);
bool qb_qabstractitemmodel_hasIndex(QbObject* model, int32_t row, int32_t column,
                                    const QbModelIndex* parent);
bool qb_qabstractitemmodel_canFetchMore(QbObject* model, const QbModelIndex* parent);
void qb_qabstractitemmodel_fetchMore(QbObject* model, const QbModelIndex* parent);

// ---- model indexes -------------------------------------------------------------

QbModelIndex* qb_qmodelindex_create(void);
QbModelIndex* qb_qmodelindex_create_qmodelindex(const QbModelIndex* index);
void qb_qmodelindex_delete(QbModelIndex* index);
int32_t qb_qmodelindex_row(const QbModelIndex* index);
int32_t qb_qmodelindex_column(const QbModelIndex* index);
bool qb_qmodelindex_isValid(const QbModelIndex* index);
QbVariant* qb_qmodelindex_data(const QbModelIndex* index, int32_t role);
QbModelIndex* qb_qmodelindex_parent(const QbModelIndex* index);
QbModelIndex* qb_qmodelindex_child(const QbModelIndex* index, int32_t row, int32_t column);
QbModelIndex* qb_qmodelindex_sibling(const QbModelIndex* index, int32_t row, int32_t column);
void qb_qmodelindex_assign(QbModelIndex* target, const QbModelIndex* source);
void* qb_qmodelindex_internalPointer(const QbModelIndex* index);

// ---- role-name tables ------------------------------------------------------------

QbRoleNames* qb_qhash_int_qbytearray_create(void);
void qb_qhash_int_qbytearray_delete(QbRoleNames* table);
void qb_qhash_int_qbytearray_insert(QbRoleNames* table, int32_t role, const char* name);
char* qb_qhash_int_qbytearray_value(const QbRoleNames* table, int32_t role);

#ifdef __cplusplus
}  // extern "C"
#endif

// The application, engine, settings, timers, URLs, utilities and QML type
// registration families.
#include "qml_bridge/qb_application.h"
#include "qml_bridge/qb_registration.h"
#include "qml_bridge/qb_settings.h"
#include "qml_bridge/qb_utilities.h"
