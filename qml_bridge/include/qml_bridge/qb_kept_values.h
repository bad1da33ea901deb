#pragma once

#include "qml_bridge/qb_handles.h"

#ifdef __cplusplus
extern "C" {
#endif

// The object's next property reads ask the logic, whatever was read before.
void qb_qobject_forget_kept_values(QbObject* object);

// From now on every property read of the object asks the logic: nothing is
// kept for it.
void qb_qobject_keep_no_values(QbObject* object);

#ifdef __cplusplus
}
#endif
