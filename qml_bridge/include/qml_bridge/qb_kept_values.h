#pragma once

#include "qml_bridge/qb_handles.h"

#ifdef __cplusplus
extern "C" {
#endif

// The object's next property reads ask the logic, whatever was read before.
void qb_qobject_forget_kept_values(QbObject* object);

#ifdef __cplusplus
}
#endif
