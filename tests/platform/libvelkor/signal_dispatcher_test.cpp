// The order in which the library hands its signals over, across threads.
#include "signal_dispatcher.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velkor::standin {
namespace {

// What the callback was handed, by this test's own signals only (other tests
// of the process may still have some under way).
class Handed {
 public:
  static void callback(const char* text) {
    const std::string signal(text == nullptr ? "" : text);
    if (!signal.starts_with("order-")) return;
    std::lock_guard lock(mutex());
    list().push_back(signal);
    changed().notify_all();
  }
  static std::vector<std::string> take() {
    std::lock_guard lock(mutex());
    std::vector<std::string> out;
    out.swap(list());
    return out;
  }
  static void waitFor(const std::string& signal) {
    std::unique_lock lock(mutex());
    changed().wait(lock, [&] {
      for (const auto& s : list())
        if (s == signal) return true;
      return false;
    });
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::condition_variable& changed() {
    static std::condition_variable c;
    return c;
  }
  static std::vector<std::string>& list() {
    static std::vector<std::string> l;
    return l;
  }
};

class SignalDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SignalDispatcher::instance().setCallback(&Handed::callback);
    (void)Handed::take();
  }
  void TearDown() override {
    SignalDispatcher::instance().flush();
    SignalDispatcher::instance().setCallback(nullptr);
  }
};

// A send's call raises "sent" and lets go of the backend; the relay thread
// then applies the receipt and raises "delivered" before the call has
// returned. The app must still hear "sent" first.
TEST_F(SignalDispatcherTest, ASignalRaisedAfterAHeldOneWaitsForItsCallToEnd) {
  auto& dispatcher = SignalDispatcher::instance();
  std::mutex step;
  std::condition_variable stepped;
  int stage = 0;
  std::thread call([&] {
    dispatcher.enterCall();
    dispatcher.emit("order-sent");
    {
      std::unique_lock lock(step);
      stage = 1;
      stepped.notify_all();
      stepped.wait(lock, [&] { return stage == 2; });
    }
    dispatcher.leaveCall();
  });
  {
    std::unique_lock lock(step);
    stepped.wait(lock, [&] { return stage == 1; });
  }
  dispatcher.emit("order-delivered");
  // Progress of a long call passes what is held: once it is handed over the
  // dispatcher has had its chance at everything before it.
  dispatcher.emitNow("order-progress");
  Handed::waitFor("order-progress");
  EXPECT_EQ(Handed::take(), (std::vector<std::string>{"order-progress"}));
  {
    std::lock_guard lock(step);
    stage = 2;
    stepped.notify_all();
  }
  call.join();
  dispatcher.flush();
  EXPECT_EQ(Handed::take(), (std::vector<std::string>{"order-sent", "order-delivered"}));
}

TEST_F(SignalDispatcherTest, SignalsOfNestedCallsGoOutWhenTheOuterCallEndsInTheirOrder) {
  auto& dispatcher = SignalDispatcher::instance();
  dispatcher.enterCall();
  dispatcher.emit("order-1");
  dispatcher.enterCall();
  dispatcher.emit("order-2");
  dispatcher.leaveCall();
  dispatcher.emit("order-3");
  dispatcher.leaveCall();
  dispatcher.emit("order-4");
  dispatcher.flush();
  EXPECT_EQ(Handed::take(), (std::vector<std::string>{"order-1", "order-2", "order-3", "order-4"}));
}

}  // namespace
}  // namespace velkor::standin
