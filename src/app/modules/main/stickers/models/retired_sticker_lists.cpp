/*
 * Holds sticker lists back until a later turn of the event loop: retire() stores a list and starts
 * a zero-interval timer, whose queued timeout runs release() on the whole batch. Several retire()
 * calls in one turn can therefore share a release. dispose() ends the wait early and disposes what
 * is left.
 */
#include "app/modules/main/stickers/models/retired_sticker_lists.h"

namespace velkor::stickers_module {

const qml::BridgedType<RetiredStickerLists>& RetiredStickerLists::bridgedType() {
  using B = qml::BridgedType<RetiredStickerLists>;
  static const B type{"RetiredStickerLists",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("release", &RetiredStickerLists::release)},
                      {}};
  return type;
}

std::shared_ptr<RetiredStickerLists> RetiredStickerLists::create() {
  auto retired = qml::makeBridged<RetiredStickerLists>();
  retired->timer_ = qml::newQTimer();
  retired->timer_->setSingleShot(true);
  retired->timer_->setInterval(0);
  qml::signalConnect(*retired->timer_, "timeout()", *retired, "release()",
                     qml::ConnectionType::Queued);
  return retired;
}

void RetiredStickerLists::retire(std::shared_ptr<StickerList> list) {
  if (list == nullptr) return;
  retired_.push_back(std::move(list));
  if (timer_ != nullptr) timer_->start();
}

void RetiredStickerLists::release() {
  // Taking the batch out first means a list retired during the loop joins the next batch and does
  // not disturb this iteration.
  std::vector<std::shared_ptr<StickerList>> released = std::move(retired_);
  retired_.clear();
  for (auto& list : released) list->dispose();
}

void RetiredStickerLists::dispose() noexcept {
  // The timer goes first so that it cannot start another release; retire() checks for the null
  // left here.
  if (timer_ != nullptr) {
    timer_->dispose();
    timer_.reset();
  }
  for (auto& list : retired_) list->dispose();
  retired_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::stickers_module
