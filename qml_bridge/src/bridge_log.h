#pragma once

#include "logging/logger.h"

namespace QB {

// The bridge's own log (failures that belong to no logic object). The bridge
// is no component of the topic table, so its lines carry no topic.
inline const velkor::logging::Logger& bridgeLog() {
  static const velkor::logging::Logger logger{""};
  return logger;
}

}  // namespace QB
