#pragma once

#include "logging/logger.h"

namespace QB {

// The bridge's own log topic (failures that belong to no logic object).
inline const velkor::logging::Logger& bridgeLog() {
  static const velkor::logging::Logger logger{"qml-bridge"};
  return logger;
}

}  // namespace QB
