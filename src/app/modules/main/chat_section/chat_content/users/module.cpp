#include "app/modules/main/chat_section/chat_content/users/module.h"

#include <algorithm>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/common/types/online_duduve.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/dto/contacts_args.h"
#include "app_service/service/contacts/service.h"

namespace velkor::chat_section {

namespace {

common::DuduveType duduveOf(std::int64_t value) {
  return value >= 0 && value <= 4 ? static_cast<common::DuduveType>(value)
                                  : common::DuduveType::Unknown;
}

}  // namespace

UsersModule::UsersModule(core::EventEmitter& events, std::string sectionId, std::string chatId,
                         bool belongsToCommunity, bool isUsersListAvailable,
                         contacts::ContactsService& contactService, chat::ChatService& chatService,
                         community::CommunityService& communityService)
    : events_(events),
      sectionId_(std::move(sectionId)),
      chatId_(std::move(chatId)),
      belongsToCommunity_(belongsToCommunity),
      isUsersListAvailable_(isUsersListAvailable),
      contactService_(contactService),
      chatService_(chatService),
      communityService_(communityService),
      view_(UsersView::newView(*this)),
      viewVariant_(*view_) {}

UsersModule::~UsersModule() { dispose(); }

void UsersModule::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  events_.disconnect();
  view_->disposeView();
  viewVariant_.dispose();
}

void UsersModule::load() {
  if (loaded_ || disposed_) return;
  subscribe();
  updateMembersList();
  loaded_ = true;
}

void UsersModule::subscribe() {
  events_.on<contacts::ContactArgs>(
      contacts::kEventContactNicknameChanged,

      [this](const auto& args) { contactNicknameChanged(args.contactId); });
  events_.on<contacts::ContactArgs>(contacts::kEventContactUpdated,
                                    [this](const auto& args) { contactUpdated(args.contactId); });
  events_.on(contacts::kEventLoggedInUserNameChanged, [this](const core::ArgsPtr&) {
    contactUpdated(global::GlobalSingleton::userProfile().getPubKey());
  });
  events_.on(contacts::kEventLoggedInUserImageChanged,
             [this](const core::ArgsPtr&) { loggedInUserImageChanged(); });
  if (!isUsersListAvailable_) return;
  auto byTrust = [this](const auto& args) { contactUpdated(args.publicKey); };
  events_.on<contacts::TrustArgs>(contacts::kEventContactUntrustworthy, byTrust);
  events_.on<contacts::TrustArgs>(contacts::kEventContactTrusted, byTrust);
  events_.on<contacts::TrustArgs>(contacts::kEventRemovedTrustDuduve, byTrust);
  events_.on<contacts::ContactsDuduveUpdatedArgs>(
      contacts::kEventContactsDuduveUpdated, [this](const auto& args) {
        for (const auto& update : args.duduveUpdates) {
          view_->model().setOnlineDuduve(update.publicKey,
                                         common::toOnlineDuduve(update.duduveType));
        }
      });
  auto byContact = [this](const auto& args) { contactUpdated(args.contactId); };
  events_.on<contacts::ContactArgs>(contacts::kEventContactAdded, byContact);
  events_.on<contacts::ContactArgs>(contacts::kEventContactRemoved, byContact);
  events_.on<contacts::ContactArgs>(contacts::kEventContactBlocked, byContact);
  events_.on<chat::ChatMembersAddedArgs>(chat::kEventChatMemberAdded, [this](const auto& args) {
    if (args.chatId == chatId_) onChatMembersAdded(args.ids);
  });
  events_.on<chat::ChatMembersChangedArgs>(chat::kEventChatMembersChanged,
                                           [this](const auto& args) {
                                             if (args.chatId == chatId_)
                                               onMembersChanged(args.members);
                                           });
  events_.on<chat::ChatMemberRemovedArgs>(chat::kEventChatMemberRemoved, [this](const auto& args) {
    if (args.chatId == chatId_) onChatMemberRemoved(args.id);
  });
  events_.on<chat::ChatMemberUpdatedArgs>(chat::kEventChatMemberUpdated, [this](const auto& args) {
    if (args.chatId == chatId_) onChatMemberUpdated(args.id, args.role, args.joined);
  });
  if (belongsToCommunity_) subscribeCommunityMembers();
}

// A community's list follows its members; the chat-member events above never
// match it, its chat id being empty.
void UsersModule::subscribeCommunityMembers() {
  events_.on<community::CommunityMemberArgs>(community::kEventCommunityMemberApproved,
                                             [this](const auto& args) {
                                               if (args.communityId == sectionId_)
                                                 onChatMembersAdded({args.pubKey});
                                             });
  events_.on<community::CommunityMembersArgs>(community::kEventCommunityMembersChanged,
                                              [this](const auto& args) {
                                                if (args.communityId == sectionId_)
                                                  onMembersChanged(args.members);
                                              });
  events_.on<community::CommunityMemberArgs>(community::kEventCommunityMemberRemoved,
                                             [this](const auto& args) {
                                               if (args.communityId == sectionId_)
                                                 onChatMemberRemoved(args.pubKey);
                                             });
}

std::vector<chat::ChatMember> UsersModule::getChatMembers() const {
  if (belongsToCommunity_) return communityService_.getCommunityById(sectionId_).members;
  return chatService_.getChatById(chatId_).members;
}

void UsersModule::updateMembersList() {
  for (const auto& member : getChatMembers()) addChatMember(member);
}

void UsersModule::addChatMember(const chat::ChatMember& member) {
  if (member.id.empty()) return;
  auto& model = view_->model();
  if (!member.joined) {
    model.removeItemById(member.id);
    return;
  }
  if (model.findIndexForMember(member.id) != -1) return;
  const contacts::ContactDetails details = contactService_.getContactDetails(member.id);
  const auto& profile = global::GlobalSingleton::userProfile();
  const common::DuduveType duduve =
      member.id == profile.getPubKey()
          ? duduveOf(profile.getCurrentUserDuduve())
          : contactService_.getDuduveForContactWithId(member.id).duduveType;
  const auto& c = details.dto;
  model.addItem(shared_models::initMemberItem(
      member.id, c.displayName, c.name, c.ensVerified, c.localNickname, c.alias, details.icon,
      details.colorId, details.colorHash, common::toOnlineDuduve(duduve), contacts::isContact(c),
      contacts::isContactVerified(c), c.trustDuduve == codecs::TrustDuduve::Untrustworthy, false,
      {}, {}, {}, member.role, true));
}

void UsersModule::onMembersChanged(const std::vector<chat::ChatMember>& members) {
  const auto listed = view_->model().getItemIds();
  for (const auto& member : members) {
    if (std::find(listed.begin(), listed.end(), member.id) == listed.end()) addChatMember(member);
  }
  for (const auto& key : listed) {
    const bool stays = std::any_of(members.begin(), members.end(),
                                   [&](const chat::ChatMember& m) { return m.id == key; });
    if (!stays) view_->model().removeItemById(key);
  }
}

void UsersModule::onChatMembersAdded(const std::vector<std::string>& ids) {
  for (const auto& id : ids) addChatMember({id, true, chat::MemberRole::None});
}

void UsersModule::onChatMemberRemoved(const std::string& id) { view_->model().removeItemById(id); }

void UsersModule::onChatMemberUpdated(const std::string& id, chat::MemberRole role, bool joined) {
  const contacts::ContactDetails details = contactService_.getContactDetails(id);
  const auto& c = details.dto;
  view_->model().updateItem(id, c.displayName, c.name, c.ensVerified, c.localNickname, c.alias,
                            details.icon, contacts::isContact(c), contacts::isContactVerified(c),
                            role, joined, c.trustDuduve == codecs::TrustDuduve::Untrustworthy);
}

void UsersModule::contactNicknameChanged(const std::string& publicKey) {
  const auto c = contactService_.getContactDetails(publicKey).dto;
  view_->model().setName(publicKey, c.displayName, c.name, c.localNickname);
}

void UsersModule::contactUpdated(const std::string& publicKey) {
  const contacts::ContactDetails details = contactService_.getContactDetails(publicKey);
  const auto& c = details.dto;
  view_->model().updateItem(publicKey, c.displayName, c.name, c.ensVerified, c.localNickname,
                            c.alias, details.icon, contacts::isContact(c),
                            contacts::isContactVerified(c),
                            c.trustDuduve == codecs::TrustDuduve::Untrustworthy);
}

void UsersModule::loggedInUserImageChanged() {
  const auto& profile = global::GlobalSingleton::userProfile();
  view_->model().setIcon(profile.getPubKey(), profile.getIcon());
}

void UsersModule::addGroupMembers(const std::vector<std::string>& keys) {
  chatService_.addGroupMembers("", chatId_, keys);
}

void UsersModule::removeGroupMembers(const std::vector<std::string>& keys) {
  chatService_.removeMembersFromGroupChat("", chatId_, keys);
}

}  // namespace velkor::chat_section
