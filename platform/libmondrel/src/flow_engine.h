#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "hardware_store.h"
#include "pairing_store.h"
#include "protocol.h"

// Runs the card flows the app starts, one at a time, on a worker thread of its
// own, and owns the simulated hardware and this computer's pairings. Flows
// report through the signal queue and pause while they wait for input, for a
// card or for another card. Owned by the library object; every member is
// guarded by one mutex, which the worker drops while it waits.
namespace velkor::mondrel {

class SignalQueue;
class FlowContext;

class FlowEngine {
 public:
  explicit FlowEngine(SignalQueue& signals);
  ~FlowEngine();
  FlowEngine(const FlowEngine&) = delete;
  FlowEngine& operator=(const FlowEngine&) = delete;

  // The app's calls. Each answers {"error": ""} or {"error": reason}; starting
  // while a flow runs replaces that flow.
  [[nodiscard]] std::string start(int flowType, std::string_view paramsJson);
  [[nodiscard]] std::string resume(std::string_view paramsJson);
  [[nodiscard]] std::string cancel();
  [[nodiscard]] std::string init(std::string_view pairingsFile);

  // Test controls. A change runs under the lock, is saved and wakes the flow;
  // it answers false when it could not be made.
  using HardwareChange = std::function<bool(HardwareStore&, PairingStore&)>;
  bool changeHardware(const HardwareChange& change);
  void failNextOperation(std::string error);
  // True once the flow waits (for input or a card) or has ended.
  [[nodiscard]] bool waitIdle(std::chrono::milliseconds timeout);
  void reset();
  bool useStateFile(const std::string& path);
  [[nodiscard]] nlohmann::json publicState();

 private:
  friend class FlowContext;

  struct Run {
    std::uint64_t id = 0;
    int type = 0;
    nlohmann::json params;
  };

  void workerLoop();
  void execute(Run run);
  // Stops the running flow and waits until the worker has left it.
  void cancelLocked(std::unique_lock<std::mutex>& lock);
  // Lock held: something the worker may wait for has changed.
  void wake();

  SignalQueue& signals_;
  std::mutex mutex_;
  std::condition_variable changed_;
  HardwareStore hardware_;
  PairingStore pairings_;
  std::optional<std::string> failNext_;
  std::optional<Run> pending_;
  std::uint64_t activeRun_ = 0;
  std::uint64_t nextRunId_ = 1;
  bool cancelRequested_ = false;
  bool workerBlocked_ = false;
  nlohmann::json resumeParams_ = nlohmann::json::object();
  bool resumeArrived_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace velkor::mondrel
