#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "logging/logger.h"

namespace velkor::test {

// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    logging::setLineForwarder([this](logging::LogLevel level, const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back({level, line});
    });
  }
  ~LogCapture() { logging::setLineForwarder(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    logging::LogLevel level;
    std::string text;
  };

  [[nodiscard]] std::vector<Line> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

  // Lines at `level` that contain every one of the given pieces.
  [[nodiscard]] int count(logging::LogLevel level,
                          std::initializer_list<std::string_view> pieces) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
      return line.level == level && std::all_of(pieces.begin(), pieces.end(), [&](auto piece) {
               return line.text.find(piece) != std::string::npos;
             });
    }));
  }

  // Whether any line contains the text (for checks that a secret never shows).
  [[nodiscard]] bool anyContains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& line) { return line.text.find(text) != std::string::npos; });
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace velkor::test
