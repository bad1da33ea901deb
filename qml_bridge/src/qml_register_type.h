#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <memory>

#include "qb_iq_meta_object.h"
#include "qml_bridge/qb.h"

namespace QB {

// The bridge's own copy of a registration record: the texts are owned and
// the meta-object is held by a shared reference, so the registered type
// outlives whatever the caller passed in.
struct QmlRegisterType {
  int major = 0;
  int minor = 0;
  QByteArray uri;
  QByteArray qml;
  std::shared_ptr<const QbIQMetaObject> staticMetaObject;
  QbQmlCreateCallback createCallback = nullptr;
  QbQmlDeleteCallback deleteCallback = nullptr;
};

// Whether QAbstractItemModel occurs in the meta-object's superclass chain.
[[nodiscard]] bool isQAbstractItemModel(const QMetaObject* metaObject);

// Registers the type in the next free slot of its family (plain objects or
// models, told apart by isQAbstractItemModel); answers Qt's QML type id, or
// -1 once the family's 36 slots are used up.
int qbQmlRegisterType(QmlRegisterType type);
int qbQmlRegisterSingletonType(QmlRegisterType type);

namespace DQAIMW {
// Register the type as a model without looking at its superclass chain. They
// draw on the same model slots and counters as the entry points above, so
// neither can overwrite a slot the other has filled.
int qbQmlRegisterType(QmlRegisterType type);
int qbQmlRegisterSingletonType(QmlRegisterType type);
}  // namespace DQAIMW

}  // namespace QB
