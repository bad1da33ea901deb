/*
 * Declares the link between the activity centre module and the services behind it. Requests from
 * the module come in through the methods here, while results and changes go back through the
 * delegate reference. Handlers on the shared bus are tracked by two optional ids, so that they can
 * be dropped again. The module builds the controller with itself as delegate, calls init() while
 * loading and calls dispose() before it tears down its view.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/modules/main/activity_center/io_interface.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/contacts/dto/contact_details.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/community/community_dto.h"

namespace velkor::chat {
// This header names the four services only by reference, so forward declarations are enough; code
// that calls into them needs their full headers.
class ChatService;
}
namespace velkor::community {
class CommunityService;
}
namespace velkor::contacts {
class ContactsService;
}
namespace velkor::message {
class MessageService;
}

namespace velkor::activity_center {

// The activity centre's services and its event handlers on the shared bus.
// Owned by the activity centre module; GUI thread only.
class ActivityCenterController {
 public:
  // The arguments are held as references, so the delegate, the bus and the services must outlive
  // the controller.
  ActivityCenterController(ActivityCenterInterface& delegate, core::EventEmitter& events,
                           ActivityCenterService& activityCenterService,
                           contacts::ContactsService& contactsService,
                           message::MessageService& messageService, chat::ChatService& chatService,
                           community::CommunityService& communityService);
  ~ActivityCenterController();
  // A copy would carry the same handler ids as the original, leaving two owners for one
  // registration.
  ActivityCenterController(const ActivityCenterController&) = delete;
  ActivityCenterController& operator=(const ActivityCenterController&) = delete;

  void init();
  // Drops every handler, the one-time one included.
  void dispose() noexcept;

  void updateActivityGroupCounters();
  // Takes the typed enum; the module checks the plain int against the valid range before it casts.
  void setActiveNotificationGroup(ActivityCenterGroup group);
  void setActivityCenterReadType(ActivityCenterReadType readType);
  void switchTo(const std::string& sectionId, const std::string& chatId,
                const std::string& messageId);

  bool hasMoreToShow();
  int unreadActivityCenterNotificationsCount();
  bool hasUnseenActivityCenterNotifications();
  std::vector<ActivityCenterNotificationDtoPtr> getActivityCenterNotifications();
  std::string markAllActivityCenterNotificationsRead();
  // The module puts the same notificationId into args.notificationIds, so both arguments name one
  // notification.
  std::string markActivityCenterNotificationRead(const std::string& notificationId,
                                                 const MarkAllNotificationsReadArgs& args);
  void markAsSeenActivityCenterNotifications();
  std::string markActivityCenterNotificationUnread(const std::string& notificationId,
                                                   const MarkAsReadNotificationArgs& args);
  std::string acceptActivityCenterNotifications(const Ids& ids);
  std::string dismissActivityCenterNotifications(const Ids& ids);
  ActivityCenterGroup getActiveNotificationGroup();
  ActivityCenterReadType getActivityCenterReadType();
  contacts::ContactDetails getContactDetails(const std::string& publicKey);
  // The module calls this only with a non-empty id; personal chats skip the lookup.
  community::CommunityDto getCommunityById(const std::string& communityId);
  // The module passes the community's channels as chats, or an empty list for a personal chat.
  std::string getRenderedText(const std::vector<message::ParsedText>& parsedText,
                              const std::vector<chat::ChatDto>& chats);
  std::string replacePubKeysWithDisplayNames(const std::string& text);
  std::vector<chat::ChannelGroupDto> getChannelGroups();
  // The module takes the first string as the name and the second as the image, and ignores the
  // third.
  std::tuple<std::string, std::string, std::string> getOneToOneChatNameAndImage(
      const std::string& chatId);
  chat::ChatDto getChatDetails(const std::string& chatId);

 private:
  ActivityCenterInterface& delegate_;
  core::EventEmitter& events_;
  ActivityCenterService& activityCenterService_;
  contacts::ContactsService& contactsService_;
  message::MessageService& messageService_;
  chat::ChatService& chatService_;
  community::CommunityService& communityService_;
  // An empty optional means that no handler id is held.
  std::optional<core::HandlerId> handlerId_;
  std::optional<core::HandlerId> onceHandlerId_;
  bool firstPageArrived_ = false;
};

}  // namespace velkor::activity_center
