#include "app/modules/main/profile_section/notifications/controller.h"

#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/settings/service.h"

namespace velkor::profile_section::notifications {

NotificationsController::NotificationsController(NotificationsInterface& delegate,
                                                 core::EventEmitter& events,
                                                 settings::SettingsService& settingsService,
                                                 chat::ChatService& chatService,
                                                 contacts::ContactsService& contactService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      chatService_(chatService),
      contactService_(contactService) {}

void NotificationsController::init() {
  const auto added = [this](const core::ArgsPtr& args) {
    const auto value = core::args_cast<community::CommunityArgs>(args);
    if (value && value->error.empty()) delegate_.addCommunity(value->community);
  };
  events_.on(community::kEventCommunityJoined, added);
  events_.on(community::kEventCommunityCreated, added);
  events_.on(community::kEventCommunityImported, added);
  events_.on(community::kEventCommunityLeft, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<community::CommunityIdArgs>(args)) {
      delegate_.removeLeftItem(value->communityId);
    }
  });
  events_.on(community::kEventCommunityEdited, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<community::CommunityArgs>(args)) {
      delegate_.editCommunity(value->community);
    }
  });
  events_.on(community::kEventCommunityUpdated, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<community::CommunitiesArgs>(args)) {
      for (const auto& item : value->communities) delegate_.editCommunity(item);
    }
  });
  events_.on(chat::kEventChatAddedOrUpdated, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<chat::ChatArgs>(args)) delegate_.addChat(value->chatId);
  });
  events_.on(chat::kEventChannelLeft, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<chat::ChatArgs>(args)) {
      delegate_.removeLeftItem(value->chatId);
    }
  });
  events_.on(chat::kEventChatUpdate, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<chat::ChatUpdateArgs>(args)) {
      for (const auto& item : value->chats) delegate_.addChat(item);
    }
  });
  events_.on(chat::kEventChatRenamed, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<chat::ChatRenameArgs>(args)) {
      delegate_.setName(value->id, value->newName);
    }
  });
  events_.on(chat::kEventSwitchToOrCreateOneToOneChat, [this](const core::ArgsPtr& args) {
    if (const auto value = core::args_cast<chat::ChatArgs>(args)) delegate_.addChat(value->chatId);
  });
}

std::vector<chat::ChannelGroupDto> NotificationsController::getChannelGroups() const {
  return chatService_.getChannelGroups();
}

settings::NotificationExemptions NotificationsController::getNotifSettingExemptions(
    const std::string& id) {
  return settingsService_.getNotifSettingExemptions(id);
}

bool NotificationsController::setNotifSettingExemptions(
    const std::string& id, const settings::NotificationExemptions& value) {
  return settingsService_.setNotifSettingExemptions(id, value);
}

bool NotificationsController::removeNotifSettingExemptions(const std::string& id) {
  return settingsService_.removeNotifSettingExemptions(id);
}

chat::ChatDto NotificationsController::getChatDetails(const std::string& chatId) const {
  return chatService_.getChatById(chatId, true);
}

contacts::ContactDetails NotificationsController::getContactDetails(const std::string& id) {
  return contactService_.getContactDetails(id);
}

}  // namespace velkor::profile_section::notifications
