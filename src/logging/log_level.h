#pragma once

#include <optional>
#include <string_view>

namespace velkor::logging {

// Ordered by severity; a record is written when its level is at or above the
// active level. None is the lowest value, so with None every record passes.
enum class LogLevel : int { None = 0, Trace, Debug, Info, Notice, Warn, Error, Fatal };

// Three-letter name written in each line ("TRC", "DBG", ...); empty for None.
[[nodiscard]] std::string_view shortName(LogLevel level);

// Reads a level name the way LOG_LEVEL is read: the first character kept as
// is, later upper-case letters lowered and underscores dropped, then compared
// with the level names treated the same way. No match gives nullopt.
[[nodiscard]] std::optional<LogLevel> parseLogLevel(std::string_view text);

// LOG_LEVEL's rule: a known name gives its level, anything else Info.
[[nodiscard]] LogLevel logLevelFromEnvironmentText(std::string_view text);

}  // namespace velkor::logging
