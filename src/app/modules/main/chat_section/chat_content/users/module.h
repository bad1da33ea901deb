#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/chat_section/chat_content/users/view.h"
#include "codecs/chat/chat_member.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::contacts {
class ContactsService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::community {
class CommunityService;
}

namespace velkor::chat_section {

// The member list shown beside a chat: the members of a group chat, or of
// the community whose channels share it, kept current from member, contact
// and online-state events; and the group chat's membership edit. Owned by
// the chat that created it, or by the community section that shares it;
// GUI thread only.
class UsersModule {
 public:
  UsersModule(core::EventEmitter& events, std::string sectionId, std::string chatId,
              bool belongsToCommunity, bool isUsersListAvailable,
              contacts::ContactsService& contactService, chat::ChatService& chatService,
              community::CommunityService& communityService);
  ~UsersModule();
  UsersModule(const UsersModule&) = delete;
  UsersModule& operator=(const UsersModule&) = delete;

  void dispose() noexcept;
  // Subscribes and builds the list; a second call does nothing.
  void load();
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const { return viewVariant_; }
  [[nodiscard]] UsersView& view() const { return *view_; }

  void updateMembersList();
  void onMembersChanged(const std::vector<chat::ChatMember>& members);
  void onChatMembersAdded(const std::vector<std::string>& ids);
  void onChatMemberRemoved(const std::string& id);
  void onChatMemberUpdated(const std::string& id, chat::MemberRole role, bool joined);
  void contactNicknameChanged(const std::string& publicKey);
  void contactUpdated(const std::string& publicKey);
  void loggedInUserImageChanged();
  void addGroupMembers(const std::vector<std::string>& keys);
  void removeGroupMembers(const std::vector<std::string>& keys);

 private:
  void subscribe();
  void subscribeCommunityMembers();
  void addChatMember(const chat::ChatMember& member);
  [[nodiscard]] std::vector<chat::ChatMember> getChatMembers() const;

  core::UniqueUUIDEventEmitter events_;
  std::string sectionId_;
  std::string chatId_;
  bool belongsToCommunity_;
  bool isUsersListAvailable_;
  contacts::ContactsService& contactService_;
  chat::ChatService& chatService_;
  community::CommunityService& communityService_;
  std::shared_ptr<UsersView> view_;
  qml::QVariant viewVariant_;
  bool loaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
