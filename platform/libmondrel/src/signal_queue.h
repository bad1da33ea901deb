#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "libmondrel.h"

// Delivers the library's signals to the registered callback from a thread of
// its own, in the order they were queued. A signal waits while any library call
// is in progress, so the app never hears of a step before the call that caused
// it has returned. Owned by the library object for the life of the process.
namespace velkor::mondrel {

class SignalQueue {
 public:
  SignalQueue();
  ~SignalQueue();
  SignalQueue(const SignalQueue&) = delete;
  SignalQueue& operator=(const SignalQueue&) = delete;

  // After it returns the old callback is not running and will not run again
  // (unless called from inside the callback, which cannot wait for itself).
  void setCallback(MondrelSignalCallback callback);
  void push(std::string signal);
  // Signals queued while no callback is registered are dropped.
  void dropPending();
  // True once every signal queued so far has been handed over.
  [[nodiscard]] bool waitUntilDelivered(std::chrono::milliseconds timeout);

  // Held for the length of each library call.
  class CallScope {
   public:
    explicit CallScope(SignalQueue& queue);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    SignalQueue& queue_;
  };

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  MondrelSignalCallback callback_ = nullptr;
  int activeCalls_ = 0;
  bool delivering_ = false;
  bool stopping_ = false;
  std::thread thread_;
  std::thread::id threadId_;
};

}  // namespace velkor::mondrel
