/*
 * Answers queries about notification settings in the types of the core layer, which thereby needs
 * no settings header. Flags and texts pass through as they are, two numbers are cast to int, and
 * the exemptions record is rebuilt field by field. No value is kept between calls, and the service
 * is held by reference, so it must outlive this object.
 */
#include "app/boot/settings_notification_settings.h"

#include "app_service/service/settings/service.h"

namespace velkor::boot {

bool SettingsNotificationSettings::getNotifSettingAllowNotifications() {
  return settingsService_.getNotifSettingAllowNotifications();
}
std::string SettingsNotificationSettings::getNotifSettingContactRequests() {
  return settingsService_.getNotifSettingContactRequests();
}
std::string SettingsNotificationSettings::getNotifSettingIdentityVerificationRequests() {
  return settingsService_.getNotifSettingIdentityVerificationRequests();
}
std::string SettingsNotificationSettings::getNotifSettingPersonalMentions() {
  return settingsService_.getNotifSettingPersonalMentions();
}
std::string SettingsNotificationSettings::getNotifSettingGlobalMentions() {
  return settingsService_.getNotifSettingGlobalMentions();
}
std::string SettingsNotificationSettings::getNotifSettingOneToOneChats() {
  return settingsService_.getNotifSettingOneToOneChats();
}
std::string SettingsNotificationSettings::getNotifSettingGroupChats() {
  return settingsService_.getNotifSettingGroupChats();
}
std::string SettingsNotificationSettings::getNotifSettingAllMessages() {
  return settingsService_.getNotifSettingAllMessages();
}
bool SettingsNotificationSettings::getNotificationSoundsEnabled() {
  return settingsService_.getNotificationSoundsEnabled();
}
// The cast gives the interface its plain int whatever type the service uses; the value is not
// clamped here.
int SettingsNotificationSettings::getNotificationVolume() {
  return static_cast<int>(settingsService_.getNotificationVolume());
}
int SettingsNotificationSettings::getNotificationMessagePreview() {
  return static_cast<int>(settingsService_.getNotificationMessagePreview());
}

// The two exemption records are separate types that share field names, so nothing ties them
// together but these assignments. A field added to both must be copied here as well, or callers
// will see the core record's default instead of the stored value.
core::NotificationExemptions SettingsNotificationSettings::getNotifSettingExemptions(
    const std::string& id) {
  const settings::NotificationExemptions stored = settingsService_.getNotifSettingExemptions(id);
  core::NotificationExemptions exemptions;
  exemptions.muteAllMessages = stored.muteAllMessages;
  exemptions.personalMentions = stored.personalMentions;
  exemptions.globalMentions = stored.globalMentions;
  exemptions.otherMessages = stored.otherMessages;
  return exemptions;
}

}  // namespace velkor::boot
