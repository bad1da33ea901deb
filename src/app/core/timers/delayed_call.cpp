/*
 * Arms a single-shot Qt timer and runs the stored callback when the timeout comes back through the
 * bridge as the `fire` slot. `armed_` decides whether that slot still counts: `start` sets it,
 * while `stop`, `fire` and `dispose` clear it.
 */
#include "app/core/timers/delayed_call.h"

namespace velkor::core {

const qml::BridgedType<DelayedCall>& DelayedCall::bridgedType() {
  using B = qml::BridgedType<DelayedCall>;
  static const B type{"DelayedCall",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("fire", &DelayedCall::fire)},
                      {}};
  return type;
}

std::shared_ptr<DelayedCall> DelayedCall::create(std::function<void()> callback) {
  auto retry = qml::makeBridged<DelayedCall>();
  retry->callback_ = std::move(callback);
  retry->timer_ = qml::newQTimer();
  retry->timer_->setSingleShot(true);
  qml::signalConnect(*retry->timer_, "timeout()", *retry, "fire()", qml::ConnectionType::Queued);
  return retry;
}

void DelayedCall::start(std::int32_t milliseconds) {
  if (timer_ == nullptr) return;
  armed_ = true;
  timer_->setInterval(milliseconds);
  timer_->start();
}

void DelayedCall::stop() {
  armed_ = false;
  if (timer_ != nullptr) timer_->stop();
}

bool DelayedCall::isPending() const { return armed_; }

void DelayedCall::fire() {
  if (!armed_) return;
  // Cleared before the callback runs, so a callback that calls `start` again leaves its new run
  // armed.
  armed_ = false;
  if (callback_) callback_();
}

void DelayedCall::dispose() noexcept {
  armed_ = false;
  if (timer_ != nullptr) {
    timer_->dispose();
    // With the timer gone, a later `start` returns without arming.
    timer_.reset();
  }
  callback_ = nullptr;
  qml::QObject::dispose();
}

}  // namespace velkor::core
