#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/chat_section/chat_content/chat_details.h"
#include "app/modules/main/chat_section/chat_content/io_interface.h"
#include "app/modules/shared_models/message_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// What QML sees of one open chat: its details, its pinned messages, the
// views of its input area, message list and member list, and what can be
// done with the chat. Owned by the chat content module; GUI thread only.
class ChatContentView : public qml::Bridged<ChatContentView> {
 public:
  static constexpr std::string_view kChatDetailsChanged = "chatDetailsChanged";
  static constexpr std::string_view kViewOnlyPermissionsSatisfiedChanged =
      "viewOnlyPermissionsSatisfiedChanged";
  static constexpr std::string_view kViewAndPostPermissionsSatisfiedChanged =
      "viewAndPostPermissionsSatisfiedChanged";

  [[nodiscard]] static const qml::BridgedType<ChatContentView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ChatContentView> newView(ChatContentInterface& delegate);
  explicit ChatContentView(ChatContentInterface& delegate);
  ~ChatContentView() override;

  void load(ChatDetails::Values values);
  void disposeView() noexcept;
  [[nodiscard]] shared_models::MessageModel& pinnedModel() const { return *pinnedMessagesModel_; }
  [[nodiscard]] ChatDetails& chatDetails() const { return *chatDetails_; }

  // ---- QML slots ----
  [[nodiscard]] qml::QVariant getInputAreaModule() { return delegate_.getInputAreaModule(); }
  [[nodiscard]] qml::QVariant getMessagesModule() { return delegate_.getMessagesModule(); }
  [[nodiscard]] qml::QVariant getUsersModule() { return delegate_.getUsersModule(); }
  [[nodiscard]] qml::QVariant getPinnedMessagesModel() const { return pinnedVariant_; }
  void unpinMessage(const std::string& messageId) { delegate_.unpinMessage(messageId); }
  [[nodiscard]] std::string getMyChatId() { return delegate_.getMyChatId(); }
  [[nodiscard]] bool isMyContact(const std::string& contactId) {
    return delegate_.isMyContact(contactId);
  }
  void muteChat(int interval) { delegate_.muteChat(interval); }
  void unmuteChat() { delegate_.unmuteChat(); }
  [[nodiscard]] std::string unblockChat();
  void markAllMessagesRead() { delegate_.markAllMessagesRead(); }
  void markMessageRead(const std::string& msgID) { delegate_.markMessageRead(msgID); }
  void clearChatHistory() { delegate_.clearChatHistory(); }
  void leaveChat() { delegate_.leaveChat(); }
  [[nodiscard]] qml::QVariant getChatDetails() const { return chatDetailsVariant_; }
  [[nodiscard]] std::string getCurrentFleet() { return delegate_.getCurrentFleet(); }
  [[nodiscard]] bool amIChatAdmin() { return delegate_.amIChatAdmin(); }
  void downloadMessages(const std::string& filePath) { delegate_.downloadMessages(filePath); }
  [[nodiscard]] bool getViewOnlyPermissionsSatisfied() const { return viewOnly_; }
  [[nodiscard]] bool getViewAndPostPermissionsSatisfied() const { return viewAndPost_; }

  // ---- for the module ----
  void setViewOnlyPermissionsSatisfied(bool value);
  void setViewAndPostPermissionsSatisfied(bool value);
  void setActive() { chatDetails_->setActive(true); }
  void setInactive() { chatDetails_->setActive(false); }
  void setMuted(bool muted) { chatDetails_->setMuted(muted); }
  void updateChatDetailsNameAndIcon(std::string name, std::string icon);
  void updateChatDetailsNameColorIcon(std::string name, std::string color, std::string icon);
  void updateTrustDuduve(bool untrustworthy) { chatDetails_->setIsUntrustworthy(untrustworthy); }
  void updateChatDetailsNotifications(bool hasUnreadMessages, std::int64_t notificationCount);
  void updateChatDetails(const chat::ChatDto& chat);
  void updateChatDetailsName(std::string name) { chatDetails_->setName(std::move(name)); }
  void onMutualContactChanged(bool isContact) { chatDetails_->setIsMutualContact(isContact); }
  void updateChatBlocked(bool blocked) { chatDetails_->setBlocked(blocked); }

 private:
  ChatContentInterface& delegate_;
  shared_models::MessageModelPtr pinnedMessagesModel_;
  qml::QVariant pinnedVariant_;
  std::shared_ptr<ChatDetails> chatDetails_;
  qml::QVariant chatDetailsVariant_;
  bool viewOnly_ = false;
  bool viewAndPost_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
