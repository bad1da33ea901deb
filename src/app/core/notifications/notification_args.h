#pragma once

#include <string>

#include "app/core/eventemitter/args.h"
#include "app/core/notifications/notification_details.h"

namespace velkor::core {

inline constexpr std::string_view kAddNotificationToActivityCenter =
    "addNotificationToActivityCenter";
inline constexpr std::string_view kDisplayAppNotification = "displayAppNotification";
inline constexpr std::string_view kOsNotificationClicked = "osNotificationClicked";
inline constexpr std::string_view kMakeSectionChatActive = "makeSectionChatActive";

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
