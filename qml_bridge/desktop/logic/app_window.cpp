/*
 * Passes the engine pointer on to the flat functions for the main window's activation.
 */
#include "qml_bridge/desktop/app_window.h"

#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::qml {

void app_makeItActive(void* engine) { qb_app_make_it_active(engine); }

bool app_isActive(void* engine) { return qb_app_is_active(engine); }

}  // namespace velkor::qml
