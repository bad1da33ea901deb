/*
 * Keeps one chat cheap until it is needed, then makes its parts and keeps them in step with the
 * section. What arrives early (the row, the badge, the two permission results) waits in plain
 * fields, and build() hands it to the view once that exists. Being loaded is reported to the
 * section by load() when nothing is built, otherwise by checkIfModuleDidLoad() after the parts
 * have answered. disconnect() silences events and reports but leaves the parts in place; dispose()
 * tears them down and bars any later build.
 */
#include "app/modules/main/chat_section/chat_content/module.h"

#include <algorithm>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/item.h"
#include "app_service/service/message/service.h"

namespace velkor::chat_section {

namespace {

// What the chat's row gives its details; a one-to-one chat's partner is read
// when the parts load.
ChatDetails::Values detailsOf(const ChatSectionItem& item, bool belongsToCommunity,
                              bool isUsersListAvailable) {
  // isContact and isUntrustworthy are not set here: they keep their defaults unless loadParts()
  // finds a one-to-one chat and reads them from the partner.
  ChatDetails::Values details;
  details.id = item.id();
  details.type = item.type();
  details.belongsToCommunity = belongsToCommunity;
  details.isUsersListAvailable = isUsersListAvailable;
  details.name = item.name();
  details.icon = item.icon();
  details.color = item.color();
  details.description = item.description();
  details.emoji = item.emoji();
  details.hasUnreadMessages = item.hasUnreadMessages();
  details.notificationsCount = item.notificationsCount();
  details.muted = item.muted();
  details.position = item.position();
  details.blocked = item.blocked();
  return details;
}

}  // namespace

// Makes no parts. A shared member list is borrowed as a bare pointer, so it must outlive its use
// here; null tells build() to make a list of the chat's own.
ChatContentModule::ChatContentModule(ChatSectionInterface& delegate, core::EventEmitter& events,
                                     std::string sectionId, std::string chatId,
                                     bool belongsToCommunity, bool isUsersListAvailable,
                                     const ChatBuildingServices& services,
                                     UsersModule* sharedUsersModule)
    : delegate_(delegate),
      events_(events),
      sectionId_(std::move(sectionId)),
      chatId_(std::move(chatId)),
      belongsToCommunity_(belongsToCommunity),
      isUsersListAvailable_(isUsersListAvailable),
      services_(services),
      usersModule_(sharedUsersModule) {}

ChatContentModule::~ChatContentModule() { dispose(); }

void ChatContentModule::build(const ChatSectionItem* row) {
  // isBuilt() looks at view_, which is set before the other parts, so a build() reached again
  // while they are being made returns at once.
  if (isBuilt() || disposed_) return;
  // A row given here refreshes the details but does not set rowGiven_: the parts still wait for
  // load() before they load.
  if (row != nullptr) details_ = detailsOf(*row, belongsToCommunity_, isUsersListAvailable_);
  view_ = ChatContentView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  controller_ = std::make_unique<ChatContentController>(
      *this, events_, sectionId_, chatId_, belongsToCommunity_, isUsersListAvailable_, services_);
  inputAreaModule_ = std::make_unique<InputAreaModule>(
      *this, events_, sectionId_, chatId_, belongsToCommunity_, services_.chatService,
      services_.communityService, services_.gifService);
  messagesModule_ = std::make_unique<MessagesModule>(
      *this, events_, sectionId_, chatId_, belongsToCommunity_, services_.contactService,
      services_.communityService, services_.chatService, services_.messageService,
      services_.mailserversService);
  if (usersModule_ == nullptr) {
    ownUsersModule_ = std::make_unique<UsersModule>(
        events_, sectionId_, chatId_, belongsToCommunity_, isUsersListAvailable_,
        services_.contactService, services_.chatService, services_.communityService,
        services_.messageService);
    usersModule_ = ownUsersModule_.get();
  }
  // Pages read while no list heard them went nowhere: the next request
  // reads the first page again. One under way comes to the list made now.
  message::MessageService& messages = services_.messageService;
  // The initialized check comes first so that initOrGetMessageCursor() is reached only for a chat
  // that already has a cursor. The reset has to precede loadParts(), which starts the new message
  // list.
  if (messages.isChatCursorInitialized(chatId_) &&
      !messages.initOrGetMessageCursor(chatId_)->isPending()) {
    messages.resetMessageCursor(chatId_);
  }
  // Without a row yet, loading is left to load(), which then finds the parts built and calls
  // loadParts() itself.
  if (rowGiven_) loadParts();
  // An empty optional means no result has come and the view keeps its own default; a stored false
  // is a real result and is passed on.
  if (viewOnlySatisfied_) view_->setViewOnlyPermissionsSatisfied(*viewOnlySatisfied_);
  if (viewAndPostSatisfied_) view_->setViewAndPostPermissionsSatisfied(*viewAndPostSatisfied_);
}

void ChatContentModule::load(const ChatSectionItem& item) {
  details_ = detailsOf(item, belongsToCommunity_, isUsersListAvailable_);
  rowGiven_ = true;
  if (isBuilt()) {
    loadParts();
    return;
  }
  // Nothing to wait for until the parts are made.
  loaded_ = true;
  if (connected_) delegate_.chatContentDidLoad();
}

// The member list is made without a reference to this chat, so checkIfModuleDidLoad() can only ask
// for its state when another part reports. Loading it ahead of the view, composer and messages
// lets their reports find it loaded.
void ChatContentModule::loadParts() {
  controller_->init();
  // The partner's name and icon go into a copy, so details_ stays as the row gave it. A partner
  // with no thumbnail leaves the row's icon in place.
  ChatDetails::Values details = details_;
  if (details.type == static_cast<std::int64_t>(chat::ChatType::OneToOne)) {
    const contacts::ContactsDto partner = controller_->getContactById(chatId_);
    details.name = contacts::userDefaultDisplayName(partner);
    details.isContact = contacts::isContact(partner);
    if (!partner.image.thumbnail.empty()) details.icon = partner.image.thumbnail;
    details.isUntrustworthy = partner.trustDuduve == codecs::TrustDuduve::Untrustworthy;
  }
  usersModule_->load();
  view_->load(std::move(details));
  inputAreaModule_->load();
  messagesModule_->load();
}

qml::QVariant ChatContentModule::getModuleAsVariant() {
  build();
  return viewVariant_;
}

void ChatContentModule::checkIfModuleDidLoad() {
  // loaded_ works as a latch. A chat that load() marked as loaded while unbuilt returns here when
  // its parts load later, so the section is not told again.
  if (loaded_ || !inputAreaModule_->isLoaded() || !messagesModule_->isLoaded() ||
      !usersModule_->isLoaded()) {
    return;
  }
  // Set before calling out, so a report that comes back during the call stops at the check above.
  // After disconnect() the state still changes, but the section hears nothing.
  loaded_ = true;
  if (connected_) delegate_.chatContentDidLoad();
}

void ChatContentModule::onMadeActive() {
  build();
  // With 3 unviewed messages the list goes to the new-messages marker on each activation; with 0
  // and the first unseen message already initialized, it stays where it was.
  if (!messagesModule_->isFirstUnseenMessageInitialized() ||
      controller_->getChatDetails().unviewedMessagesCount > 0) {
    messagesModule_->resetAndScrollToNewMessagesMarker();
  }
  messagesModule_->reevaluateViewLoadingState();
  view_->setActive();
  inputAreaModule_->publishAsActive();
}

void ChatContentModule::onMadeInactive() {
  // An unbuilt chat cannot be active, so there is nothing to undo and no reason to build it.
  if (!isBuilt()) return;
  if (controller_->getChatDetails().unviewedMessagesCount == 0) {
    messagesModule_->removeNewMessagesMarker();
  }
  view_->setInactive();
}

void ChatContentModule::onNotificationsUpdated(bool hasUnreadMessages,
                                               std::int64_t notificationCount) {
  // Stored even when there is no view, because the badge accessors read details_ and must answer
  // without building the chat.
  details_.hasUnreadMessages = hasUnreadMessages;
  details_.notificationsCount = notificationCount;
  if (isBuilt()) view_->updateChatDetailsNotifications(hasUnreadMessages, notificationCount);
}

void ChatContentModule::onUpdateViewOnlyPermissionsSatisfied(bool value) {
  viewOnlySatisfied_ = value;
  if (isBuilt()) view_->setViewOnlyPermissionsSatisfied(value);
}

void ChatContentModule::onUpdateViewAndPostPermissionsSatisfied(bool value) {
  viewAndPostSatisfied_ = value;
  if (isBuilt()) view_->setViewAndPostPermissionsSatisfied(value);
}

bool ChatContentModule::amIChatAdmin() {
  build();
  const auto isAdmin = [](chat::MemberRole role) {
    return role == chat::MemberRole::Owner || role == chat::MemberRole::Admin;
  };
  // In a community the role held in the community decides and the chat's members are not
  // consulted. Elsewhere the user's own entry among the members decides, and having no entry means
  // not an admin.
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
  build();
  const auto contacts = controller_->getMyMutualContacts();
  return std::any_of(contacts.begin(), contacts.end(),
                     [&](const contacts::ContactsDto& contact) { return contact.id == contactId; });
}

void ChatContentModule::downloadMessages(const std::string& filePath) {
  build();
  (void)controller_->downloadMessages(messagesModule_->getMessages(), filePath);
}

void ChatContentModule::disconnect() {
  connected_ = false;
  if (!isBuilt()) return;
  // dispose() calls this again later, so the controller's dispose() has to tolerate a second call.
  controller_->dispose();
  messagesModule_->controller().dispose();
}

void ChatContentModule::dispose() noexcept {
  if (disposed_) return;
  // Set first, so that the destructor's call after an explicit dispose() does nothing and build()
  // refuses from here on.
  disposed_ = true;
  connected_ = false;
  if (!isBuilt()) return;
  // The controller goes first, so it is no longer handling events while the view and the parts it
  // serves are torn down. The objects themselves live on until the destructor, and isBuilt() stays
  // true.
  controller_->dispose();
  view_->disposeView();
  viewVariant_.dispose();
  inputAreaModule_->dispose();
  messagesModule_->dispose();
  if (ownUsersModule_ != nullptr) ownUsersModule_->dispose();
}

}  // namespace velkor::chat_section
