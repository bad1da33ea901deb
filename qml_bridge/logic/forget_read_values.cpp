/*
 * Hands the object's Qt handle to the bridge's kept-value calls. An object whose handle is still
 * null is skipped silently.
 */
#include "qml_bridge/logic/forget_read_values.h"

#include "qml_bridge/qb_kept_values.h"

namespace velkor::qml {

void forgetReadValues(const QObject& object) {
  if (object.vptr() != nullptr) qb_qobject_forget_kept_values(object.vptr());
}

void keepNoReadValues(const QObject& object) {
  if (object.vptr() != nullptr) qb_qobject_keep_no_values(object.vptr());
}

}  // namespace velkor::qml
