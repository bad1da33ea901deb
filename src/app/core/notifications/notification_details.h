#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/notifications/notification_type.h"

namespace velkor::core {

// What a notification is about and where it points. Travels in the payloads
// of the notification events and, as compact JSON, in the identifier of every
// OS notification, which comes back when the user clicks it. A plain value.
struct NotificationDetails {
  NotificationType notificationType = NotificationType::UnknownNotification;
  std::string sectionId;
  bool isCommunitySection = false;
  bool sectionActive = false;
  std::string chatId;
  bool chatActive = false;
  bool isOneToOne = false;
  bool isGroupChat = false;
  std::string messageId;

  friend bool operator==(const NotificationDetails&, const NotificationDetails&) = default;
};

// The nine members in field order ("notificationType" as its number).
[[nodiscard]] nlohmann::ordered_json toJsonNode(const NotificationDetails& details);

// The compact identifier text of an OS notification.
[[nodiscard]] std::string toIdentifier(const NotificationDetails& details);

// Reads details back. A value that is not an object, or lacks any of the nine
// keys, gives the empty details; a member of the wrong kind gives that
// field's default; a type number outside 0 to 16 gives the empty details.
[[nodiscard]] NotificationDetails toNotificationDetails(const nlohmann::ordered_json& value);

// Reads an identifier text; text that is not JSON gives the empty details.
[[nodiscard]] NotificationDetails notificationDetailsFromIdentifier(const std::string& identifier);

// True exactly when the type is UnknownNotification.
[[nodiscard]] bool isEmpty(const NotificationDetails& details);

}  // namespace velkor::core
