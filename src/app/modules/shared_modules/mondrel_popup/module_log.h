#pragma once

#include <string>

#include "logging/logger.h"

namespace velkor::mondrel_popup {

// The popup writes under its host's topic: the settings page's popup under
// the profile module's, the startup and main hosts' under the app
// controller's.
[[nodiscard]] const logging::Logger& popupLog(const std::string& hostIdentifier);

}  // namespace velkor::mondrel_popup
