#pragma once

// Conversions between the flat interface's opaque handles and the Qt objects
// behind them. Only the Qt side of the bridge includes this.

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QVariant>
#include <memory>

#include "qml_bridge/qb.h"

namespace QB {
class QbIQMetaObject;
}

// The meta-object handle: one shared reference to a bridge meta-object.
struct QbMetaObject {
  std::shared_ptr<const QB::QbIQMetaObject> metaObject;
};

namespace QB {

using RoleNameTable = QHash<int, QByteArray>;

inline QVariant* toQt(QbVariant* v) { return reinterpret_cast<QVariant*>(v); }
inline const QVariant* toQt(const QbVariant* v) { return reinterpret_cast<const QVariant*>(v); }
inline QbVariant* toHandle(QVariant* v) { return reinterpret_cast<QbVariant*>(v); }
inline const QbVariant* toHandle(const QVariant* v) {
  return reinterpret_cast<const QbVariant*>(v);
}

inline QObject* toQt(QbObject* o) { return reinterpret_cast<QObject*>(o); }
inline const QObject* toQt(const QbObject* o) { return reinterpret_cast<const QObject*>(o); }
inline QbObject* toHandle(QObject* o) { return reinterpret_cast<QbObject*>(o); }

inline QModelIndex* toQt(QbModelIndex* i) { return reinterpret_cast<QModelIndex*>(i); }
inline QbModelIndex* toHandle(QModelIndex* i) { return reinterpret_cast<QbModelIndex*>(i); }
inline const QbModelIndex* toHandle(const QModelIndex* i) {
  return reinterpret_cast<const QbModelIndex*>(i);
}
// A null index handle reads as the invalid index.
inline const QModelIndex& indexOf(const QbModelIndex* i) {
  static const QModelIndex invalid;
  return i == nullptr ? invalid : *reinterpret_cast<const QModelIndex*>(i);
}
// A null variant handle reads as the invalid variant.
inline const QVariant& variantOf(const QbVariant* v) {
  static const QVariant invalid;
  return v == nullptr ? invalid : *reinterpret_cast<const QVariant*>(v);
}

inline RoleNameTable* toQt(QbRoleNames* t) { return reinterpret_cast<RoleNameTable*>(t); }
inline const RoleNameTable* toQt(const QbRoleNames* t) {
  return reinterpret_cast<const RoleNameTable*>(t);
}
inline QbRoleNames* toHandle(RoleNameTable* t) { return reinterpret_cast<QbRoleNames*>(t); }

// A text answered to the logic: a new char array the caller frees with
// qb_chararray_delete.
char* newText(const QByteArray& utf8);

}  // namespace QB
