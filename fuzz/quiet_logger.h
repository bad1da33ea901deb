#pragma once

#include "logging/logger.h"

namespace velkor::fuzz {

// Turns the logger off on the first call: the targets feed it millions of
// refused inputs, and its output would bury what the fuzzer prints.
inline void silenceLoggerOnce() {
  static const bool quiet = [] {
    logging::setStandardOutputEnabled(false);
    logging::setLogLevel(logging::LogLevel::None);
    return true;
  }();
  (void)quiet;
}

}  // namespace velkor::fuzz
