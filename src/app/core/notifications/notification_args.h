#pragma once

#include <string>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/notifications/notification_details.h"

namespace velkor::core {

struct MakeSectionChatActiveArgs;
struct NotificationContentArgs;
struct OsNotificationClickArgs;

inline constexpr Event<NotificationContentArgs> kAddNotificationToActivityCenter{
    "addNotificationToActivityCenter"};
inline constexpr Event<NotificationContentArgs> kDisplayAppNotification{"displayAppNotification"};
inline constexpr Event<OsNotificationClickArgs> kOsNotificationClicked{"osNotificationClicked"};
inline constexpr Event<MakeSectionChatActiveArgs> kMakeSectionChatActive{"makeSectionChatActive"};

// Payload of "addNotificationToActivityCenter" and "displayAppNotification".
struct NotificationContentArgs : Args {
  std::string title;
  std::string message;
  std::string identifier;
  NotificationDetails details;
};

// Payload of "osNotificationClicked".
struct OsNotificationClickArgs : Args {
  NotificationDetails details;
};

// Payload of "makeSectionChatActive": show this section and, when set, this
// chat and this message in it.
struct MakeSectionChatActiveArgs : Args {
  std::string sectionId;
  std::string chatId;
  std::string messageId;
};

}  // namespace velkor::core
