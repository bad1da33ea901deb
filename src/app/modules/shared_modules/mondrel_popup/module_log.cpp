/*
 * Picks one of two loggers by host identifier; both are function-local statics, so the returned
 * reference stays valid after the call.
 */
#include "app/modules/shared_modules/mondrel_popup/module_log.h"

namespace velkor::mondrel_popup {

const logging::Logger& popupLog(const std::string& hostIdentifier) {
  static const logging::Logger settings{"profile-section-profile-module"};
  static const logging::Logger app{"app-controller"};
  return hostIdentifier == "Settings-MondrelModule" ? settings : app;
}

}  // namespace velkor::mondrel_popup
