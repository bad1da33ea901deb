#pragma once

#include "qml_bridge/qb_application.h"

#ifdef __cplusplus
extern "C" {
#endif

// Runs `task(context)` once on the GUI thread after the first window among
// the engine's root objects has shown its first frame (call it after load);
// without such a window on the next turn of the event loop, and at the
// latest a few seconds on. `release(context)` follows once the task has run
// or can no longer run. Either function may be null.
void qb_qqmlapplicationengine_after_first_frame(QbQmlApplicationEngine* engine,
                                                void (*task)(void* context),
                                                void (*release)(void* context), void* context);

#ifdef __cplusplus
}
#endif
