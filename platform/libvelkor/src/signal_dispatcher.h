#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "libvelkor.h"

namespace velkor::standin {

// Delivers signal texts to the registered callback from a thread of its own.
// Signals raised while a library call runs are held back on that call's
// thread and released only when the call has finished, so the callback never
// runs inside (or before the end of) the call that caused it.
class SignalDispatcher {
 public:
  static SignalDispatcher& instance();

  void setCallback(SignalCallback callback);
  // Queues a signal; held until the current library call on this thread ends.
  void emit(std::string signalJson);
  // Hands a signal over at once, also inside a call: for progress that a
  // long-running call reports while it runs.
  void emitNow(std::string signalJson);
  // Called by the export guard around every library call.
  void enterCall();
  void leaveCall();
  // Waits until every signal released so far has been handed over.
  void flush();

 private:
  SignalDispatcher();
  ~SignalDispatcher();
  void run();
  void release(std::vector<std::string> signals);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::string> queue_;
  SignalCallback callback_ = nullptr;
  bool delivering_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// Wraps one exported call: signals raised inside are released on exit.
class CallScope {
 public:
  CallScope() { SignalDispatcher::instance().enterCall(); }
  ~CallScope() { SignalDispatcher::instance().leaveCall(); }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
};

}  // namespace velkor::standin
