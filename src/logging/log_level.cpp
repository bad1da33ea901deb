/*
 * Converts log levels to and from text. Parsing normalises both the given text and each name in
 * the table before comparing them, so the table can keep its readable spelling. The three-letter
 * names are a separate mapping that parsing does not accept: "INF" gives no level.
 */
#include "logging/log_level.h"

#include <array>
#include <string>
#include <utility>

namespace velkor::logging {
namespace {

constexpr std::array<std::pair<LogLevel, std::string_view>, 8> kLevels{{
    {LogLevel::None, "None"},
    {LogLevel::Trace, "Trace"},
    {LogLevel::Debug, "Debug"},
    {LogLevel::Info, "Info"},
    {LogLevel::Notice, "Notice"},
    {LogLevel::Warn, "Warn"},
    {LogLevel::Error, "Error"},
    {LogLevel::Fatal, "Fatal"},
}};

std::string normalise(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Keeping the first character makes its case count: "WARN" and "W_ARN" both become "Warn" and
    // match, while "warn" stays as it is and does not.
    if (i == 0) {
      out.push_back(c);
    } else if (c == '_') {
      continue;
    } else if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string_view shortName(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return "TRC";
    case LogLevel::Debug:
      return "DBG";
    case LogLevel::Info:
      return "INF";
    case LogLevel::Notice:
      return "NOT";
    case LogLevel::Warn:
      return "WRN";
    case LogLevel::Error:
      return "ERR";
    case LogLevel::Fatal:
      return "FAT";
    case LogLevel::None:
      break;
  }
  return "";
}

std::optional<LogLevel> parseLogLevel(std::string_view text) {
  const std::string wanted = normalise(text);
  for (const auto& [level, name] : kLevels) {
    if (normalise(name) == wanted) {
      return level;
    }
  }
  return std::nullopt;
}

LogLevel logLevelFromEnvironmentText(std::string_view text) {
  // An empty text matches no name either, so it also gives Info.
  return parseLogLevel(text).value_or(LogLevel::Info);
}

}  // namespace velkor::logging
