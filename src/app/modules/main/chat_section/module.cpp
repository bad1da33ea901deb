// Construction, loading and teardown of a chat section, and its chat list:
// the build on first activation and the add-or-update of one chat.
#include "app/modules/main/chat_section/module.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/last_message_line.h"
#include "app_service/common/types/online_duduve.h"
#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"chat-section-module"};

}  // namespace

ChatSectionModule::ChatSectionModule(main_module::MainInterface& delegate,
                                     const main_module::SectionBuildingServices& services,
                                     std::string sectionId, bool isCommunity)
    : delegate_(delegate), services_(services), sectionId_(std::move(sectionId)) {
  controller_ = std::make_unique<ChatSectionController>(*this, sectionId_, isCommunity, services_);
  view_ = ChatSectionView::newView(*this);
  viewVariant_ = qml::QVariant(*view_);
  chatContentModules_.reserve(32);
  retired_ = shared_models::ReleaseLater::create();
  if (isCommunity) {
    usersModule_ = std::make_unique<UsersModule>(
        services_.events, sectionId_, "", true, true, services_.contactsService,
        services_.chatService, services_.communityService, services_.messageService);
  }
}

ChatSectionModule::~ChatSectionModule() { dispose(); }

std::string ChatSectionModule::myPubKey() {
  return global::GlobalSingleton::userProfile().getPubKey();
}

void ChatSectionModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
  for (const std::string& id : chatOrder_) chatContentModules_.at(id)->dispose();
  chatContentModules_.clear();
  chatOrder_.clear();
  retired_->dispose();
  if (usersModule_ != nullptr) usersModule_->dispose();
}

void ChatSectionModule::load(const chat::ChannelGroupDto& channelGroup) {
  load(channelGroup, services_.events, controller_->chatBuildingServices());
}

void ChatSectionModule::load(const chat::ChannelGroupDto& /*channelGroup*/,
                             core::EventEmitter& /*events*/,
                             const ChatBuildingServices& /*services*/) {
  controller_->init();
  view_->load();
}

void ChatSectionModule::checkIfModuleDidLoad() {
  if (moduleLoaded_) return;
  for (const std::string& id : chatOrder_) {
    if (!chatContentModules_.at(id)->isLoaded()) return;
  }
  moduleLoaded_ = true;
  if (controller_->isCommunity()) {
    delegate_.communitySectionDidLoad();
  } else {
    delegate_.chatSectionDidLoad();
  }
}

ChatContentModule* ChatSectionModule::chatContentModule(const std::string& chatId) const {
  const auto found = chatContentModules_.find(chatId);
  return found == chatContentModules_.end() ? nullptr : found->second.get();
}

void ChatSectionModule::onChatsLoaded(const chat::ChannelGroupDto& channelGroup,
                                      core::UniqueUUIDEventEmitter& events,
                                      const ChatBuildingServices& services) {
  chatsLoaded_ = true;
  buildChatSectionUI(channelGroup, events, services);
  if (controller_->isCommunity()) {
    usersModule_->load();
    view_->setAmIMember(controller_->getMyCommunity().joined);
    initCommunityTokenPermissionsModel();
    controller_->asyncCheckPermissionsToJoin();
  } else {
    initContactRequestsModel();
  }
  if (controller_->getIsCurrentSectionActive()) {
    const std::string activeChatId = controller_->getActiveChatId();
    if (ChatContentModule* module = chatContentModule(activeChatId); module != nullptr) {
      module->onMadeActive();
    }
    if (controller_->isCommunity()) {
      controller_->asyncCheckChannelPermissions(controller_->getMyCommunity().id, activeChatId);
    }
  }
  view_->chatsLoaded();
}

void ChatSectionModule::buildChatSectionUI(const chat::ChannelGroupDto& channelGroup,
                                           core::UniqueUUIDEventEmitter& events,
                                           const ChatBuildingServices& services) {
  const std::string remembered =
      global::GlobalSingleton::localAccountSensitiveSettings().getSectionLastOpenChat(sectionId_);
  std::vector<ChatSectionItemPtr> rows;
  rows.reserve(channelGroup.categories.size() + channelGroup.chats.size());
  for (const chat::Category& category : channelGroup.categories) {
    rows.push_back(addCategoryItem(category, channelGroup.memberRole, channelGroup.id, true));
  }
  std::string selected;
  for (const chat::ChatDto& chat : channelGroup.chats) {
    if ((selected.empty() && remembered.empty()) || chat.id == remembered) selected = chat.id;
    ChatSectionItemPtr row = addOrUpdateChat(chat, channelGroup, !chat.communityId.empty(), events,
                                             services, false, false);
    if (row != nullptr) rows.push_back(std::move(row));
  }
  chatsModel().setData(std::move(rows));
  setActiveItem(selected);
}

ChatSectionItemPtr ChatSectionModule::addCategoryItem(const chat::Category& category,
                                                      MemberRole memberRole,
                                                      const std::string& communityId,
                                                      bool insertIntoModel) {
  ChatSectionItem::Fields fields;
  fields.id = category.id;
  fields.name = category.name;
  fields.type = kCategoryType;
  fields.memberRole = memberRole;
  fields.hasUnreadMessages =
      controller_->chatsWithCategoryHaveUnreadMessages(communityId, category.id);
  fields.position = -1;
  fields.categoryId = category.id;
  fields.categoryPosition = category.position;
  fields.categoryOpened = true;
  ChatSectionItemPtr row = initItem(std::move(fields));
  if (insertIntoModel) chatsModel().appendItem(row);
  return row;
}

void ChatSectionModule::initContactRequestsModel() {
  std::vector<shared_models::UserItemPtr> rows;
  for (const auto& contact : controller_->getContacts(contacts::ContactsGroup::PendingIncoming)) {
    rows.push_back(createItemFromPublicKey(contact.id));
  }
  view_->contactRequestsModel().addItems(rows);
}

bool ChatSectionModule::doesCatOrChatExist(const std::string& chatId) {
  return chatsModel().isItemWithIdAdded(chatId);
}

bool ChatSectionModule::doesTopLevelChatExist(const std::string& chatId) {
  return chatsModel().isItemWithIdAdded(chatId);
}

ChatSectionItemPtr ChatSectionModule::addOrUpdateChat(const chat::ChatDto& chat,
                                                      bool belongsToCommunity,
                                                      core::UniqueUUIDEventEmitter& events,
                                                      const ChatBuildingServices& services,
                                                      bool setChatAsActive, bool insertIntoModel) {
  return addOrUpdateChat(chat, chat::ChannelGroupDto{}, belongsToCommunity, events, services,
                         setChatAsActive, insertIntoModel);
}

ChatSectionItemPtr ChatSectionModule::addOrUpdateChat(const chat::ChatDto& chat,
                                                      const chat::ChannelGroupDto& channelGroup,
                                                      bool belongsToCommunity,
                                                      core::UniqueUUIDEventEmitter& events,
                                                      const ChatBuildingServices& services,
                                                      bool setChatAsActive, bool insertIntoModel) {
  const std::string& sectionId = controller_->getMySectionId();
  if (belongsToCommunity && chat.communityId != sectionId) return nullptr;
  if (!belongsToCommunity && sectionId != myPubKey()) return nullptr;
  const bool exists = doesCatOrChatExist(chat.id);
  if (!chatsLoaded_ || exists) {
    updateBadgeNotifications(chat, chat.unviewedMessagesCount > 0, chat.unviewedMentionsCount);
    if (!chatsLoaded_) return nullptr;
  }
  if (chat.id == controller_->getActiveChatId()) updateActiveChatMembership();
  if (exists) {
    chatsModel().updateLastMessageOnItemById(chat.id, lastMessageLineOf(chat.lastMessage));
    updateLastMessageTimestamp(chat.id, shownMessageTime(chat));
    changeMutedOnChat(chat.id, chat.muted);
    updateChatRequiresPermissions(chat.id);
    updateChatLocked(chat.id);
    if (chat.chatType == chat::ChatType::PrivateGroupChat) {
      onGroupChatDetailsUpdated(chat.id, chat.name, chat.color, chat.icon);
    } else if (chat.chatType != chat::ChatType::OneToOne) {
      onChatRenamed(chat.id, chat.name);
    }
    return nullptr;
  }
  ChatSectionItemPtr row =
      addNewChat(chat, channelGroup, belongsToCommunity, events.eventsEmitter(), services,
                 setChatAsActive, insertIntoModel);
  // A chat that comes with its first message (a new peer's, say) counts in
  // the section's badge as one whose row was there already.
  if (insertIntoModel) countSectionBadge();
  return row;
}

ChatSectionItemPtr ChatSectionModule::addNewChat(const chat::ChatDto& chat,
                                                 const chat::ChannelGroupDto& channelGroup,
                                                 bool belongsToCommunity,
                                                 core::EventEmitter& /*events*/,
                                                 const ChatBuildingServices& /*services*/,
                                                 bool setChatAsActive, bool insertIntoModel) {
  ChatSectionItem::Fields fields;
  fields.id = chat.id;
  fields.name = chat.name;
  fields.icon = chat.icon;
  fields.color = chat.color;
  fields.emoji = chat.emoji;
  fields.description = chat.description;
  fields.type = static_cast<std::int64_t>(chat.chatType);
  fields.lastMessageTimestamp = shownMessageTime(chat);
  fields.hasUnreadMessages = chat.unviewedMessagesCount > 0;
  fields.notificationsCount = chat.unviewedMentionsCount;
  fields.unviewedMessagesCount = chat.unviewedMessagesCount;
  fields.muted = chat.muted;
  // Held changes make only their last chat active, at their end.
  const bool activeNow = setChatAsActive && !holdingChanges();
  fields.active = activeNow;
  fields.position = chat.position;
  fields.categoryId = chat.categoryId;
  fields.categoryPosition = -1;
  fields.categoryOpened = true;
  fields.highlight = chat.highlight;
  fields.loaderActive = activeNow;
  fields.lastMessage = lastMessageLineOf(chat.lastMessage);
  bool isUsersListAvailable = true;

  if (chat.chatType == chat::ChatType::OneToOne) {
    isUsersListAvailable = false;
    const contacts::ContactDetails contact = controller_->getContactDetails(chat.id);
    fields.name = contact.defaultDisplayName;
    fields.icon = contact.icon;
    fields.blocked = contacts::isBlocked(contact.dto);
    if (!contact.dto.ensVerified) fields.colorHash = controller_->getColorHash(chat.id);
    fields.colorId = controller_->getColorId(chat.id);
    fields.onlineDuduve =
        common::toOnlineDuduve(controller_->getDuduveForContactWithId(chat.id).duduveType);
  }

  fields.memberRole = channelGroup.memberRole;
  if (chat.chatType == chat::ChatType::PrivateGroupChat) {
    fields.memberRole = getUserMemberRole(chat.members);
    if (fields.memberRole == MemberRole::None && !chat.communityId.empty()) {
      fields.memberRole = channelGroup.memberRole;
    }
  }

  if (!chat.categoryId.empty()) {
    if (const ChatSectionItemPtr header = chatsModel().getItemById(chat.categoryId);
        header != nullptr) {
      fields.categoryOpened = header->categoryOpened();
    }
    if (!channelGroup.id.empty()) {
      for (const chat::Category& category : channelGroup.categories) {
        if (category.id == chat.categoryId) {
          fields.categoryPosition = category.position;
          break;
        }
      }
    } else {
      const chat::Category category =
          controller_->getCommunityCategoryDetails(controller_->getMySectionId(), chat.categoryId);
      if (category.id.empty()) {
        kLog.error("No category found for chat",
                   {{"chatName", chat.name}, {"categoryId", chat.categoryId}});
      } else {
        fields.categoryPosition = category.position;
      }
    }
  }
  // Only a community's channels have permissions: the personal section's id
  // is the profile's key, no community's.
  fields.locked =
      belongsToCommunity && controller_->checkChatIsLocked(controller_->getMySectionId(), chat.id);
  fields.requiresPermissions = belongsToCommunity && controller_->checkChatHasPermissions(
                                                         controller_->getMySectionId(), chat.id);

  ChatSectionItemPtr row = initItem(std::move(fields));
  addSubmodule(chat.id, belongsToCommunity, isUsersListAvailable);
  if (ChatContentModule* module = chatContentModule(chat.id); module != nullptr) {
    module->load(*row);
  }
  if (insertIntoModel && !chatsModel().appendItem(row)) {
    kLog.error("category of chat not in the list; listed without category",
               {{"chatId", chat.id}, {"categoryId", chat.categoryId}});
  }
  if (activeNow) {
    setActiveItem(chat.id);
  } else if (setChatAsActive) {
    held_.activeChat = chat.id;
  }
  return row;
}

void ChatSectionModule::addSubmodule(const std::string& chatId, bool belongsToCommunity,
                                     bool isUsersListAvailable) {
  auto module = std::make_unique<ChatContentModule>(
      *this, controller_->events().eventsEmitter(), sectionId_, chatId, belongsToCommunity,
      isUsersListAvailable, controller_->chatBuildingServices(), usersModule_.get());
  auto [at, inserted] = chatContentModules_.try_emplace(chatId, nullptr);
  if (inserted) {
    chatOrder_.push_back(chatId);
  } else {
    retire(std::move(at->second));
  }
  at->second = std::move(module);
  if (heldJump_.chatId == chatId) {
    const std::string messageId = std::exchange(heldJump_, {}).messageId;
    at->second->messagesModule().scrollToMessage(messageId);
  }
}

void ChatSectionModule::retire(std::unique_ptr<ChatContentModule> module) {
  if (module == nullptr) return;
  // It hears nothing from now on; QML may show its view until the release.
  module->disconnect();
  retired_->holdAndDispose(std::shared_ptr<ChatContentModule>(std::move(module)));
}

void ChatSectionModule::removeSubmodule(const std::string& chatId) {
  const auto found = chatContentModules_.find(chatId);
  if (found == chatContentModules_.end()) return;
  retire(std::move(found->second));
  chatContentModules_.erase(found);
  chatOrder_.erase(std::find(chatOrder_.begin(), chatOrder_.end(), chatId));
}

// The time a row shows: that of the message it shows (after a deletion the
// one before, not the chat's last change), the chat's own without one.
std::int64_t ChatSectionModule::shownMessageTime(const chat::ChatDto& chat) {
  return !chat.lastMessage.id.empty() && chat.lastMessage.timestamp > 0 ? chat.lastMessage.timestamp
                                                                        : chat.timestamp;
}

ChatSectionItem::LastMessageLine ChatSectionModule::lastMessageLineOf(
    const chat::LastMessage& message) const {
  return lastMessageLine(message, myPubKey(), [this](const std::string& key) {
    return controller_->getContactDetails(key).defaultDisplayName;
  });
}

MemberRole ChatSectionModule::getUserMemberRole(
    const std::vector<chat::ChatMember>& members) const {
  const std::string me = myPubKey();
  for (const chat::ChatMember& member : members) {
    if (member.id == me) return member.role;
  }
  return MemberRole::None;
}

std::optional<std::vector<std::string>> ChatSectionModule::convertPubKeysToJson(
    const std::string& pubKeys) {
  const auto parsed = nlohmann::ordered_json::parse(pubKeys, nullptr, false);
  if (parsed.is_discarded()) {
    kLog.error("public keys are not JSON", {{"methodName", "convertPubKeysToJson"}});
    return std::nullopt;
  }
  std::vector<std::string> keys;
  if (!parsed.is_array()) return keys;
  for (const auto& element : parsed) {
    keys.push_back(element.is_string() ? element.get<std::string>() : std::string());
  }
  return keys;
}

}  // namespace velkor::chat_section
