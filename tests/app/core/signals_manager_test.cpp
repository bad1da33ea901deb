/*
 * Drives a bridged SignalsManager the way outside callers do: signal_handler is given its vptr, a
 * JSON text and a slot name, and the result is watched through subscribers on an EventEmitter.
 * Posting only queues a signal, so each test that posts must run the event loop before it looks at
 * what arrived. The tests cover order and thread, the splitting of long bursts into turns, the
 * exact slot name, failing subscribers and the gate for backed-up data.
 */
#include "app/core/signals/signals_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/core/signals/remote_signals/duduve_and_log_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/timers/delayed_call.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/event_loop.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

TEST(SignalsManagerTest, SignalsPostedFromOtherThreadsArePublishedOnTheGuiThreadInOrder) {
  test::LogCapture logs;
  EventEmitter bus;
  auto manager = qml::makeBridged<SignalsManager>(bus);
  // Neither vector has a lock: the subscriber is to run on the test's own thread, which the
  // recorded thread ids confirm.
  std::vector<std::string> lines;
  std::vector<std::thread::id> threads;
  bus.on(core::signalEvent<LogLineSignal>(SignalType::LogLine), [&](const LogLineSignal& line) {
    lines.push_back(line.content);
    threads.push_back(std::this_thread::get_id());
  });

  std::thread poster([&] {
    for (int i = 0; i < 20; ++i) {
      const std::string text = R"({"type":")" + std::string(kLogLineSignalType) +
                               R"(","event":"line )" + std::to_string(i) + "\"}";
      qml::signal_handler(manager->vptr(), text, "receiveSignal");
    }
  });
  // Joining first means all 20 signals are posted before the event loop runs once, so the empty
  // list below shows that posting alone publishes nothing.
  poster.join();
  EXPECT_TRUE(lines.empty());  // nothing runs inside the posting call
  ASSERT_TRUE(test::waitFor([&] { return lines.size() == 20; }));
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(lines[i], "line " + std::to_string(i));
    EXPECT_EQ(threads[i], std::this_thread::get_id());
  }
}

// Builds a log line signal whose subscriber sees "line <i>" as its content, so the index shows
// both loss and reordering.
std::string logLine(int i) {
  return R"({"type":")" + std::string(kLogLineSignalType) + R"(","event":"line )" +
         std::to_string(i) + "\"}";
}

// Each signal costs 10 ms of a clock of the test's own: a turn's 50 ms hold
// five, and other work of the event loop runs between the turns.
TEST(SignalsManagerTest, ABurstLongerThanATurnArrivesWholeAndInOrderOverSeveralTurns) {
  test::LogCapture logs;
  EventEmitter bus;
  // Moves only when the subscriber adds to it, so the split into turns does not depend on the
  // speed of the machine. The manager's clock function holds a reference to it, hence its place
  // before the manager.
  SignalPacer::Clock::time_point clock{};
  auto manager = qml::makeBridged<SignalsManager>(bus, [&clock] { return clock; });
  std::vector<std::string> lines;
  bus.on(core::signalEvent<LogLineSignal>(SignalType::LogLine), [&](const LogLineSignal& line) {
    lines.push_back(line.content);
    clock += std::chrono::milliseconds(10);
    // Thrown after the line is stored and the clock moved on: the third signal still counts, and
    // the other 97 have to arrive in spite of it.
    if (lines.size() == 3) throw std::runtime_error("subscriber failed");
  });
  constexpr int kBurst = 100;
  for (int i = 0; i < kBurst; ++i)
    qml::signal_handler(manager->vptr(), logLine(i), "receiveSignal");
  std::size_t handledWhenOtherWorkRan = 0;
  // Started after the whole burst is posted, this zero-interval call notes how many signals were
  // handled by the time the loop got round to it.
  auto otherWork = DelayedCall::create([&] { handledWhenOtherWorkRan = lines.size(); });
  otherWork->start(0);

  ASSERT_TRUE(test::waitFor([&] { return lines.size() == kBurst; }));
  EXPECT_GT(handledWhenOtherWorkRan, 0u);
  // At five signals a turn, 20 would mean that four turns went by before the timer had its chance;
  // 100 would mean the burst never yielded at all.
  EXPECT_LT(handledWhenOtherWorkRan, 20u);
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(lines[i], "line " + std::to_string(i));
  EXPECT_TRUE(logs.contains("subscriber failed"));
  EXPECT_EQ(manager->waitingSignals(), 0u);

  // Once the burst is through, a lone signal is handled in the turn it comes.
  test::drainEvents();
  // The drain above clears any leftover turn, so the single processEvents call below has to be
  // enough for this signal.
  qml::signal_handler(manager->vptr(), logLine(kBurst), "receiveSignal");
  QCoreApplication::processEvents();
  EXPECT_EQ(lines.size(), kBurst + 1u);
  otherWork->dispose();
  manager->dispose();
}

// The first post differs from the slot's name only in the case of its first letter and must have
// no effect. The drain after the wait gives a second, unwanted publication time to show up.
TEST(SignalsManagerTest, OnlyTheReceiveSignalSlotIsDeclared) {
  test::LogCapture logs;
  EventEmitter bus;
  auto manager = qml::makeBridged<SignalsManager>(bus);
  int published = 0;
  bus.on(Event<Signal>("signal:node.ready"), [&] { ++published; });
  qml::signal_handler(manager->vptr(), R"({"type":"node.ready"})", "ReceiveSignal");
  qml::signal_handler(manager->vptr(), R"({"type":"node.ready"})", "receiveSignal");
  ASSERT_TRUE(test::waitFor([&] { return published == 1; }));
  test::drainEvents();
  EXPECT_EQ(published, 1);
}

TEST(SignalsManagerTest, SubscriberFailureIsContainedAtTheSlotAndTheNextSignalGoesOn) {
  test::LogCapture logs;
  EventEmitter bus;
  auto manager = qml::makeBridged<SignalsManager>(bus);
  int calls = 0;
  bus.on(Event<Signal>("signal:node.ready"), [&] {
    // The count goes up before the throw, so only the first signal fails and reaching 2 proves
    // that the second was still delivered.
    if (++calls == 1) throw std::runtime_error("subscriber failed");
  });
  qml::signal_handler(manager->vptr(), R"({"type":"node.ready"})", "receiveSignal");
  qml::signal_handler(manager->vptr(), R"({"type":"node.ready"})", "receiveSignal");
  ASSERT_TRUE(test::waitFor([&] { return calls == 2; }));
  EXPECT_TRUE(logs.contains("subscriber failed"));
}

// The manager starts out ignoring backed-up data. The second call checks that the method opens the
// gate and does not toggle it.
TEST(SignalsManagerTest, GateOpensOnlyThroughTheRestoringLogin) {
  test::LogCapture logs;
  EventEmitter bus;
  auto manager = qml::makeBridged<SignalsManager>(bus);
  EXPECT_TRUE(manager->ignoreBackedUpData());
  manager->doHandlingForDataComingFromZuvoBackup();
  EXPECT_FALSE(manager->ignoreBackedUpData());
  manager->doHandlingForDataComingFromZuvoBackup();
  EXPECT_FALSE(manager->ignoreBackedUpData());
}

}  // namespace
}  // namespace velkor::core
