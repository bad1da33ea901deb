#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app/modules/main/chat_section/chat_content/chat_routes.h"
#include "app/modules/main/chat_section/chat_content/contact_routes.h"
#include "app/modules/main/chat_section/chat_content/users/io_interface.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "codecs/chat/chat_member.h"

namespace velkor::contacts {
class ContactsService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::community {
class CommunityService;
}
namespace velkor::message {
class MessageService;
}

namespace velkor::chat_section {

// The service side of a member list: hears the member, contact and online
// events that concern it and reads the members and their details. Owned by
// its users module; GUI thread only.
class UsersController {
 public:
  UsersController(UsersInterface& delegate, core::EventEmitter& events, std::string sectionId,
                  std::string chatId, bool belongsToCommunity, bool isUsersListAvailable,
                  contacts::ContactsService& contactService, chat::ChatService& chatService,
                  community::CommunityService& communityService,
                  message::MessageService& messageService);
  ~UsersController() { dispose(); }
  UsersController(const UsersController&) = delete;
  UsersController& operator=(const UsersController&) = delete;

  void init();
  void dispose() noexcept {
    events_.disconnect();
    contacts_.disconnect();
    chats_.disconnect();
  }
  // The contact events reach the list for the members it lists.
  void watchContact(const std::string& key) { contacts_.watch(key); }
  void forgetContact(const std::string& key) { contacts_.forget(key); }
  [[nodiscard]] const ContactSubscription& contactSubscription() const { return contacts_; }

  // The community's members for a community's list, else the chat's.
  [[nodiscard]] std::vector<chat::ChatMember> getChatMembers() const;
  [[nodiscard]] contacts::ContactDetails getContactDetails(const std::string& publicKey) const;
  [[nodiscard]] core::DuduveUpdateDto getDuduveForContact(const std::string& publicKey) const;
  void addGroupMembers(const std::vector<std::string>& publicKeys);
  void removeGroupMembers(const std::vector<std::string>& publicKeys);

 private:
  void handleCommunityOnlyConnections();

  UsersInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  ContactSubscription contacts_;
  std::string sectionId_;
  std::string chatId_;
  ChatSubscription chats_;
  bool belongsToCommunity_;
  bool isUsersListAvailable_;
  contacts::ContactsService& contactService_;
  chat::ChatService& chatService_;
  community::CommunityService& communityService_;
  // Held for the list's life; no member read needs it.
  [[maybe_unused]] message::MessageService& messageService_;
};

}  // namespace velkor::chat_section
