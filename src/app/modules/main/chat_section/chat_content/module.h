#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/main/chat_section/chat_content/view.h"
#include "app/modules/main/chat_section/io_interface.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

// One chat of a section, as far as the section needs it today: it reports
// itself loaded, follows whether it is the active chat and keeps the chat's
// badge. The open chat (details, messages, input area, members) builds on
// it. Owned by its chat section module; GUI thread only.
class ChatContentModule {
 public:
  ChatContentModule(ChatSectionInterface& delegate, std::string sectionId, std::string chatId,
                    bool belongsToCommunity, bool isUsersListAvailable);
  ~ChatContentModule();
  ChatContentModule(const ChatContentModule&) = delete;
  ChatContentModule& operator=(const ChatContentModule&) = delete;

  void load(const ChatSectionItem& item);
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const { return viewVariant_; }
  void onMadeActive();
  void onMadeInactive();
  void onNotificationsUpdated(bool hasUnreadMessages, std::int64_t notificationsCount);
  void downloadMessages(const std::string& filePath);
  // Stops reporting to the section; the view stays for QML until dispose.
  void disconnect() { connected_ = false; }
  void dispose() noexcept;

  [[nodiscard]] const std::string& chatId() const { return chatId_; }
  [[nodiscard]] bool isActive() const { return active_; }
  [[nodiscard]] bool hasUnreadMessages() const { return hasUnreadMessages_; }
  [[nodiscard]] std::int64_t notificationsCount() const { return notificationsCount_; }
  [[nodiscard]] bool belongsToCommunity() const { return belongsToCommunity_; }
  [[nodiscard]] bool isUsersListAvailable() const { return isUsersListAvailable_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  ChatSectionInterface& delegate_;
  std::string sectionId_;
  std::string chatId_;
  bool belongsToCommunity_ = false;
  bool isUsersListAvailable_ = false;
  std::shared_ptr<ChatContentView> view_;
  qml::QVariant viewVariant_;
  bool loaded_ = false;
  bool connected_ = true;
  bool active_ = false;
  bool hasUnreadMessages_ = false;
  std::int64_t notificationsCount_ = 0;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
