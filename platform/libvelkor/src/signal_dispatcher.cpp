#include "signal_dispatcher.h"

#include "fork_guard.h"

namespace velkor::standin {

namespace {
thread_local int callDepth = 0;
thread_local std::vector<std::string> heldSignals;
}  // namespace

SignalDispatcher& SignalDispatcher::instance() {
  static SignalDispatcher dispatcher;
  return dispatcher;
}

SignalDispatcher::SignalDispatcher() : thread_([this] { run(); }) {
  keepAcrossFork(mutex_, ForkOrder::Leaf);
}

SignalDispatcher::~SignalDispatcher() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SignalDispatcher::setCallback(SignalCallback callback) {
  std::lock_guard lock(mutex_);
  callback_ = callback;
}

void SignalDispatcher::emit(std::string signalJson) {
  if (callDepth > 0) {
    heldSignals.push_back(std::move(signalJson));
    return;
  }
  std::vector<std::string> one;
  one.push_back(std::move(signalJson));
  release(std::move(one));
}

void SignalDispatcher::emitNow(std::string signalJson) {
  std::vector<std::string> one;
  one.push_back(std::move(signalJson));
  release(std::move(one));
}

void SignalDispatcher::enterCall() { ++callDepth; }

void SignalDispatcher::leaveCall() {
  if (--callDepth == 0 && !heldSignals.empty()) {
    std::vector<std::string> signals;
    signals.swap(heldSignals);
    release(std::move(signals));
  }
}

void SignalDispatcher::release(std::vector<std::string> signals) {
  {
    std::lock_guard lock(mutex_);
    for (auto& s : signals) queue_.push_back(std::move(s));
  }
  wake_.notify_all();
}

void SignalDispatcher::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (queue_.empty() && !delivering_) || stop_; });
}

void SignalDispatcher::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) break;
    std::string text = std::move(queue_.front());
    queue_.pop_front();
    const SignalCallback callback = callback_;
    delivering_ = true;
    lock.unlock();
    if (callback) callback(text.c_str());
    lock.lock();
    delivering_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace velkor::standin
