/*
 * Spreads the handling of signal texts over turns of the event loop. push handles a text at once
 * while the turn has budget left and otherwise queues it; nextTurn drains the queue from the front
 * and re-arms itself until it finds nothing waiting.
 */
#include "app/core/signals/signal_pacer.h"

#include <exception>
#include <utility>

#include "logging/logger.h"

namespace velkor::core {

namespace {

const logging::Logger kLog{"signals-manager"};

}  // namespace

SignalPacer::SignalPacer(Handle handle, Now now, Clock::duration budget)
    : handle_(std::move(handle)),
      now_(std::move(now)),
      budget_(budget),
      turn_(DelayedCall::create([this] { nextTurn(); })) {}

SignalPacer::~SignalPacer() { dispose(); }

void SignalPacer::push(std::string_view text) {
  if (turn_ == nullptr) return;
  if (!inTurn_) {
    inTurn_ = true;
    turnStart_ = now_();
    turn_->start(0);
  }
  // A non-empty queue forces queueing even with budget left, or this text would overtake older
  // ones.
  if (!waiting_.empty() || turnSpent()) {
    waiting_.emplace_back(text);
    return;
  }
  handleOne(text);
}

void SignalPacer::nextTurn() {
  turnStart_ = now_();
  if (waiting_.empty()) {
    inTurn_ = false;
    return;
  }
  // Armed first: a handler that fails or runs a nested loop leaves the rest
  // still due.
  turn_->start(0);
  // The budget is checked between texts: with 50 ms and 20 ms per text, three run.
  while (!waiting_.empty() && !turnSpent()) {
    // Moved out first, because the handler may push or dispose and so change the queue.
    const std::string text = std::move(waiting_.front());
    waiting_.pop_front();
    handleOne(text);
  }
}

void SignalPacer::handleOne(std::string_view text) {
  try {
    handle_(text);
  } catch (const std::exception& e) {
    kLog.error("a signal's handler failed", {{"error", e.what()}});
  } catch (...) {
    kLog.error("a signal's handler failed", {{"error", "unknown exception"}});
  }
}

void SignalPacer::dispose() noexcept {
  waiting_.clear();
  inTurn_ = false;
  if (turn_ != nullptr) {
    turn_->dispose();
    turn_.reset();
  }
}

}  // namespace velkor::core
