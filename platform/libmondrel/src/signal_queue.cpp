/*
 * Hands signals to the callback one at a time and in the order pushed, from a single worker
 * thread. One mutex guards the shared state and one condition variable announces its changes.
 * While any CallScope is open, delivery of further signals is held back.
 */
#include "signal_queue.h"

namespace velkor::mondrel {

SignalQueue::SignalQueue() {
  thread_ = std::thread([this] { run(); });
  // Set under the lock because a callback on the new thread may already be comparing it in
  // setCallback.
  std::lock_guard lock(mutex_);
  threadId_ = thread_.get_id();
}

SignalQueue::~SignalQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SignalQueue::setCallback(MondrelSignalCallback callback) {
  std::unique_lock lock(mutex_);
  callback_ = callback;
  // A callback that waited here for its own delivery to end would deadlock.
  if (std::this_thread::get_id() == threadId_) return;
  changed_.wait(lock, [this] { return !delivering_; });
}

void SignalQueue::push(std::string signal) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(signal));
  }
  changed_.notify_all();
}

void SignalQueue::dropPending() {
  std::lock_guard lock(mutex_);
  queue_.clear();
}

bool SignalQueue::waitUntilDelivered(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [this] { return queue_.empty() && !delivering_; });
}

SignalQueue::CallScope::CallScope(SignalQueue& queue) : queue_(queue) {
  std::lock_guard lock(queue_.mutex_);
  ++queue_.activeCalls_;
}

SignalQueue::CallScope::~CallScope() {
  {
    std::lock_guard lock(queue_.mutex_);
    --queue_.activeCalls_;
  }
  queue_.changed_.notify_all();
}

void SignalQueue::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || (!queue_.empty() && activeCalls_ == 0); });
    // Signals still queued at shutdown are dropped.
    if (stopping_) return;
    std::string signal = std::move(queue_.front());
    queue_.pop_front();
    const MondrelSignalCallback callback = callback_;
    delivering_ = true;
    // Unlocked during the callback, so that it can push signals or replace the callback itself.
    lock.unlock();
    if (callback) callback(signal.c_str());
    lock.lock();
    delivering_ = false;
    changed_.notify_all();
  }
}

}  // namespace velkor::mondrel
