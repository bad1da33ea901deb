#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/activity_center/notification.h"

// Payloads of the activity-centre service's events; the activity-centre
// module is their one reader.
namespace velkor::activity_center {

// "activityCenterNotificationsLoaded": a page, or pushed notifications that
// pass the active group and read filter.
struct ActivityCenterNotificationsArgs : core::Args {
  std::vector<ActivityCenterNotificationDtoPtr> activityCenterNotifications;
};

// "activityCenterNotificationsRemoved": the ids of notifications the backend deleted.
struct RemovedActivityCenterNotificationsArgs : core::Args {
  std::vector<std::string> notificationIds;
};

// "markNotificationsAsAccepted" and "markNotificationsAsDismissed".
struct ActivityCenterNotificationIdsArgs : core::Args {
  std::vector<std::string> notificationIds;
};

// "markNotificationsAsRead": every notification (`isAll`) or the one named.
struct MarkAllNotificationsReadArgs : core::Args {
  bool isAll = false;
  std::vector<std::string> notificationIds;
  std::string communityId;
  std::string channelId;
  std::vector<ActivityCenterNotificationType> notificationTypes;
};

// "markNotificationsAsUnread".
struct MarkAsReadNotificationArgs : core::Args {
  std::vector<std::string> notificationIds;
  std::string communityId;
  std::string channelId;
  std::vector<ActivityCenterNotificationType> notificationTypes;
};

}  // namespace velkor::activity_center
