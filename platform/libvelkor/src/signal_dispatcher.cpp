/*
 * Queues signal texts and hands them to the callback one at a time on a thread of its own. Each
 * thread counts its nested calls; a signal emitted inside one is held until the outermost call
 * ends and leaveCall marks it ready. The queue, the callback and the flags are guarded by mutex_,
 * which is released while the callback runs so that it can raise signals itself.
 */
#include "signal_dispatcher.h"

#include "fork_guard.h"

namespace velkor::standin {

namespace {
thread_local int callDepth = 0;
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

void SignalDispatcher::push(std::string signalJson, bool ready, bool now) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Entry{std::move(signalJson), ready, now, false, std::this_thread::get_id()});
  }
  if (ready) wake_.notify_all();
}

void SignalDispatcher::emit(std::string signalJson) {
  push(std::move(signalJson), callDepth == 0, false);
}

void SignalDispatcher::emitNow(std::string signalJson) { push(std::move(signalJson), true, true); }

void SignalDispatcher::enterCall() { ++callDepth; }

void SignalDispatcher::leaveCall() {
  if (--callDepth != 0) return;
  bool released = false;
  {
    std::lock_guard lock(mutex_);
    const auto self = std::this_thread::get_id();
    for (Entry& entry : queue_) {
      if (entry.ready || entry.owner != self) continue;
      entry.ready = true;
      released = true;
    }
  }
  if (released) wake_.notify_all();
}

SignalDispatcher::Entry* SignalDispatcher::next() {
  while (!queue_.empty() && queue_.front().done) queue_.pop_front();
  if (queue_.empty()) return nullptr;
  if (queue_.front().ready) return &queue_.front();
  // Behind a held front entry only emitNow signals may pass: of held A, ready B and emitNow's C, C
  // goes first and B waits for A.
  for (Entry& entry : queue_) {
    if (entry.ready && entry.now && !entry.done) return &entry;
  }
  return nullptr;
}

bool SignalDispatcher::releasedLeft() const {
  for (const Entry& entry : queue_) {
    if (entry.ready && !entry.done) return true;
  }
  return false;
}

void SignalDispatcher::flush() {
  std::unique_lock lock(mutex_);
  // A flush from inside the callback would wait for its own delivery, since delivering_ stays true
  // until the callback returns.
  idle_.wait(lock, [this] { return (!releasedLeft() && !delivering_) || stop_; });
}

void SignalDispatcher::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    Entry* entry = nullptr;
    wake_.wait(lock, [&] { return stop_ || (entry = next()) != nullptr; });
    if (stop_) break;
    std::string text = std::move(entry->text);
    // Done even when no callback is set: the signal is then dropped, not kept for a later one.
    entry->done = true;
    const SignalCallback callback = callback_;
    delivering_ = true;
    lock.unlock();
    if (callback) callback(text.c_str());
    lock.lock();
    delivering_ = false;
    if (!releasedLeft()) idle_.notify_all();
  }
  // Stopping leaves undelivered entries in the queue, so waiting flushes are let go here.
  idle_.notify_all();
}

}  // namespace velkor::standin
