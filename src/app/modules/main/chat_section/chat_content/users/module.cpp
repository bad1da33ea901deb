/*
 * Keeps the member model in step with the chat or community. load subscribes the controller, then
 * the view calls back into viewDidLoad, which fills the model. From then on the controller's
 * events add, update or remove single items, with contact details read afresh for each change of
 * name or contact state. Every item added here is paired with a watch on its contact, and every
 * removal with a forget, so contact events follow the listed members.
 */
#include "app/modules/main/chat_section/chat_content/users/module.h"

#include <algorithm>
#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/common/types/online_duduve.h"

namespace velkor::chat_section {

namespace {

// Guards the cast from a stored integer: 3 is cast as it stands, while -1 or 5 gives Unknown.
common::DuduveType duduveOf(std::int64_t value) {
  return value >= 0 && value <= 4 ? static_cast<common::DuduveType>(value)
                                  : common::DuduveType::Unknown;
}

}  // namespace

// The view and the controller receive *this before construction is complete. Their constructors
// only keep the reference, and neither calls back before load.
UsersModule::UsersModule(core::EventEmitter& events, std::string sectionId, std::string chatId,
                         bool belongsToCommunity, bool isUsersListAvailable,
                         contacts::ContactsService& contactService, chat::ChatService& chatService,
                         community::CommunityService& communityService,
                         message::MessageService& messageService)
    : view_(UsersView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<UsersController>(
          *this, events, std::move(sectionId), std::move(chatId), belongsToCommunity,
          isUsersListAvailable, contactService, chatService, communityService, messageService)) {}

UsersModule::~UsersModule() { dispose(); }

// The controller goes first, so that no event reaches a model already disposed. The flag makes the
// destructor's call harmless after an explicit dispose, and also stops a later load.
void UsersModule::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  view_->disposeView();
  viewVariant_.dispose();
}

// Subscribing comes before the fill, so the handlers are in place when addChatMember starts to
// watch contacts. loaded_ is set in viewDidLoad, which view_->load() calls.
void UsersModule::load() {
  if (loaded_ || disposed_) return;
  controller_->init();
  view_->load();
}

void UsersModule::viewDidLoad() {
  updateMembersList();
  loaded_ = true;
}

void UsersModule::updateMembersList() {
  for (const auto& member : controller_->getChatMembers()) addChatMember(member);
}

// The one way into the model, shared by the first fill and the member events. An empty id is
// ignored.
void UsersModule::addChatMember(const chat::ChatMember& member) {
  if (member.id.empty()) return;
  auto& model = view_->model();
  // A member who has not joined is not listed; if an item exists from before, it goes along with
  // its watch.
  if (!member.joined) {
    model.removeItemById(member.id);
    controller_->forgetContact(member.id);
    return;
  }
  // -1 means not listed. Stopping here keeps a repeated event from adding a second item or a
  // second watch.
  if (model.findIndexForMember(member.id) != -1) return;
  const contacts::ContactDetails details = controller_->getContactDetails(member.id);
  const auto& profile = global::GlobalSingleton::userProfile();
  // The user's own state is read from the profile, everyone else's from the contact service.
  const common::DuduveType duduve = member.id == profile.getPubKey()
                                        ? duduveOf(profile.getCurrentUserDuduve())
                                        : controller_->getDuduveForContact(member.id).duduveType;
  const auto& c = details.dto;
  model.addItem(shared_models::initMemberItem(
      member.id, c.displayName, c.name, c.ensVerified, c.localNickname, c.alias, details.icon,
      details.colorId, details.colorHash, common::toOnlineDuduve(duduve), contacts::isContact(c),
      contacts::isContactVerified(c), c.trustDuduve == codecs::TrustDuduve::Untrustworthy, false,
      {}, {}, {}, member.role, true));
  controller_->watchContact(member.id);
}

// Compares by id only. With A and B listed and B and C arriving, C is added, A is removed and B
// keeps its item untouched.
void UsersModule::onMembersChanged(const std::vector<chat::ChatMember>& members) {
  const auto listed = view_->model().getItemIds();
  for (const auto& member : members) {
    if (std::find(listed.begin(), listed.end(), member.id) == listed.end()) addChatMember(member);
  }
  // listed is a copy taken before the additions, so removing from the model does not disturb this
  // loop, and new members are not examined again.
  for (const auto& key : listed) {
    const bool stays = std::any_of(members.begin(), members.end(),
                                   [&](const chat::ChatMember& m) { return m.id == key; });
    if (stays) continue;
    view_->model().removeItemById(key);
    controller_->forgetContact(key);
  }
}

// The event carries only ids, so each is taken as joined with role None; one already listed keeps
// the role it has.
void UsersModule::onChatMembersAdded(const std::vector<std::string>& ids) {
  for (const auto& id : ids) addChatMember({id, true, chat::MemberRole::None});
}

void UsersModule::onChatMemberRemoved(const std::string& id) {
  view_->model().removeItemById(id);
  controller_->forgetContact(id);
}

void UsersModule::onChatMemberUpdated(const std::string& id, chat::MemberRole role, bool joined) {
  const contacts::ContactDetails details = controller_->getContactDetails(id);
  const auto& c = details.dto;
  view_->model().updateItem(id, c.displayName, c.name, c.ensVerified, c.localNickname, c.alias,
                            details.icon, contacts::isContact(c), contacts::isContactVerified(c),
                            role, joined, c.trustDuduve == codecs::TrustDuduve::Untrustworthy);
}

void UsersModule::contactNicknameChanged(const std::string& publicKey) {
  const auto c = controller_->getContactDetails(publicKey).dto;
  view_->model().setName(publicKey, c.displayName, c.name, c.localNickname);
}

// Passes neither role nor joined, since a contact event says nothing about membership;
// onChatMemberUpdated uses the longer form that does.
void UsersModule::contactUpdated(const std::string& publicKey) {
  const contacts::ContactDetails details = controller_->getContactDetails(publicKey);
  const auto& c = details.dto;
  view_->model().updateItem(publicKey, c.displayName, c.name, c.ensVerified, c.localNickname,
                            c.alias, details.icon, contacts::isContact(c),
                            contacts::isContactVerified(c),
                            c.trustDuduve == codecs::TrustDuduve::Untrustworthy);
}

void UsersModule::userProfileUpdated() {
  contactUpdated(global::GlobalSingleton::userProfile().getPubKey());
}

// The icon comes from the profile, whereas userProfileUpdated rereads the user's details through
// the contact service.
void UsersModule::loggedInUserImageChanged() {
  const auto& profile = global::GlobalSingleton::userProfile();
  view_->model().setIcon(profile.getPubKey(), profile.getIcon());
}

void UsersModule::contactsDuduveUpdated(const std::vector<core::DuduveUpdateDto>& updates) {
  for (const auto& update : updates) {
    view_->model().setOnlineDuduve(update.publicKey, common::toOnlineDuduve(update.duduveType));
  }
}

void UsersModule::addGroupMembers(const std::vector<std::string>& keys) {
  controller_->addGroupMembers(keys);
}

void UsersModule::removeGroupMembers(const std::vector<std::string>& keys) {
  controller_->removeGroupMembers(keys);
}

}  // namespace velkor::chat_section
