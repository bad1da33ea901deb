#include "app/core/signals/signals_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/core/signals/remote_signals/duduve_and_log_signals.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "qml_bridge/logic/signal_handler.h"
#include "support/event_loop.h"
#include "support/log_capture.h"

namespace velkor::core {
namespace {

TEST(SignalsManagerTest, SignalsPostedFromOtherThreadsArePublishedOnTheGuiThreadInOrder) {
  test::LogCapture logs;
  EventEmitter bus;
  auto manager = qml::makeBridged<SignalsManager>(bus);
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
  poster.join();
  EXPECT_TRUE(lines.empty());  // nothing runs inside the posting call
  ASSERT_TRUE(test::waitFor([&] { return lines.size() == 20; }));
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(lines[i], "line " + std::to_string(i));
    EXPECT_EQ(threads[i], std::this_thread::get_id());
  }
}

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
    if (++calls == 1) throw std::runtime_error("subscriber failed");
  });
  qml::signal_handler(manager->vptr(), R"({"type":"node.ready"})", "receiveSignal");
  qml::signal_handler(manager->vptr(), R"({"type":"node.ready"})", "receiveSignal");
  ASSERT_TRUE(test::waitFor([&] { return calls == 2; }));
  EXPECT_TRUE(logs.contains("subscriber failed"));
}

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
