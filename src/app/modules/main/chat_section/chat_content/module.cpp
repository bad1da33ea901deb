#include "app/modules/main/chat_section/chat_content/module.h"

#include <algorithm>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/item.h"

namespace velkor::chat_section {

ChatContentModule::ChatContentModule(ChatSectionInterface& delegate, core::EventEmitter& events,
                                     std::string sectionId, std::string chatId,
                                     bool belongsToCommunity, bool isUsersListAvailable,
                                     const ChatBuildingServices& services,
                                     UsersModule* sharedUsersModule)
    : delegate_(delegate),
      view_(ChatContentView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<ChatContentController>(
          *this, events, sectionId, chatId, belongsToCommunity, isUsersListAvailable, services)),
      inputAreaModule_(std::make_unique<InputAreaModule>(
          *this, events, sectionId, chatId, belongsToCommunity, services.chatService,
          services.communityService, services.gifService)),
      messagesModule_(std::make_unique<MessagesModule>(
          *this, events, sectionId, chatId, belongsToCommunity, services.contactService,
          services.communityService, services.chatService, services.messageService,
          services.mailserversService)),
      usersModule_(sharedUsersModule) {
  if (usersModule_ == nullptr) {
    ownUsersModule_ = std::make_unique<UsersModule>(events, sectionId, chatId, belongsToCommunity,
                                                    isUsersListAvailable, services.contactService,
                                                    services.chatService, services.communityService,
                                                    services.messageService);
    usersModule_ = ownUsersModule_.get();
  }
}

ChatContentModule::~ChatContentModule() { dispose(); }

void ChatContentModule::load(const ChatSectionItem& item) {
  controller_->init();
  ChatDetails::Values details;
  details.id = item.id();
  details.type = item.type();
  details.belongsToCommunity = controller_->belongsToCommunity();
  details.isUsersListAvailable = controller_->isUsersListAvailable();
  details.name = item.name();
  details.icon = item.icon();
  if (item.type() == static_cast<std::int64_t>(chat::ChatType::OneToOne)) {
    const contacts::ContactsDto partner = controller_->getContactById(controller_->getMyChatId());
    details.name = contacts::userDefaultDisplayName(partner);
    details.isContact = contacts::isContact(partner);
    if (!partner.image.thumbnail.empty()) details.icon = partner.image.thumbnail;
    details.isUntrustworthy = partner.trustDuduve == codecs::TrustDuduve::Untrustworthy;
  }
  details.color = item.color();
  details.description = item.description();
  details.emoji = item.emoji();
  details.hasUnreadMessages = item.hasUnreadMessages();
  details.notificationsCount = item.notificationsCount();
  details.muted = item.muted();
  details.position = item.position();
  details.blocked = item.blocked();
  usersModule_->load();
  view_->load(std::move(details));
  inputAreaModule_->load();
  messagesModule_->load();
}

void ChatContentModule::checkIfModuleDidLoad() {
  if (loaded_ || !inputAreaModule_->isLoaded() || !messagesModule_->isLoaded() ||
      !usersModule_->isLoaded()) {
    return;
  }
  loaded_ = true;
  if (connected_) delegate_.chatContentDidLoad();
}

void ChatContentModule::onMadeActive() {
  if (!messagesModule_->isFirstUnseenMessageInitialized() ||
      controller_->getChatDetails().unviewedMessagesCount > 0) {
    messagesModule_->resetAndScrollToNewMessagesMarker();
  }
  messagesModule_->reevaluateViewLoadingState();
  view_->setActive();
  inputAreaModule_->publishAsActive();
}

void ChatContentModule::onMadeInactive() {
  if (controller_->getChatDetails().unviewedMessagesCount == 0) {
    messagesModule_->removeNewMessagesMarker();
  }
  view_->setInactive();
}

void ChatContentModule::onNotificationsUpdated(bool hasUnreadMessages,
                                               std::int64_t notificationCount) {
  view_->updateChatDetailsNotifications(hasUnreadMessages, notificationCount);
}

bool ChatContentModule::amIChatAdmin() {
  const auto isAdmin = [](chat::MemberRole role) {
    return role == chat::MemberRole::Owner || role == chat::MemberRole::Admin;
  };
  if (controller_->belongsToCommunity()) {
    return isAdmin(controller_->getCommunityDetails().memberRole);
  }
  const std::string me = global::GlobalSingleton::userProfile().getPubKey();
  for (const auto& member : controller_->getChatDetails().members) {
    if (member.id == me) return isAdmin(member.role);
  }
  return false;
}

bool ChatContentModule::isMyContact(const std::string& contactId) {
  const auto contacts = controller_->getMyMutualContacts();
  return std::any_of(contacts.begin(), contacts.end(),
                     [&](const contacts::ContactsDto& contact) { return contact.id == contactId; });
}

void ChatContentModule::downloadMessages(const std::string& filePath) {
  (void)controller_->downloadMessages(messagesModule_->getMessages(), filePath);
}

void ChatContentModule::disconnect() {
  connected_ = false;
  controller_->dispose();
  messagesModule_->controller().dispose();
}

void ChatContentModule::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  connected_ = false;
  controller_->dispose();
  view_->disposeView();
  viewVariant_.dispose();
  inputAreaModule_->dispose();
  messagesModule_->dispose();
  if (ownUsersModule_ != nullptr) ownUsersModule_->dispose();
}

}  // namespace velkor::chat_section
