// Flat functions of QML type registration.
#include <optional>

#include "handles.h"
#include "qml_register_type.h"

namespace {

// The bridge's copy of a caller's record; none for a record it cannot use.
std::optional<QB::QmlRegisterType> copyOf(const QmlRegisterType* type) {
  if (type == nullptr || type->uri == nullptr || type->qml == nullptr ||
      type->staticMetaObject == nullptr || !type->staticMetaObject->metaObject) {
    return std::nullopt;
  }
  QB::QmlRegisterType copy;
  copy.major = type->major;
  copy.minor = type->minor;
  copy.uri = QByteArray(type->uri);
  copy.qml = QByteArray(type->qml);
  copy.staticMetaObject = type->staticMetaObject->metaObject;
  copy.createCallback = type->createCallback;
  copy.deleteCallback = type->deleteCallback;
  return copy;
}

}  // namespace

extern "C" {

int32_t qb_qdeclarative_qmlregistertype(const QmlRegisterType* type) {
  auto copy = copyOf(type);
  return copy ? QB::qbQmlRegisterType(std::move(*copy)) : -1;
}

int32_t qb_qdeclarative_qmlregistersingletontype(const QmlRegisterType* type) {
  auto copy = copyOf(type);
  return copy ? QB::qbQmlRegisterSingletonType(std::move(*copy)) : -1;
}

}  // extern "C"
