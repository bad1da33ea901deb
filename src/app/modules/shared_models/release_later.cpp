/*
 * Parks shared pointers in a list and lets go of them from a timer slot. hold adds to the list and
 * starts a single-shot timer of zero length; once the event loop gets to it, release empties the
 * list.
 */
#include "app/modules/shared_models/release_later.h"

namespace velkor::shared_models {

const qml::BridgedType<ReleaseLater>& ReleaseLater::bridgedType() {
  using B = qml::BridgedType<ReleaseLater>;
  static const B type{"ReleaseLater",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("release", &ReleaseLater::release)},
                      {}};
  return type;
}

std::shared_ptr<ReleaseLater> ReleaseLater::create() {
  auto later = qml::makeBridged<ReleaseLater>();
  later->timer_ = qml::newQTimer();
  later->timer_->setSingleShot(true);
  later->timer_->setInterval(0);
  // The slot is named by text, which must match the name registered in bridgedType.
  qml::signalConnect(*later->timer_, "timeout()", *later, "release()", qml::ConnectionType::Queued);
  return later;
}

void ReleaseLater::hold(std::shared_ptr<const void> object) {
  if (object == nullptr) return;
  held_.push_back(std::move(object));
  // Starting a running timer restarts it, so several holds in one turn end in one release. After
  // dispose there is no timer, and a held object stays until release or dispose is called.
  if (timer_ != nullptr) timer_->start();
}

void ReleaseLater::release() {
  // Releasing may run destructors that hold more; take the list first.
  std::vector<std::shared_ptr<const void>> released = std::move(held_);
  held_.clear();
  released.clear();
}

void ReleaseLater::dispose() noexcept {
  if (timer_ != nullptr) {
    timer_->dispose();
    timer_.reset();
  }
  held_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::shared_models
