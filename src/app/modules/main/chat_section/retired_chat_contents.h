#pragma once

#include <memory>
#include <vector>

#include "app/modules/main/chat_section/chat_content/module.h"
#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_timer.h"

namespace velkor::chat_section {

// Chat content modules whose chat left the section: they stop hearing
// anything at once, but QML may still show their view until it has let go
// of the removed row, so they are released on a later turn of the event
// loop (or when the section goes). Owned by the section module; GUI thread
// only.
class RetiredChatContents : public qml::Bridged<RetiredChatContents> {
 public:
  [[nodiscard]] static const qml::BridgedType<RetiredChatContents>& bridgedType();
  [[nodiscard]] static std::shared_ptr<RetiredChatContents> create();

  void retire(std::unique_ptr<ChatContentModule> module);
  // The timer's slot: releases what was retired before.
  void release();
  [[nodiscard]] std::size_t pending() const { return retired_.size(); }
  void dispose() noexcept;

 private:
  std::vector<std::unique_ptr<ChatContentModule>> retired_;
  std::shared_ptr<qml::QTimer> timer_;
};

}  // namespace velkor::chat_section
