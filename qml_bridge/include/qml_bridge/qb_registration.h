#pragma once

// The flat interface of QML type registration: a bridged type registered
// here can be created by name from QML files, or used as one shared instance.
// The application itself registers no type. Included by qb.h.

#include <stdint.h>

#include "qml_bridge/qb_handles.h"

#ifdef __cplusplus
extern "C" {
#endif

// Called when QML creates an instance: the logic makes its object, stores its
// address in `*logicObject` and the bridged Qt object it made for it in
// `*bridgedObject`. `instance` is the QML instance that wraps it.
typedef void (*QbQmlCreateCallback)(int32_t typeId, QbObject* instance, void** logicObject,
                                    QbObject** bridgedObject);
// Called when the QML instance goes, before the bridged object is deleted.
typedef void (*QbQmlDeleteCallback)(int32_t typeId, void* logicObject);

typedef struct QmlRegisterType {
  int32_t major;
  int32_t minor;
  const char* uri;
  const char* qml;                       // the QML type name
  const QbMetaObject* staticMetaObject;  // the type's run-time meta-object
  QbQmlCreateCallback createCallback;
  QbQmlDeleteCallback deleteCallback;
} QmlRegisterType;

// Each answers the QML type id, or -1 when the record is unusable or the
// fixed pool of 36 types of that kind (plain objects, models, singleton
// objects, singleton models) is used up. The record is copied.
int32_t qb_qdeclarative_qmlregistertype(const QmlRegisterType* type);
int32_t qb_qdeclarative_qmlregistersingletontype(const QmlRegisterType* type);

#ifdef __cplusplus
}  // extern "C"
#endif
