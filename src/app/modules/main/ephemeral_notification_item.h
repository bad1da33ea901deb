#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "app/core/notifications/notification_details.h"

namespace velkor::main_module {

enum class EphemeralNotificationType : std::int32_t { Default = 0, Success = 1 };

// One in-app toast, a value built by initItem and never changed; its
// `timestamp` is the decimal text of `id`.
class EphemeralNotificationItem {
 public:
  EphemeralNotificationItem() = default;

  [[nodiscard]] static EphemeralNotificationItem initItem(
      std::int64_t id, std::string title, std::int64_t durationInMs, std::string subTitle,
      std::string icon, bool loading, EphemeralNotificationType ephNotifType, std::string url,
      core::NotificationDetails details) {
    EphemeralNotificationItem item;
    item.id_ = id;
    item.timestamp_ = std::to_string(id);
    item.title_ = std::move(title);
    item.durationInMs_ = durationInMs;
    item.subTitle_ = std::move(subTitle);
    item.icon_ = std::move(icon);
    item.loading_ = loading;
    item.ephNotifType_ = ephNotifType;
    item.url_ = std::move(url);
    item.details_ = std::move(details);
    return item;
  }

  [[nodiscard]] std::int64_t id() const { return id_; }
  [[nodiscard]] const std::string& timestamp() const { return timestamp_; }
  [[nodiscard]] const std::string& title() const { return title_; }
  [[nodiscard]] std::int64_t durationInMs() const { return durationInMs_; }
  [[nodiscard]] const std::string& subTitle() const { return subTitle_; }
  [[nodiscard]] const std::string& icon() const { return icon_; }
  [[nodiscard]] bool loading() const { return loading_; }
  [[nodiscard]] EphemeralNotificationType ephNotifType() const { return ephNotifType_; }
  [[nodiscard]] const std::string& url() const { return url_; }
  [[nodiscard]] const core::NotificationDetails& details() const { return details_; }

 private:
  std::int64_t id_ = 0;
  std::string timestamp_;
  std::string title_;
  std::int64_t durationInMs_ = 0;
  std::string subTitle_;
  std::string icon_;
  bool loading_ = false;
  EphemeralNotificationType ephNotifType_ = EphemeralNotificationType::Default;
  std::string url_;
  core::NotificationDetails details_;
};

}  // namespace velkor::main_module
