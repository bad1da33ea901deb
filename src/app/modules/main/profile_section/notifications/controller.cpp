/*
 * Turns community and chat events into calls on the page's delegate, and passes the page's reads
 * and writes on to the services. Nothing is subscribed until init runs; from then on each event
 * adds, edits, renames or removes a row through the delegate. The controller caches nothing, so
 * each query goes to its service and each write returns the service's own result.
 */
#include "app/modules/main/profile_section/notifications/controller.h"

#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/settings/service.h"

namespace velkor::profile_section::notifications {

// Stores the collaborators only. The private emitter is built around the shared one and becomes
// active when init registers handlers on it.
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

// Handlers capture `this`, so they are valid only while the controller lives. A repeated call
// would subscribe everything again, as nothing here records an earlier run.
void NotificationsController::init() {
  // Joining, creating and importing share this handler. The event also arrives for a failed
  // attempt, with the error text set, and then no row is added.
  const auto added = [this](const community::CommunityArgs& value) {
    if (value.error.empty()) delegate_.addCommunity(value.community);
  };
  for (const auto& event : {community::kEventCommunityJoined, community::kEventCommunityCreated,
                            community::kEventCommunityImported}) {
    events_.on(event, added);
  }
  // Leaving a community and leaving a channel both end in removeLeftItem, with the community id or
  // the chat id as the row's id.
  events_.on(community::kEventCommunityLeft, [this](const community::CommunityIdArgs& value) {
    delegate_.removeLeftItem(value.communityId);
  });
  events_.on(community::kEventCommunityEdited, [this](const community::CommunityArgs& value) {
    delegate_.editCommunity(value.community);
  });
  // One event can carry several communities, and each is passed on separately as an edit. An empty
  // list does nothing.
  events_.on(community::kEventCommunityUpdated, [this](const community::CommunitiesArgs& value) {
    for (const auto& item : value.communities) delegate_.editCommunity(item);
  });
  // Carries only a chat id, so the overload of addChat taking an id is called. The chat update
  // event below carries full records and uses the other overload.
  events_.on(chat::kEventChatAddedOrUpdated,
             [this](const chat::ChatArgs& value) { delegate_.addChat(value.chatId); });
  events_.on(chat::kEventChannelLeft,
             [this](const chat::ChatArgs& value) { delegate_.removeLeftItem(value.chatId); });
  events_.on(chat::kEventChatUpdate, [this](const chat::ChatUpdateArgs& value) {
    for (const auto& item : value.chats) delegate_.addChat(item);
  });
  events_.on(chat::kEventChatRenamed, [this](const chat::ChatRenameArgs& value) {
    delegate_.setName(value.id, value.newName);
  });
  // Opening a one-to-one chat may be the first sign of it, so it takes the same path as an added
  // chat. The delegate can therefore be told of the same chat more than once.
  events_.on(chat::kEventSwitchToOrCreateOneToOneChat,
             [this](const chat::ChatArgs& value) { delegate_.addChat(value.chatId); });
}

std::vector<chat::ChannelGroupDto> NotificationsController::getChannelGroups() const {
  return chatService_.getChannelGroups();
}

settings::NotificationExemptions NotificationsController::getNotifSettingExemptions(
    const std::string& id) {
  return settingsService_.getNotifSettingExemptions(id);
}

// The result comes straight from the settings service. The caller should check it before showing
// the new rules as stored.
bool NotificationsController::setNotifSettingExemptions(
    const std::string& id, const settings::NotificationExemptions& value) {
  return settingsService_.setNotifSettingExemptions(id, value);
}

bool NotificationsController::removeNotifSettingExemptions(const std::string& id) {
  return settingsService_.removeNotifSettingExemptions(id);
}

// Looks the chat up by id at the time of the call, which lets a handler that received only an id
// get the full record.
chat::ChatDto NotificationsController::getChatDetails(const std::string& chatId) const {
  return chatService_.getChatById(chatId, true);
}

contacts::ContactDetails NotificationsController::getContactDetails(const std::string& id) {
  return contactService_.getContactDetails(id);
}

}  // namespace velkor::profile_section::notifications
