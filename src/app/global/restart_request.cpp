/*
 * Sets an atomic flag before ending Qt's event loop, so code running afterwards can see it.
 */
#include "app/global/restart_request.h"

#include <atomic>

#include "qml_bridge/qb.h"

namespace velkor::global {

namespace {
std::atomic<bool> requested{false};
}  // namespace

void requestRestart() {
  requested = true;
  qb_qguiapplication_quit();
}

bool restartRequested() { return requested; }

}  // namespace velkor::global
