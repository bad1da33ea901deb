#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "libvelkor.h"
#include "libvelkor_testing.h"
#include "standin_profile.h"
#include "support/fast_kdf.h"
#include "support/test_paths.h"
#include "support/wait_until.h"

namespace velkor::test {

using Json = nlohmann::ordered_json;

// Copies a library text and releases it with the library's Free.
std::string take(char* text);
Json takeJson(char* text);

// Signals seen by the registered callback, with the thread that delivered them.
struct SeenSignal {
  Json json;
  std::thread::id thread;
};
class SignalRecorder {
 public:
  static SignalRecorder& instance();
  void clear();
  // Waits until a signal of `type` arrived (after `from` already seen ones).
  std::vector<SeenSignal> waitFor(const std::string& type, std::size_t count = 1,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(30));
  std::vector<SeenSignal> all();
  static void callback(const char* text);

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<SeenSignal> seen_;
};

// A fresh library state over a fresh data folder.
class LibvelkorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Json rpc(const std::string& method, const Json& params = Json::array());
  // The "result" of a successful call; fails the test otherwise.
  Json rpcResult(const std::string& method, const Json& params = Json::array());

  using Created = MadeProfile;
  // Runs the onboarding road: generate, store, store derived, save and login.
  Created createProfile(const std::string& displayName, const std::string& password);

  std::unique_ptr<TempDir> dir;
};

}  // namespace velkor::test
