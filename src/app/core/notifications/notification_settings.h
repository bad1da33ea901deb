#pragma once

#include <string>

namespace velkor::core {

// Delivery ways as the settings store them. Only "TurnOff" and
// "DeliverQuietly" change anything; every other text lets a notification
// through.
inline constexpr std::string_view kSendAlerts = "SendAlerts";
inline constexpr std::string_view kDeliverQuietly = "DeliverQuietly";
inline constexpr std::string_view kTurnOff = "TurnOff";

// Per chat or community overrides of the notification settings.
struct NotificationExemptions {
  bool muteAllMessages = false;
  std::string personalMentions{kSendAlerts};
  std::string globalMentions{kSendAlerts};
  std::string otherMessages{kTurnOff};
};

// What the notifications manager reads of the account's settings, each time
// it handles a request. The settings service implements it; the getters do
// not fail (they fall back to their defaults).
class NotificationSettings {
 public:
  virtual ~NotificationSettings() = default;

  virtual bool getNotifSettingAllowNotifications() = 0;
  virtual std::string getNotifSettingContactRequests() = 0;
  virtual std::string getNotifSettingIdentityVerificationRequests() = 0;
  virtual std::string getNotifSettingPersonalMentions() = 0;
  virtual std::string getNotifSettingGlobalMentions() = 0;
  virtual std::string getNotifSettingOneToOneChats() = 0;
  virtual std::string getNotifSettingGroupChats() = 0;
  virtual std::string getNotifSettingAllMessages() = 0;
  virtual bool getNotificationSoundsEnabled() = 0;
  virtual int getNotificationVolume() = 0;
  virtual int getNotificationMessagePreview() = 0;
  virtual NotificationExemptions getNotifSettingExemptions(const std::string& id) = 0;
};

// Fixed settings in public members, starting at the settings service's
// defaults: the notifications manager's tests set them case by case, without
// a settings service or backend. The app reads the profile's settings through
// boot::SettingsNotificationSettings.
class DefaultNotificationSettings : public NotificationSettings {
 public:
  bool allowNotifications = true;
  std::string contactRequests{kSendAlerts};
  std::string identityVerificationRequests{kSendAlerts};
  std::string personalMentions{kSendAlerts};
  std::string globalMentions{kSendAlerts};
  std::string oneToOneChats{kSendAlerts};
  std::string groupChats{kSendAlerts};
  std::string allMessages{kTurnOff};
  bool soundsEnabled = true;
  int volume = 50;
  int messagePreview = 2;
  NotificationExemptions exemptions;

  bool getNotifSettingAllowNotifications() override { return allowNotifications; }
  std::string getNotifSettingContactRequests() override { return contactRequests; }
  std::string getNotifSettingIdentityVerificationRequests() override {
    return identityVerificationRequests;
  }
  std::string getNotifSettingPersonalMentions() override { return personalMentions; }
  std::string getNotifSettingGlobalMentions() override { return globalMentions; }
  std::string getNotifSettingOneToOneChats() override { return oneToOneChats; }
  std::string getNotifSettingGroupChats() override { return groupChats; }
  std::string getNotifSettingAllMessages() override { return allMessages; }
  bool getNotificationSoundsEnabled() override { return soundsEnabled; }
  int getNotificationVolume() override { return volume; }
  int getNotificationMessagePreview() override { return messagePreview; }
  NotificationExemptions getNotifSettingExemptions(const std::string&) override {
    return exemptions;
  }
};

}  // namespace velkor::core
