#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/core/support/event_loop.h"
#include "entry/logging_setup.h"
#include "entry/signal_receiver.h"
#include "entry/signal_target.h"
#include "libvelkor_testing.h"
#include "logging/logger.h"

namespace velkor::entry {
namespace {

constexpr const char* kSignal = R"({"type":"wallet","event":{"type":"stress"}})";

// Threads of the outside libraries (and log statements on workers) keep
// delivering while the main thread clears the targets and deletes their
// receivers, as the teardown does. Under the address sanitizer a post that
// touched a deleted receiver would fail the run.
TEST(SignalTeardown, LateSignalsAfterTheTargetsAreClearedAreDroppedSafely) {
  logging::setLogLevel(logging::LogLevel::Info);
  logging::setLineForwarder(logLineForwarder);
  auto backendReceiver = qml::makeBridged<test::SignalReceiver>();
  auto mondrelReceiver = qml::makeBridged<test::SignalReceiver>();
  signalsManagerTarget().set(backendReceiver->vptr());
  mondrelServiceTarget().set(mondrelReceiver->vptr());
  setupRemoteSignalsHandling();

  std::atomic<bool> stop{false};
  std::atomic<long> fired{0};
  // Until the callbacks have fired `count` times more.
  const auto firedMore = [&](long count) {
    const long from = fired.load();
    return test::waitFor([&] { return fired.load() >= from + count; });
  };
  std::vector<std::thread> threads;
  // As a library thread calls the registered callbacks.
  threads.emplace_back([&] {
    while (!stop) {
      backendSignalCallback(kSignal);
      mondrelSignalCallback(R"({"type":"insert-card"})");
      ++fired;
    }
  });
  // Through the backend stand-in's own signal thread.
  threads.emplace_back([&] {
    while (!stop) {
      VelkorTestEmitSignal(kSignal);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  // Log lines forwarded from a worker.
  threads.emplace_back([&] {
    const logging::Logger log("task-threadpool");
    while (!stop) log.info("worker line");
  });

  ASSERT_TRUE(test::waitFor([&] {
    return backendReceiver->received.size() > 100 && mondrelReceiver->mondrelSignals.size() > 100;
  }));

  // T2: from here on nothing new is posted.
  signalsManagerTarget().clear();
  mondrelServiceTarget().clear();
  test::drainEvents();  // what was queued before still arrives
  const std::size_t backendCount = backendReceiver->received.size();
  const std::size_t mondrelCount = mondrelReceiver->mondrelSignals.size();
  ASSERT_TRUE(firedMore(1000));
  test::drainEvents();
  EXPECT_EQ(backendReceiver->received.size(), backendCount);
  EXPECT_EQ(mondrelReceiver->mondrelSignals.size(), mondrelCount);

  // T6/T7: the receivers go while the threads still fire.
  backendReceiver->dispose();
  backendReceiver.reset();
  mondrelReceiver->dispose();
  mondrelReceiver.reset();
  // New objects may take the old addresses; they must get nothing.
  auto newcomer = qml::makeBridged<test::SignalReceiver>();
  ASSERT_TRUE(firedMore(1000));
  test::drainEvents();
  EXPECT_TRUE(newcomer->received.empty());
  EXPECT_TRUE(newcomer->mondrelSignals.empty());

  stop = true;
  for (auto& thread : threads) thread.join();
  VelkorTestFlushSignals();
  test::drainEvents();
  logging::setLineForwarder(nullptr);
  logging::setLogLevel(logging::LogLevel::None);
}

TEST(SignalTeardown, AClearTargetDropsWithoutReporting) {
  SignalTarget target;
  EXPECT_FALSE(target.isSet());
  EXPECT_FALSE(target.post("text", "receiveSignal"));
  auto receiver = qml::makeBridged<test::SignalReceiver>();
  target.set(receiver->vptr());
  EXPECT_TRUE(target.post("one", "receiveSignal"));
  target.clear();
  EXPECT_FALSE(target.post("two", "receiveSignal"));
  ASSERT_TRUE(test::waitFor([&] { return receiver->received.size() == 1; }));
  test::drainEvents();
  EXPECT_EQ(receiver->received, std::vector<std::string>{"one"});
}

}  // namespace
}  // namespace velkor::entry
