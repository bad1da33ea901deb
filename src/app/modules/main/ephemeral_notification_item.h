#pragma once

#include <cstdint>
#include <string>

#include "app/core/notifications/notification_details.h"

namespace velkor::main_module {

enum class EphemeralNotificationType : std::int32_t { Default = 0, Success = 1 };

// One in-app toast. A plain value; `timestamp` is the decimal text of `id`.
struct EphemeralNotificationItem {
  std::int64_t id = 0;
  std::string timestamp;
  std::string title;
  std::int64_t durationInMs = 0;
  std::string subTitle;
  std::string icon;
  bool loading = false;
  EphemeralNotificationType ephNotifType = EphemeralNotificationType::Default;
  std::string url;
  core::NotificationDetails details;
};

[[nodiscard]] inline EphemeralNotificationItem initEphemeralNotificationItem(
    std::int64_t id, std::string title, std::int64_t durationInMs, std::string subTitle,
    std::string icon, bool loading, EphemeralNotificationType ephNotifType, std::string url,
    core::NotificationDetails details) {
  return EphemeralNotificationItem{id,
                                   std::to_string(id),
                                   std::move(title),
                                   durationInMs,
                                   std::move(subTitle),
                                   std::move(icon),
                                   loading,
                                   ephNotifType,
                                   std::move(url),
                                   std::move(details)};
}

}  // namespace velkor::main_module
