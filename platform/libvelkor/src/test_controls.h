#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace velkor::standin {

// State behind the test-only controls: the log of received calls, failures
// and canned results queued for the next call of a method.
class TestControls {
 public:
  // The log lives in the running app too: only the most recent calls are kept.
  static constexpr std::size_t kMaxLoggedCalls = 4096;

  static TestControls& instance();

  void record(const std::string& function, nlohmann::ordered_json args);
  [[nodiscard]] std::string requestLog();
  void clearLog();

  struct Failure {
    int code = 0;
    std::string message;
  };
  void failNext(const std::string& method, int code, const std::string& message);
  [[nodiscard]] std::optional<Failure> takeFailure(const std::string& method);
  void setNextResult(const std::string& method, const std::string& resultJson);
  [[nodiscard]] std::optional<std::string> takeResult(const std::string& method);
  void clearQueued();

 private:
  std::mutex mutex_;
  std::deque<nlohmann::ordered_json> log_;
  std::map<std::string, std::vector<Failure>> failures_;
  std::map<std::string, std::vector<std::string>> results_;
};

}  // namespace velkor::standin
