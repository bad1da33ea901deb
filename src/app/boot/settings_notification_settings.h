#pragma once

#include <string>

#include "app/core/notifications/notification_settings.h"

namespace velkor::settings {
class SettingsService;
}

namespace velkor::boot {

// The notifications manager's view of the profile's notification settings,
// read from the settings service on every request. Owned by the app
// controller next to the two it joins.
class SettingsNotificationSettings final : public core::NotificationSettings {
 public:
  explicit SettingsNotificationSettings(settings::SettingsService& settingsService)
      : settingsService_(settingsService) {}

  bool getNotifSettingAllowNotifications() override;
  std::string getNotifSettingContactRequests() override;
  std::string getNotifSettingIdentityVerificationRequests() override;
  std::string getNotifSettingPersonalMentions() override;
  std::string getNotifSettingGlobalMentions() override;
  std::string getNotifSettingOneToOneChats() override;
  std::string getNotifSettingGroupChats() override;
  std::string getNotifSettingAllMessages() override;
  bool getNotificationSoundsEnabled() override;
  int getNotificationVolume() override;
  int getNotificationMessagePreview() override;
  core::NotificationExemptions getNotifSettingExemptions(const std::string& id) override;

 private:
  settings::SettingsService& settingsService_;
};

}  // namespace velkor::boot
