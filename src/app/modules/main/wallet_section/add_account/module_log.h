#pragma once

#include "logging/logger.h"

namespace velkor::add_account {

// The add/edit account module writes under the wallet section's topic.
[[nodiscard]] inline const logging::Logger& moduleLog() {
  static const logging::Logger logger("wallet-section-module");
  return logger;
}

}  // namespace velkor::add_account
