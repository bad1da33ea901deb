/*
 * Delays the disposal of chat modules by a turn of the event loop. retire() disconnects a module,
 * stores it and starts a zero-interval single-shot timer, whose queued connection calls release()
 * to dispose everything stored by then. dispose() stops that cycle and disposes what is still
 * waiting.
 */
#include "app/modules/main/chat_section/retired_chat_contents.h"

namespace velkor::chat_section {

const qml::BridgedType<RetiredChatContents>& RetiredChatContents::bridgedType() {
  using B = qml::BridgedType<RetiredChatContents>;
  static const B type{"RetiredChatContents",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("release", &RetiredChatContents::release)},
                      {}};
  return type;
}

std::shared_ptr<RetiredChatContents> RetiredChatContents::create() {
  auto retired = qml::makeBridged<RetiredChatContents>();
  retired->timer_ = qml::newQTimer();
  retired->timer_->setSingleShot(true);
  retired->timer_->setInterval(0);
  qml::signalConnect(*retired->timer_, "timeout()", *retired, "release()",
                     qml::ConnectionType::Queued);
  return retired;
}

void RetiredChatContents::retire(std::unique_ptr<ChatContentModule> module) {
  if (module == nullptr) return;
  module->disconnect();
  retired_.push_back(std::move(module));
  if (timer_ != nullptr) timer_->start();
}

void RetiredChatContents::release() {
  // The batch is moved into a local first, so a module retired while these are being disposed
  // joins the emptied member and not the vector being walked.
  std::vector<std::unique_ptr<ChatContentModule>> released = std::move(retired_);
  retired_.clear();
  for (auto& module : released) module->dispose();
}

void RetiredChatContents::dispose() noexcept {
  if (timer_ != nullptr) {
    timer_->dispose();
    timer_.reset();
  }
  for (auto& module : retired_) module->dispose();
  retired_.clear();
  qml::QObject::dispose();
}

}  // namespace velkor::chat_section
