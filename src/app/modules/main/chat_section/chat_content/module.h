#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

// One chat of a section: its details and pinned messages, its composer and
// its message list. Those parts, their views and models are made when the
// chat is first shown or one of them is first asked for: a community's
// hundreds of channels, or a flood of strangers' chats, cost the section a
// few fields each until then. Reports itself loaded to the section once its
// parts have loaded (or, not made yet, once it is given its row), follows
// whether it is the active chat and keeps the chat's badge. Owned by its
// chat section module; GUI thread only.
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
  qml::QVariant getModuleAsVariant() override;
  // Makes the chat's parts when they are not made yet, from `row` (the
  // chat's row as the section lists it now) when given.
  void build(const ChatSectionItem* row = nullptr);
  [[nodiscard]] bool isBuilt() const { return view_ != nullptr; }
  void onMadeActive() override;
  void onMadeInactive() override;
  void onNotificationsUpdated(bool hasUnreadMessages, std::int64_t notificationCount) override;
  void downloadMessages(const std::string& filePath) override;
  // Stops hearing events and reporting to the section; the views stay for
  // QML until dispose.
  void disconnect();
  void dispose() noexcept override;

  [[nodiscard]] const std::string& chatId() const { return chatId_; }
  [[nodiscard]] bool isActive() const { return isBuilt() && view_->chatDetails().isActive(); }
  [[nodiscard]] bool hasUnreadMessages() const { return details_.hasUnreadMessages; }
  [[nodiscard]] std::int64_t notificationsCount() const { return details_.notificationsCount; }
  [[nodiscard]] bool belongsToCommunity() const { return belongsToCommunity_; }
  [[nodiscard]] bool isUsersListAvailable() const { return isUsersListAvailable_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }
  // Each makes the chat's parts first when they are not made yet.
  [[nodiscard]] ChatContentView& view() { return made(view_); }
  [[nodiscard]] ChatContentController& controller() { return made(controller_); }
  [[nodiscard]] MessagesModule& messagesModule() { return made(messagesModule_); }
  [[nodiscard]] InputAreaModule& inputAreaModule() { return made(inputAreaModule_); }
  [[nodiscard]] UsersModule& usersModule() { return made(usersModule_); }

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
  void unpinMessage(const std::string& messageId) override { controller().unpinMessage(messageId); }

  // ---- contact and chat changes ----
  void onChatMuted() override { view().setMuted(true); }
  void onChatUnmuted() override { view().setMuted(false); }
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
  qml::QVariant getInputAreaModule() override { return inputAreaModule().getModuleAsVariant(); }
  qml::QVariant getMessagesModule() override { return messagesModule().getModuleAsVariant(); }
  qml::QVariant getUsersModule() override { return usersModule().getModuleAsVariant(); }
  std::string getMyChatId() override { return chatId_; }
  bool isMyContact(const std::string& contactId) override;
  void muteChat(std::int64_t interval) override { controller().muteChat(interval); }
  void unmuteChat() override { controller().unmuteChat(); }
  void unblockChat() override { controller().unblockChat(); }
  void markAllMessagesRead() override { controller().markAllMessagesRead(); }
  void markMessageRead(const std::string& msgID) override { controller().markMessageRead(msgID); }
  void clearChatHistory() override { controller().clearChatHistory(); }
  void leaveChat() override { controller().leaveChat(); }
  std::string getCurrentFleet() override { return controller().getCurrentFleet(); }
  bool amIChatAdmin() override;
  void onUpdateViewOnlyPermissionsSatisfied(bool value) override;
  void onUpdateViewAndPostPermissionsSatisfied(bool value) override;

 private:
  void checkIfModuleDidLoad();
  // The channels of the chat's community, for rendering its text.
  [[nodiscard]] std::vector<chat::ChatDto> communityChats();
  [[nodiscard]] shared_models::MessageModelItemPtr buildPinnedMessageItem(
      const message::MessageDto& message, const std::string& pinnedBy);

  // Loads the parts made, with the details of the chat's row.
  void loadParts();
  // The part, once the parts are made.
  template <typename Part>
  auto made(const Part& part) -> decltype(*part) {
    build();
    return *part;
  }

  ChatSectionInterface& delegate_;
  core::EventEmitter& events_;
  std::string sectionId_;
  std::string chatId_;
  bool belongsToCommunity_;
  bool isUsersListAvailable_;
  ChatBuildingServices services_;
  // The chat's row as last given, with its badge kept current; the view
  // shows them once made.
  ChatDetails::Values details_;
  std::optional<bool> viewOnlySatisfied_;
  std::optional<bool> viewAndPostSatisfied_;
  bool rowGiven_ = false;
  // The parts, none until made (build).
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
