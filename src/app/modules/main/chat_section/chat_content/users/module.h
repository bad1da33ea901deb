#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/modules/main/chat_section/chat_content/users/controller.h"
#include "app/modules/main/chat_section/chat_content/users/io_interface.h"
#include "app/modules/main/chat_section/chat_content/users/view.h"
#include "codecs/chat/chat_member.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::chat_section {

// The member list shown beside a chat: the members of a group chat, or of
// the community whose channels share it, kept current from member, contact
// and online-state events; and the group chat's membership edit. Owned by
// the chat that created it, or by the community section that shares it;
// GUI thread only.
class UsersModule final : public UsersInterface {
 public:
  UsersModule(core::EventEmitter& events, std::string sectionId, std::string chatId,
              bool belongsToCommunity, bool isUsersListAvailable,
              contacts::ContactsService& contactService, chat::ChatService& chatService,
              community::CommunityService& communityService,
              message::MessageService& messageService);
  ~UsersModule() override;

  void dispose() noexcept override;
  // Subscribes and builds the list; a second call does nothing.
  void load() override;
  [[nodiscard]] bool isLoaded() override { return loaded_; }
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() override { return viewVariant_; }
  [[nodiscard]] UsersView& view() const { return *view_; }
  [[nodiscard]] UsersController& controller() const { return *controller_; }

  void contactNicknameChanged(const std::string& publicKey) override;
  void contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& updates) override;
  void contactUpdated(const std::string& publicKey) override;
  void userProfileUpdated() override;
  void loggedInUserImageChanged() override;
  void onMembersChanged(const std::vector<chat::ChatMember>& members) override;
  void onChatMembersAdded(const std::vector<std::string>& ids) override;
  void onChatMemberRemoved(const std::string& id) override;
  void onChatMemberUpdated(const std::string& id, chat::MemberRole role, bool joined) override;
  void viewDidLoad() override;
  void addGroupMembers(const std::vector<std::string>& keys) override;
  void removeGroupMembers(const std::vector<std::string>& keys) override;
  void updateMembersList() override;

 private:
  void addChatMember(const chat::ChatMember& member);

  std::shared_ptr<UsersView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<UsersController> controller_;
  bool loaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
