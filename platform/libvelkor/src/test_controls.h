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
  // Only the most recent calls are kept.
  static constexpr std::size_t kMaxLoggedCalls = 4096;

  static TestControls& instance();

  // Calls carry seed phrases, password hashes and private keys: they are
  // kept only while a test has turned recording on, never in a running app.
  void setRecording(bool on);
  void record(const std::string& function, nlohmann::ordered_json args);
  [[nodiscard]] std::string requestLog();
  // Overwrites the recorded texts before dropping them.
  void clearLog();

  struct Failure {
    int code = 0;
    std::string message;
  };
  void failNext(const std::string& method, int code, const std::string& message);
  // Every call of `method` fails until `stopFailing`.
  void failEvery(const std::string& method, int code, const std::string& message);
  void stopFailing(const std::string& method);
  [[nodiscard]] std::optional<Failure> takeFailure(const std::string& method);
  void setNextResult(const std::string& method, const std::string& resultJson);
  [[nodiscard]] std::optional<std::string> takeResult(const std::string& method);
  void clearQueued();

  // The release that "updates_check" announces; an empty version: none.
  struct Release {
    std::string version;
    std::string url;
  };
  void setAvailableRelease(Release release);
  [[nodiscard]] Release availableRelease();

 private:
  std::mutex mutex_;
  bool recording_ = false;
  std::deque<nlohmann::ordered_json> log_;
  std::map<std::string, std::vector<Failure>> failures_;
  std::map<std::string, Failure> lastingFailures_;
  std::map<std::string, std::vector<std::string>> results_;
  Release release_;
};

}  // namespace velkor::standin
