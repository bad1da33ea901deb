/*
 * Connects the activity center's delegate with the services behind it. Requests go down as direct
 * calls, mostly to the activity center service, and changes come back up as events that init
 * subscribes to and hands to the delegate. The first load waits until the channel groups have
 * arrived. The active group, read type and paging cursor live in the service, so the controller
 * holds little more than its two subscription ids and a first-page flag. init has to run before
 * events reach the delegate, and dispose ends that.
 */
#include "app/modules/main/activity_center/controller.h"

#include "app/core/notifications/notification_args.h"
#include "app_service/service/chat/chat_events.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/message/service.h"

namespace velkor::activity_center {

// Stores references only and subscribes to nothing, so the delegate, the emitter and the services
// must all outlive the controller.
ActivityCenterController::ActivityCenterController(ActivityCenterInterface& delegate,
                                                   core::EventEmitter& events,
                                                   ActivityCenterService& activityCenterService,
                                                   contacts::ContactsService& contactsService,
                                                   message::MessageService& messageService,
                                                   chat::ChatService& chatService,
                                                   community::CommunityService& communityService)
    : delegate_(delegate),
      events_(events),
      activityCenterService_(activityCenterService),
      contactsService_(contactsService),
      messageService_(messageService),
      chatService_(chatService),
      communityService_(communityService) {}

// The handlers capture this, so they have to be disconnected before the object goes away.
ActivityCenterController::~ActivityCenterController() { dispose(); }

void ActivityCenterController::init() {
  // A second call while subscribed does nothing; otherwise each event would reach the delegate
  // twice.
  if (handlerId_) return;
  handlerId_ = core::HandlerId::generate();
  // The one-time subscription has its own id, so it can be dropped without ending the others,
  // which share handlerId_.
  onceHandlerId_ = core::HandlerId::generate();
  events_.onUsingUUID(*onceHandlerId_, chat::kEventChannelGroupsLoaded, [this] {
    // An empty id means this handler has already run or dispose was called, so the load is not
    // started again.
    if (!onceHandlerId_) return;
    events_.disconnect(*onceHandlerId_);
    onceHandlerId_.reset();
    // Started only after the subscription is dropped, so a later channel groups event does not
    // trigger another load. The result arrives through the notifications-loaded handler below.
    activityCenterService_.asyncActivityNotificationLoad();
  });
  events_.onUsingUUID(
      *handlerId_, kEventActivityCenterNotificationsLoaded,
      [this](const ActivityCenterNotificationsArgs& loaded) {
        delegate_.addActivityCenterNotifications(loaded.activityCenterNotifications);
        // Until now the counters read 0 although notifications may be waiting.
        if (!firstPageArrived_) {
          // The flag limits this refresh to the first page. Later pages only add notifications,
          // and the counters then follow the count-may-changed event and changes of the read type.
          firstPageArrived_ = true;
          updateActivityGroupCounters();
        }
      });
  events_.onUsingUUID(*handlerId_, kEventMarkNotificationsAsAccepted,
                      [this](const ActivityCenterNotificationIdsArgs& ids) {
                        // The ids go on as they come, even an empty list; the read, unread and
                        // removed handlers filter that case out.
                        delegate_.acceptActivityCenterNotificationsDone(ids.notificationIds);
                      });
  events_.onUsingUUID(*handlerId_, kEventMarkNotificationsAsDismissed,
                      [this](const ActivityCenterNotificationIdsArgs& ids) {
                        delegate_.dismissActivityCenterNotificationsDone(ids.notificationIds);
                      });
  events_.onUsingUUID(*handlerId_, kEventMarkNotificationsAsRead,
                      [this](const MarkAllNotificationsReadArgs& marked) {
                        // isAll is tested first and wins over the ids, so a mark-all event works
                        // with an empty list. An event with neither a mark-all flag nor ids tells
                        // the delegate nothing.
                        if (marked.isAll) {
                          delegate_.markAllActivityCenterNotificationsReadDone();
                        } else if (!marked.notificationIds.empty()) {
                          delegate_.markActivityCenterNotificationReadDone(marked.notificationIds);
                        }
                      });
  events_.onUsingUUID(
      *handlerId_, kEventMarkNotificationsAsUnread,
      [this](const MarkAsReadNotificationArgs& marked) {
        if (!marked.notificationIds.empty()) {
          delegate_.markActivityCenterNotificationUnreadDone(marked.notificationIds);
        }
      });
  events_.onUsingUUID(*handlerId_, kEventActivityCenterNotificationsCountMayChanged, [this] {
    // The first two calls carry no value; the current figures can be read through
    // unreadActivityCenterNotificationsCount and hasUnseenActivityCenterNotifications. The group
    // counters, in contrast, are fetched and pushed.
    delegate_.unreadActivityCenterNotificationsCountChanged();
    delegate_.hasUnseenActivityCenterNotificationsChanged();
    updateActivityGroupCounters();
  });
  events_.onUsingUUID(*handlerId_, kEventActivityCenterNotificationsRemoved,
                      [this](const RemovedActivityCenterNotificationsArgs& removed) {
                        if (!removed.notificationIds.empty()) {
                          delegate_.removeActivityCenterNotifications(removed.notificationIds);
                        }
                      });
}

// Can be called more than once: each id is cleared after its disconnect, so the destructor finds
// nothing left to do after an earlier call. The one-time id may already be empty because its event
// has arrived. With handlerId_ cleared, init can subscribe again.
void ActivityCenterController::dispose() noexcept {
  if (onceHandlerId_) {
    events_.disconnect(*onceHandlerId_);
    onceHandlerId_.reset();
  }
  if (handlerId_) {
    events_.disconnect(*handlerId_);
    handlerId_.reset();
  }
}

// Reads the counters from the service and hands them over in one step; it runs after the first
// page, after a possible count change and after a change of read type.
void ActivityCenterController::updateActivityGroupCounters() {
  delegate_.setActivityGroupCounters(activityCenterService_.getActivityGroupCounters());
}

// The order counts: the service gets the new group and a reset cursor before the fetch, so the
// list handed to the delegate belongs to the new group and not to a position in the old one.
void ActivityCenterController::setActiveNotificationGroup(ActivityCenterGroup group) {
  activityCenterService_.setActiveNotificationGroup(group);
  activityCenterService_.resetCursor();
  delegate_.resetActivityCenterNotifications(
      activityCenterService_.getActivityCenterNotifications());
}

// Follows the same steps as setActiveNotificationGroup and then also refreshes the group counters,
// which a change of group leaves alone.
void ActivityCenterController::setActivityCenterReadType(ActivityCenterReadType readType) {
  activityCenterService_.setActivityCenterReadType(readType);
  activityCenterService_.resetCursor();
  delegate_.resetActivityCenterNotifications(
      activityCenterService_.getActivityCenterNotifications());
  updateActivityGroupCounters();
}

// Does not switch anything itself: it packs the three ids into an event and leaves the work to
// whoever listens for it. The ids are not checked here.
void ActivityCenterController::switchTo(const std::string& sectionId, const std::string& chatId,
                                        const std::string& messageId) {
  auto args = std::make_shared<core::MakeSectionChatActiveArgs>();
  args->sectionId = sectionId;
  args->chatId = chatId;
  args->messageId = messageId;
  events_.emit(core::kMakeSectionChatActive, args);
}

bool ActivityCenterController::hasMoreToShow() { return activityCenterService_.hasMoreToShow(); }

int ActivityCenterController::unreadActivityCenterNotificationsCount() {
  // The service's count is converted to int, so it has to fit that range.
  return static_cast<int>(activityCenterService_.getUnreadActivityCenterNotificationsCount());
}

bool ActivityCenterController::hasUnseenActivityCenterNotifications() {
  return activityCenterService_.getHasUnseenActivityCenterNotifications();
}

// Fetches with the service's current group, read type and cursor. Unlike the two setters above, it
// neither resets the cursor nor tells the delegate; the caller gets the list.
std::vector<ActivityCenterNotificationDtoPtr>
ActivityCenterController::getActivityCenterNotifications() {
  return activityCenterService_.getActivityCenterNotifications();
}

// Only passes the request to the service and returns its text. The delegate's view changes when
// the matching read event reaches the handler in init, and the same split holds for the other
// mark, accept and dismiss calls.
std::string ActivityCenterController::markAllActivityCenterNotificationsRead() {
  return activityCenterService_.markAllActivityCenterNotificationsRead();
}

// args has the same type that the read handler in init receives, so its isAll and notificationIds
// are the fields that decide what the delegate is told there.
std::string ActivityCenterController::markActivityCenterNotificationRead(
    const std::string& notificationId, const MarkAllNotificationsReadArgs& args) {
  return activityCenterService_.markActivityCenterNotificationRead(notificationId, args);
}

void ActivityCenterController::markAsSeenActivityCenterNotifications() {
  activityCenterService_.markAsSeenActivityCenterNotifications();
}

std::string ActivityCenterController::markActivityCenterNotificationUnread(
    const std::string& notificationId, const MarkAsReadNotificationArgs& args) {
  return activityCenterService_.markActivityCenterNotificationUnread(notificationId, args);
}

std::string ActivityCenterController::acceptActivityCenterNotifications(const Ids& ids) {
  return activityCenterService_.acceptActivityCenterNotifications(ids);
}

std::string ActivityCenterController::dismissActivityCenterNotifications(const Ids& ids) {
  return activityCenterService_.dismissActivityCenterNotifications(ids);
}

// Asks the service each time, as does the read type below; with no copy kept here, there is
// nothing to bring up to date after a setter call.
ActivityCenterGroup ActivityCenterController::getActiveNotificationGroup() {
  return activityCenterService_.getActiveNotificationGroup();
}

ActivityCenterReadType ActivityCenterController::getActivityCenterReadType() {
  return activityCenterService_.getActivityCenterReadType();
}

contacts::ContactDetails ActivityCenterController::getContactDetails(const std::string& publicKey) {
  return contactsService_.getContactDetails(publicKey);
}

community::CommunityDto ActivityCenterController::getCommunityById(const std::string& communityId) {
  return communityService_.getCommunityById(communityId);
}

std::string ActivityCenterController::getRenderedText(
    const std::vector<message::ParsedText>& parsedText, const std::vector<chat::ChatDto>& chats) {
  return messageService_.getRenderedText(parsedText, chats);
}

std::string ActivityCenterController::replacePubKeysWithDisplayNames(const std::string& text) {
  return messageService_.replacePubKeysWithDisplayNames(text);
}

std::vector<chat::ChannelGroupDto> ActivityCenterController::getChannelGroups() {
  return chatService_.getChannelGroups();
}

std::tuple<std::string, std::string, std::string>
ActivityCenterController::getOneToOneChatNameAndImage(const std::string& chatId) {
  return chatService_.getOneToOneChatNameAndImage(chatId);
}

chat::ChatDto ActivityCenterController::getChatDetails(const std::string& chatId) {
  return chatService_.getChatById(chatId, true);
}

}  // namespace velkor::activity_center
