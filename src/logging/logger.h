#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <variant>

#include "logging/log_level.h"

namespace velkor::logging {

// One named property of a log record. Text values are quoted or escaped in
// the line when they need it; numbers and booleans are written bare.
struct Field {
  using Value = std::variant<std::string, std::int64_t, std::uint64_t, double, bool>;

  Field(std::string_view name, std::string_view value) : name(name), value(std::string(value)) {}
  Field(std::string_view name, const std::string& value) : name(name), value(value) {}
  Field(std::string_view name, const char* value)
      : name(name), value(std::string(value == nullptr ? "" : value)) {}
  Field(std::string_view name, bool value) : name(name), value(value) {}
  Field(std::string_view name, double value) : name(name), value(value) {}
  template <typename I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Field(std::string_view name, I value)
      : name(name),
        value(std::is_signed_v<I> ? Value(static_cast<std::int64_t>(value))
                                  : Value(static_cast<std::uint64_t>(value))) {}

  std::string_view name;
  Value value;
};

using Fields = std::initializer_list<Field>;

// A component's logger: every record it writes carries the component's topic.
// Cheap to copy; usually one static instance per component.
class Logger {
 public:
  explicit Logger(std::string_view topic) : topic_(topic) {}

  void trace(std::string_view message, Fields fields = {},
             std::source_location where = std::source_location::current()) const {
    write(LogLevel::Trace, message, fields, where);
  }
  void debug(std::string_view message, Fields fields = {},
             std::source_location where = std::source_location::current()) const {
    write(LogLevel::Debug, message, fields, where);
  }
  void info(std::string_view message, Fields fields = {},
            std::source_location where = std::source_location::current()) const {
    write(LogLevel::Info, message, fields, where);
  }
  void notice(std::string_view message, Fields fields = {},
              std::source_location where = std::source_location::current()) const {
    write(LogLevel::Notice, message, fields, where);
  }
  void warn(std::string_view message, Fields fields = {},
            std::source_location where = std::source_location::current()) const {
    write(LogLevel::Warn, message, fields, where);
  }
  void error(std::string_view message, Fields fields = {},
             std::source_location where = std::source_location::current()) const {
    write(LogLevel::Error, message, fields, where);
  }
  void fatal(std::string_view message, Fields fields = {},
             std::source_location where = std::source_location::current()) const {
    write(LogLevel::Fatal, message, fields, where);
  }

  void write(LogLevel level, std::string_view message, Fields fields,
             std::source_location where) const;

  [[nodiscard]] const std::string& topic() const { return topic_; }

 private:
  std::string topic_;
};

// The active level, process-wide. None (the start value) lets every record through.
void setLogLevel(LogLevel level);
[[nodiscard]] LogLevel logLevel();
[[nodiscard]] bool isEnabled(LogLevel level);

// Receives every finished line (with its final line break) after standard
// output; the entry uses it to forward log lines as signals. Null clears it.
using LineForwarder = std::function<void(LogLevel, const std::string& line)>;
void setLineForwarder(LineForwarder forwarder);

// Opens (or re-opens) the file every line is appended to; parent folders are
// created. Returns false when the file cannot be opened; the other sinks go on.
bool openLogFile(const std::string& path);
void closeLogFile();

// From now until a log file is opened, lines are kept (the first thousand)
// and written into that file first, so that what the program logs before it
// has prepared its logging lands in the data folder's log; closing the log
// file, or opening one, ends the keeping.
void keepEarlyLines();

// Standard output can be silenced (tests that log a lot); on by default.
void setStandardOutputEnabled(bool enabled);

// A message or text property is written up to this many bytes: what it
// quotes may come from outside (a link, a peer's text, a backend's error).
inline constexpr std::size_t kMaxLoggedTextBytes = 4096;

// Builds one line exactly as the sinks write it (without colours), its
// message and each text property cut to kMaxLoggedTextBytes.
[[nodiscard]] std::string formatLine(LogLevel level, std::string_view message,
                                     std::string_view topic, Fields fields,
                                     std::string_view timestamp, std::int64_t threadId,
                                     std::string_view file);

// Local time as "yyyy-MM-dd HH:mm:ss.fff+hh:mm".
[[nodiscard]] std::string currentTimestamp();

}  // namespace velkor::logging
