#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "logging/log_level.h"

namespace velkor::entry {

// The log file of one start: "app_" + local time as yyyyMMdd_HHmmss + ".log".
[[nodiscard]] std::string logFileName(const std::tm& localTime);

// The forwarding sink's writer: hands each finished line to the signals
// manager as a log-line signal ({"type":"logline","event":<line>}), while its
// target is set; drops it otherwise. A line logged while a line is being
// forwarded on the same thread is not forwarded (it would loop).
void logLineForwarder(logging::LogLevel level, const std::string& line);

// The JSON text a forwarded line travels in.
[[nodiscard]] std::string logLineSignal(const std::string& line);

// Completes the logging set-up at start: the forwarder, the active level from
// LOG_LEVEL (`logLevelVariable`, nothing when unset) and the dated log file in
// `logDir`, opened for appending. Answers the file's path.
std::string prepareLogging(const std::string& logDir,
                           const std::optional<std::string>& logLevelVariable);

}  // namespace velkor::entry
