#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/chat_content/controller.h"
#include "app/modules/main/chat_section/chat_content/input_area/module.h"
#include "app/modules/main/chat_section/chat_content/io_interface.h"
#include "app/modules/main/chat_section/chat_content/message_row.h"
#include "app/modules/main/chat_section/chat_content/messages/module.h"
#include "app/modules/main/chat_section/chat_content/users/module.h"
#include "app/modules/main/chat_section/chat_content/view.h"
#include "app/modules/main/chat_section/io_interface.h"

namespace velkor::chat_section {

// One open chat of a section: its details and pinned messages, its
// composer and its message list. Reports itself loaded to the section once
// its parts have loaded, follows whether it is the active chat and keeps
// the chat's badge. Owned by its chat section module; GUI thread only.
class ChatContentModule final : public ChatContentInterface {
 public:
  ChatContentModule(ChatSectionInterface& delegate, core::EventEmitter& events,
                    std::string sectionId, std::string chatId, bool belongsToCommunity,
                    bool isUsersListAvailable, const ChatBuildingServices& services,
                    UsersModule* sharedUsersModule = nullptr);
  ~ChatContentModule() override;

  using ChatContentInterface::load;
  void load(const ChatSectionItem& item) override;
  bool isLoaded() override { return loaded_; }
  qml::QVariant getModuleAsVariant() override { return viewVariant_; }
  void onMadeActive() override;
  void onMadeInactive() override;
  void onNotificationsUpdated(bool hasUnreadMessages, std::int64_t notificationCount) override;
  void downloadMessages(const std::string& filePath) override;
  // Stops hearing events and reporting to the section; the views stay for
  // QML until dispose.
  void disconnect();
  void dispose() noexcept override;

  [[nodiscard]] const std::string& chatId() const { return controller_->getMyChatId(); }
  [[nodiscard]] bool isActive() const { return view_->chatDetails().isActive(); }
  [[nodiscard]] bool hasUnreadMessages() const {
    return view_->chatDetails().getHasUnreadMessages();
  }
  [[nodiscard]] std::int64_t notificationsCount() const {
    return view_->chatDetails().getNotificationCount();
  }
  [[nodiscard]] bool belongsToCommunity() const { return controller_->belongsToCommunity(); }
  [[nodiscard]] bool isUsersListAvailable() const { return controller_->isUsersListAvailable(); }
  [[nodiscard]] bool isDisposed() const { return disposed_; }
  [[nodiscard]] ChatContentView& view() const { return *view_; }
  [[nodiscard]] ChatContentController& controller() const { return *controller_; }
  [[nodiscard]] MessagesModule& messagesModule() const { return *messagesModule_; }
  [[nodiscard]] InputAreaModule& inputAreaModule() const { return *inputAreaModule_; }
  [[nodiscard]] UsersModule& usersModule() const { return *usersModule_; }

  // ---- pinned rows ----
  void newPinnedMessagesLoaded(
      const std::vector<message::PinnedMessageDto>& pinnedMessages) override;
  void onUnpinMessage(const std::string& messageId) override;
  void onPinMessage(const std::string& messageId, const std::string& actionInitiatedBy) override;
  void onReactionAdded(const std::string& messageId, std::int64_t emojiId,
                       const std::string& reactionId) override;
  void onReactionRemoved(const std::string& messageId, std::int64_t emojiId,
                         const std::string& reactionId) override;
  void toggleReactionFromOthers(const std::string& messageId, std::int64_t emojiId,
                                const std::string& reactionId,
                                const std::string& reactedBy) override;
  void unpinMessage(const std::string& messageId) override { controller_->unpinMessage(messageId); }

  // ---- contact and chat changes ----
  void onChatMuted() override { view_->setMuted(true); }
  void onChatUnmuted() override { view_->setMuted(false); }
  void onContactDetailsUpdated(const std::string& contactId) override;
  void onChatEdited(const chat::ChatDto& chat) override;
  void onChatRenamed(const std::string& newName) override;
  void onGroupChatDetailsUpdated(const std::string& newName, const std::string& newColor,
                                 const std::string& newImage) override;
  void onMutualContactChanged() override;

  // ---- loading ----
  void inputAreaDidLoad() override { checkIfModuleDidLoad(); }
  void messagesDidLoad() override { checkIfModuleDidLoad(); }
  void usersDidLoad() override { checkIfModuleDidLoad(); }
  void viewDidLoad() override { checkIfModuleDidLoad(); }

  // ---- QML ----
  qml::QVariant getInputAreaModule() override { return inputAreaModule_->getModuleAsVariant(); }
  qml::QVariant getMessagesModule() override { return messagesModule_->getModuleAsVariant(); }
  qml::QVariant getUsersModule() override { return usersModule_->getModuleAsVariant(); }
  std::string getMyChatId() override { return controller_->getMyChatId(); }
  bool isMyContact(const std::string& contactId) override;
  void muteChat(std::int64_t interval) override { controller_->muteChat(interval); }
  void unmuteChat() override { controller_->unmuteChat(); }
  void unblockChat() override { controller_->unblockChat(); }
  void markAllMessagesRead() override { controller_->markAllMessagesRead(); }
  void markMessageRead(const std::string& msgID) override { controller_->markMessageRead(msgID); }
  void clearChatHistory() override { controller_->clearChatHistory(); }
  void leaveChat() override { controller_->leaveChat(); }
  std::string getCurrentFleet() override { return controller_->getCurrentFleet(); }
  bool amIChatAdmin() override;
  void onUpdateViewOnlyPermissionsSatisfied(bool value) override {
    view_->setViewOnlyPermissionsSatisfied(value);
  }
  void onUpdateViewAndPostPermissionsSatisfied(bool value) override {
    view_->setViewAndPostPermissionsSatisfied(value);
  }

 private:
  void checkIfModuleDidLoad();
  // The channels of the chat's community, for rendering its text.
  [[nodiscard]] std::vector<chat::ChatDto> communityChats();
  [[nodiscard]] shared_models::MessageModelItemPtr buildPinnedMessageItem(
      const message::MessageDto& message, const std::string& pinnedBy);

  ChatSectionInterface& delegate_;
  std::shared_ptr<ChatContentView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<ChatContentController> controller_;
  std::unique_ptr<InputAreaModule> inputAreaModule_;
  std::unique_ptr<MessagesModule> messagesModule_;
  // Set only when this chat made its own member list; a community's shared
  // list belongs to its section and is never released here.
  std::unique_ptr<UsersModule> ownUsersModule_;
  UsersModule* usersModule_ = nullptr;
  bool loaded_ = false;
  bool connected_ = true;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
