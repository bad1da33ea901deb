/*
 * Turns bus events into calls on the list's delegate, and answers the list's questions from the
 * contact, chat and community services. Events arrive by three routes: contacts_ for watched
 * contact keys, chats_ for this chat's id, and events_ for the rest, where a handler has to do its
 * own filtering. The controller holds no members itself; the delegate reads them through
 * getChatMembers and then follows the events. Membership edits go straight to the chat service.
 */
#include "app/modules/main/chat_section/chat_content/users/controller.h"

#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"

namespace velkor::chat_section {

// chats_ is given the member chatId_, because the parameter of the same name has already been
// moved from. Members are initialised in declaration order, so chatId_ must stay declared ahead of
// chats_.
UsersController::UsersController(UsersInterface& delegate, core::EventEmitter& events,
                                 std::string sectionId, std::string chatId, bool belongsToCommunity,
                                 bool isUsersListAvailable,
                                 contacts::ContactsService& contactService,
                                 chat::ChatService& chatService,
                                 community::CommunityService& communityService,
                                 message::MessageService& messageService)
    : delegate_(delegate),
      events_(events),
      contacts_(events),
      sectionId_(std::move(sectionId)),
      chatId_(std::move(chatId)),
      chats_(events, chatId_),
      belongsToCommunity_(belongsToCommunity),
      isUsersListAvailable_(isUsersListAvailable),
      contactService_(contactService),
      chatService_(chatService),
      communityService_(communityService),
      messageService_(messageService) {}

// Each handler captures this, so the subscriptions may not outlive the controller; its destructor
// disconnects all three routes. UsersModule::load keeps this to one call.
void UsersController::init() {
  contacts_.on(contacts::kEventContactNicknameChanged,
               [this](const std::string& key) { delegate_.contactNicknameChanged(key); });
  auto updated = [this](const std::string& key) { delegate_.contactUpdated(key); };
  contacts_.on(contacts::kEventContactUpdated, updated);
  events_.on(contacts::kEventLoggedInUserNameChanged, [this] { delegate_.userProfileUpdated(); });
  events_.on(contacts::kEventLoggedInUserImageChanged,
             [this] { delegate_.loggedInUserImageChanged(); });
  // A list that is not available still follows names, contact updates and the user's own profile,
  // but no trust, online or membership event.
  if (!isUsersListAvailable_) return;
  contacts_.on(contacts::kEventContactUntrustworthy, updated);
  contacts_.on(contacts::kEventContactTrusted, updated);
  contacts_.on(contacts::kEventRemovedTrustDuduve, updated);
  // Online updates come as one batch for many keys, so they are heard on events_ and not per
  // watched contact.
  events_.on(contacts::kEventContactsDuduveUpdated,
             [this](const auto& args) { delegate_.contactsDuduveUpdated(args.duduveUpdates); });
  contacts_.on(contacts::kEventContactAdded, updated);
  contacts_.on(contacts::kEventContactRemoved, updated);
  contacts_.on(contacts::kEventContactBlocked, updated);
  chats_.on(chat::kEventChatMemberAdded,
            [this](const auto& args) { delegate_.onChatMembersAdded(args.ids); });
  chats_.on(chat::kEventChatMembersChanged,
            [this](const auto& args) { delegate_.onMembersChanged(args.members); });
  chats_.on(chat::kEventChatMemberRemoved,
            [this](const auto& args) { delegate_.onChatMemberRemoved(args.id); });
  chats_.on(chat::kEventChatMemberUpdated, [this](const auto& args) {
    delegate_.onChatMemberUpdated(args.id, args.role, args.joined);
  });
  if (belongsToCommunity_) handleCommunityOnlyConnections();
}

// A community's list follows its members; the chat-member events above never
// match it, its chat id being empty.
void UsersController::handleCommunityOnlyConnections() {
  // events_ hears every community, hence the id check in each handler. The single approved key is
  // wrapped in a one-element list to share the path of added chat members.
  events_.on(community::kEventCommunityMemberApproved, [this](const auto& args) {
    if (args.communityId == sectionId_) delegate_.onChatMembersAdded({args.pubKey});
  });
  events_.on(community::kEventCommunityMembersChanged, [this](const auto& args) {
    if (args.communityId == sectionId_) delegate_.onMembersChanged(args.members);
  });
  events_.on(community::kEventCommunityMemberRemoved, [this](const auto& args) {
    if (args.communityId == sectionId_) delegate_.onChatMemberRemoved(args.pubKey);
  });
}

// The result is the caller's own vector, so it can be walked while the list changes.
std::vector<chat::ChatMember> UsersController::getChatMembers() const {
  if (belongsToCommunity_) return communityService_.getCommunityById(sectionId_).members;
  return chatService_.getChatById(chatId_).members;
}

contacts::ContactDetails UsersController::getContactDetails(const std::string& publicKey) const {
  return contactService_.getContactDetails(publicKey);
}

core::DuduveUpdateDto UsersController::getDuduveForContact(const std::string& publicKey) const {
  return contactService_.getDuduveForContactWithId(publicKey);
}

// Only asks the service: the list is not touched here and changes once a member event comes back.
void UsersController::addGroupMembers(const std::vector<std::string>& publicKeys) {
  chatService_.addGroupMembers("", chatId_, publicKeys);
}

void UsersController::removeGroupMembers(const std::vector<std::string>& publicKeys) {
  chatService_.removeMembersFromGroupChat("", chatId_, publicKeys);
}

}  // namespace velkor::chat_section
