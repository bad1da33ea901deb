/*
 * Keeps one process-wide set of test switches: a log of received calls, failures and results to
 * serve per method, and the release to announce. Queued failures and results are taken in the
 * order they were added, each once. One mutex guards all of it, and what the getters return are
 * copies, so no reference to guarded state leaves the lock.
 */
#include "test_controls.h"

#include "fork_guard.h"
#include "json_util.h"

namespace velkor::standin {

TestControls& TestControls::instance() {
  // The lambda runs once, so the mutex is registered with keepAcrossFork a single time, before a
  // caller gets the object.
  static TestControls& controls = []() -> TestControls& {
    static TestControls made;
    keepAcrossFork(made.mutex_, ForkOrder::Leaf);
    return made;
  }();
  return controls;
}

void TestControls::setRecording(bool on) {
  std::lock_guard lock(mutex_);
  recording_ = on;
}

void TestControls::record(const std::string& function, nlohmann::ordered_json args) {
  std::lock_guard lock(mutex_);
  if (!recording_) {
    // args was taken by value, so this copy is wiped even though nothing is logged.
    wipeJson(args);
    return;
  }
  if (log_.size() == kMaxLoggedCalls) {
    wipeJson(log_.front());
    log_.pop_front();
  }
  log_.push_back({{"function", function}, {"args", std::move(args)}});
}

std::string TestControls::requestLog() {
  std::lock_guard lock(mutex_);
  nlohmann::ordered_json log = nlohmann::ordered_json::array();
  for (const auto& call : log_) log.push_back(call);
  // Invalid UTF-8 in an argument is replaced, where the default handler would make dump throw.
  return log.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void TestControls::clearLog() {
  std::lock_guard lock(mutex_);
  for (auto& call : log_) wipeJson(call);
  log_.clear();
}

void TestControls::failNext(const std::string& method, int code, const std::string& message) {
  std::lock_guard lock(mutex_);
  failures_[method].push_back({code, message});
}

void TestControls::failEvery(const std::string& method, int code, const std::string& message) {
  std::lock_guard lock(mutex_);
  lastingFailures_[method] = {code, message};
}

void TestControls::stopFailing(const std::string& method) {
  std::lock_guard lock(mutex_);
  lastingFailures_.erase(method);
}

std::optional<TestControls::Failure> TestControls::takeFailure(const std::string& method) {
  std::lock_guard lock(mutex_);
  // A lasting failure wins and leaves the queued ones untouched, so they are served once
  // stopFailing has run.
  if (const auto lasting = lastingFailures_.find(method); lasting != lastingFailures_.end())
    return lasting->second;
  auto it = failures_.find(method);
  if (it == failures_.end() || it->second.empty()) return std::nullopt;
  Failure f = it->second.front();
  it->second.erase(it->second.begin());
  return f;
}

void TestControls::setNextResult(const std::string& method, const std::string& resultJson) {
  std::lock_guard lock(mutex_);
  results_[method].push_back(resultJson);
}

std::optional<std::string> TestControls::takeResult(const std::string& method) {
  std::lock_guard lock(mutex_);
  auto it = results_.find(method);
  if (it == results_.end() || it->second.empty()) return std::nullopt;
  std::string r = it->second.front();
  it->second.erase(it->second.begin());
  return r;
}

void TestControls::clearQueued() {
  std::lock_guard lock(mutex_);
  failures_.clear();
  lastingFailures_.clear();
  results_.clear();
  // The call log and the recording switch stay as they are.
  release_ = {};
}

void TestControls::setAvailableRelease(Release release) {
  std::lock_guard lock(mutex_);
  release_ = std::move(release);
}

TestControls::Release TestControls::availableRelease() {
  std::lock_guard lock(mutex_);
  return release_;
}

}  // namespace velkor::standin
