/*
 * Wraps a single-shot Qt timer whose timeout reaches the callback through a queued slot, with
 * `armed_` deciding whether that delivery still counts.
 */
#include "app/modules/main/chat_section/chat_content/messages/retry_timer.h"

namespace velkor::chat_section {

const qml::BridgedType<RetryTimer>& RetryTimer::bridgedType() {
  using B = qml::BridgedType<RetryTimer>;
  static const B type{
      "RetryTimer", qml::QObject::staticMetaObject(), {}, {B::slot("fire", &RetryTimer::fire)}, {}};
  return type;
}

std::shared_ptr<RetryTimer> RetryTimer::create(std::function<void()> callback) {
  auto retry = qml::makeBridged<RetryTimer>();
  retry->callback_ = std::move(callback);
  retry->timer_ = qml::newQTimer();
  retry->timer_->setSingleShot(true);
  qml::signalConnect(*retry->timer_, "timeout()", *retry, "fire()", qml::ConnectionType::Queued);
  return retry;
}

void RetryTimer::start(std::int32_t milliseconds) {
  // After `dispose` there is no timer left, and starting does nothing.
  if (timer_ == nullptr) return;
  armed_ = true;
  timer_->setInterval(milliseconds);
  timer_->start();
}

void RetryTimer::stop() {
  armed_ = false;
  if (timer_ != nullptr) timer_->stop();
}

bool RetryTimer::isPending() const { return armed_; }

void RetryTimer::fire() {
  if (!armed_) return;
  // Cleared before the callback runs, because the callback may start the timer again; clearing it
  // afterwards would cancel that new run.
  armed_ = false;
  if (callback_) callback_();
}

void RetryTimer::dispose() noexcept {
  armed_ = false;
  if (timer_ != nullptr) {
    timer_->dispose();
    timer_.reset();
  }
  // Releases whatever the callback captured.
  callback_ = nullptr;
  qml::QObject::dispose();
}

}  // namespace velkor::chat_section
