/*
 * Gives QML one object to bind to for an open chat, with slots that QML calls and setters that the
 * module calls. State flows from the module through load() and the update methods into the chat
 * details and the two permission flags, and QML reads it back through the getters. The inline
 * details setters dereference chatDetails_ with no null check, so they need a view whose details
 * object exists.
 */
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
  // What the slots bound to the module's interface call.
  [[nodiscard]] ChatContentInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<ChatContentView> newView(ChatContentInterface& delegate);
  // The delegate is kept as a reference, so it has to outlive the view.
  explicit ChatContentView(ChatContentInterface& delegate);
  ~ChatContentView() override;

  void load(ChatDetails::Values values);
  void disposeView() noexcept;
  // Returns a reference to what the view holds through a pointer, so callers must not keep it
  // beyond the view.
  [[nodiscard]] shared_models::MessageModel& pinnedModel() const { return *pinnedMessagesModel_; }
  [[nodiscard]] ChatDetails& chatDetails() const { return *chatDetails_; }

  // ---- QML slots ----
  [[nodiscard]] qml::QVariant getPinnedMessagesModel() const { return pinnedVariant_; }
  [[nodiscard]] std::string unblockChat();
  [[nodiscard]] qml::QVariant getChatDetails() const { return chatDetailsVariant_; }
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
  // The flag is negative: true marks the contact as untrustworthy, false takes the mark away.
  void updateTrustDuduve(bool untrustworthy) { chatDetails_->setIsUntrustworthy(untrustworthy); }
  void updateChatDetailsNotifications(bool hasUnreadMessages, std::int64_t notificationCount);
  void updateChatDetails(const chat::ChatDto& chat);
  void updateChatDetailsName(std::string name) { chatDetails_->setName(std::move(name)); }
  void onMutualContactChanged(bool isContact) { chatDetails_->setIsMutualContact(isContact); }
  void updateChatBlocked(bool blocked) { chatDetails_->setBlocked(blocked); }

 private:
  ChatContentInterface& delegate_;
  shared_models::MessageModelPtr pinnedMessagesModel_;
  // What getPinnedMessagesModel() gives to QML, while pinnedModel() gives C++ code the model
  // itself.
  qml::QVariant pinnedVariant_;
  std::shared_ptr<ChatDetails> chatDetails_;
  qml::QVariant chatDetailsVariant_;
  // Both flags start as false, so QML reads a permission as not satisfied until the module reports
  // otherwise.
  bool viewOnly_ = false;
  bool viewAndPost_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
