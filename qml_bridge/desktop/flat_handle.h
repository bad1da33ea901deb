#pragma once

#include <QObject>

#include "qml_bridge/qb.h"

namespace Velkor {

// An object handle is the pointer to the Qt object itself.
[[nodiscard]] inline QbObject* toHandle(QObject* object) {
  return reinterpret_cast<QbObject*>(object);
}

// The object behind a handle when it is of the expected class; null for a
// null handle or a handle of another kind of object.
template <class T>
[[nodiscard]] T* fromHandle(QbObject* handle) {
  return handle == nullptr ? nullptr : qobject_cast<T*>(reinterpret_cast<QObject*>(handle));
}

}  // namespace Velkor
