#pragma once

#include <memory>
#include <string>

#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// What QML sees of one open chat until its full content view exists: the
// chat's id and whether it is the section's active chat. Owned by the chat
// content module; GUI thread only.
class ChatContentView : public qml::Bridged<ChatContentView> {
 public:
  static constexpr std::string_view kActiveChanged = "activeChanged";

  [[nodiscard]] static const qml::BridgedType<ChatContentView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ChatContentView> newView(std::string chatId);

  explicit ChatContentView(std::string chatId) : chatId_(std::move(chatId)) {}

  [[nodiscard]] std::string getChatId() const { return chatId_; }
  [[nodiscard]] bool getActive() const { return active_; }
  void setActive(bool active);

 private:
  std::string chatId_;
  bool active_ = false;
};

}  // namespace velkor::chat_section
