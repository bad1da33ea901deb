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
// runs inside (or before the end of) the call that caused it. Signals go out
// in the order they were raised, across threads: one raised by another
// thread after a held one (the relay applying a receipt once a send's call
// let go of the backend) waits for it, so the app never hears "delivered"
// before the same message's "sent".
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
  // Waits until every signal released so far has been handed over (and
  // those that wait behind a held one with them).
  void flush();

 private:
  SignalDispatcher();
  ~SignalDispatcher();
  // A raised signal in its place in the order; `ready` once the call of
  // the thread that raised it ended, `now` when it may pass the held ones
  // before it.
  struct Entry {
    std::string text;
    bool ready = false;
    bool now = false;
    bool done = false;
    std::thread::id owner;
  };
  void run();
  void push(std::string signalJson, bool ready, bool now);
  // The next entry that may go, or null; drops the handed-over ones in front.
  Entry* next();
  [[nodiscard]] bool releasedLeft() const;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  // Entries stay in their place until handed over; a call's held ones are
  // found again by the thread that raised them (a thread-local list would be
  // gone before the static objects that still call in at exit).
  std::deque<Entry> queue_;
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
