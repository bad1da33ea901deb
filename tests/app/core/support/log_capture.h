#pragma once

#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logging/logger.h"

namespace velkor::test {

// One log line as the sinks wrote it, taken apart for assertions.
struct CapturedLine {
  logging::LogLevel level;
  std::string line;

  // The message between the timestamp and the topics, without its padding.
  [[nodiscard]] std::string message() const {
    // "LVL yyyy-MM-dd HH:mm:ss.fff+hh:mm message   topics=... tid=..."; a
    // line without a topic goes on with " tid=".
    std::size_t start = 4;
    for (int spaces = 0; spaces < 2 && start < line.size(); ++start) {
      if (line[start] == ' ') ++spaces;
    }
    std::size_t end = line.find(" topics=\"", start);
    if (end == std::string::npos) end = line.find(" tid=", start);
    std::string text =
        line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  [[nodiscard]] std::string topic() const { return property("topics").value_or(""); }

  // A named property's value, unquoted and unescaped; nullopt when absent.
  [[nodiscard]] std::optional<std::string> property(std::string_view name) const {
    const std::string key = " " + std::string(name) + "=";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return std::nullopt;
    std::size_t i = at + key.size();
    std::string value;
    if (i < line.size() && line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          ++i;
          switch (line[i]) {
            case 'n':
              value.push_back('\n');
              break;
            case 'r':
              value.push_back('\r');
              break;
            case 't':
              value.push_back('\t');
              break;
            default:
              value.push_back(line[i]);
              break;
          }
        } else {
          value.push_back(line[i]);
        }
      }
      return value;
    }
    for (; i < line.size() && line[i] != ' ' && line[i] != '\n'; ++i) value.push_back(line[i]);
    return value;
  }
};

// Collects every log line written while it lives (from any thread) and keeps
// them off standard output.
class LogCapture {
 public:
  LogCapture() {
    logging::setStandardOutputEnabled(false);
    logging::setLogLevel(logging::LogLevel::None);
    logging::setLineForwarder([this](logging::LogLevel level, const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, line});
    });
  }
  ~LogCapture() {
    logging::setLineForwarder(nullptr);
    logging::setStandardOutputEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] std::vector<CapturedLine> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

  // Lines of one topic only.
  [[nodiscard]] std::vector<CapturedLine> topicLines(std::string_view topic) const {
    std::vector<CapturedLine> found;
    for (const auto& line : lines()) {
      if (line.topic() == topic) found.push_back(line);
    }
    return found;
  }

  [[nodiscard]] std::vector<CapturedLine> withMessage(std::string_view message) const {
    std::vector<CapturedLine> found;
    for (const auto& line : lines()) {
      if (line.message() == message) found.push_back(line);
    }
    return found;
  }

  // Lines at `level` that contain every one of the given pieces.
  [[nodiscard]] int count(logging::LogLevel level,
                          std::initializer_list<std::string_view> pieces) const {
    int found = 0;
    for (const auto& line : lines()) {
      bool all = line.level == level;
      for (const std::string_view piece : pieces) {
        all = all && line.line.find(piece) != std::string::npos;
      }
      if (all) ++found;
    }
    return found;
  }

  [[nodiscard]] bool contains(std::string_view text) const {
    for (const auto& line : lines()) {
      if (line.line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<CapturedLine> lines_;
};

}  // namespace velkor::test
