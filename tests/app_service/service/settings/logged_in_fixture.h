#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/signals/signals_manager.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/finished_tasks.h"
#include "app/core/support/log_capture.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "support/event_names.h"
#include "support/test_paths.h"

// The services of the settings area over the backend stand-in with a freshly
// created, logged-in profile, a bus, a task pool and the shipped fleets file.
namespace velkor::test {

using Json = nlohmann::ordered_json;

class LoggedInTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The params of every JSON-RPC call of `method` since the last clear.
  [[nodiscard]] static std::vector<Json> rpcCalls(std::string_view method);
  // Every JSON-RPC method called since the last clear, in order.
  [[nodiscard]] static std::vector<std::string> rpcMethods();
  static void clearCalls();
  // The next call of `method` fails with this message.
  static void failNext(const std::string& method, const std::string& message = "refused");
  static void answerNext(const std::string& method, const Json& result);
  // A call made directly against the stand-in (to look at or change what it
  // stores behind the services' backs).
  static Json backendResult(const std::string& method, const Json& params = Json::array());

  // Every payload of the event from now on, oldest first.
  template <typename T>
  std::vector<std::shared_ptr<const T>>& record(const core::Event<T>& event) {
    auto list = std::make_shared<std::vector<std::shared_ptr<const T>>>();
    recorded_.push_back(list);
    events_.on(event, [raw = list.get()](std::shared_ptr<const T> args) {
      raw->push_back(std::move(args));
    });
    return *list;
  }

  // Has the backend stand-in send a "messages.new" signal with this event
  // and waits until the bus has published it: the road of the program, from
  // the library's signal thread through the signal target to a real signals
  // manager. False when nothing was published in time.
  [[nodiscard]] bool deliverMessagesNew(const Json& event);

  // finishTasks of the fixture's pool.
  void finishTasks();

  TempDir dir_{"settings-test"};
  LogCapture logs_;
  core::EventEmitter events_;
  std::unique_ptr<core::ThreadPool> pool_;
  std::unique_ptr<core::FleetConfiguration> fleets_;
  std::shared_ptr<core::SignalsManager> signals_;  // made by the first delivery
  std::string hashedPassword_;
  std::string walletAddress_;

 private:
  std::vector<std::shared_ptr<void>> recorded_;
};

}  // namespace velkor::test
