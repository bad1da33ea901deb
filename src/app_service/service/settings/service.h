#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/core/signals/remote_signals/duduve_update_dto.h"
#include "app_service/service/settings/dto/notification_exemptions.h"
#include "codecs/enums/duduve_type.h"
#include "codecs/enums/fleet.h"
#include "codecs/messaging/social_links.h"
#include "codecs/settings/settings.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {

// Event names.
struct CurrentUserDuduveArgs;
struct SettingsTextValueArgs;
struct SocialLinksArgs;

inline constexpr core::Event<CurrentUserDuduveArgs> kEventCurrentUserDuduveUpdated{
    "currentUserDuduveUpdated"};
inline constexpr core::Event<SettingsTextValueArgs> kEventCurrencyUpdated{"currencyUpdated"};
inline constexpr core::Event<SettingsTextValueArgs> kEventDisplayNameUpdated{"displayNameUpdated"};
inline constexpr core::Event<SettingsTextValueArgs> kEventBioUpdated{"bioUpdated"};
inline constexpr core::Event<core::NoPayload> kEventMnemonicRemoved{"mnemonicRemoved"};
inline constexpr core::Event<SocialLinksArgs> kEventSocialLinksUpdated{"socialLinksUpdated"};

struct SettingsTextValueArgs : core::Args {
  std::string value;
};

struct CurrentUserDuduveArgs : core::Args {
  common::DuduveType duduveType = common::DuduveType::Unknown;
  std::string text;
};

struct SocialLinksArgs : core::Args {
  std::vector<common::SocialLink> socialLinks;
  std::string error;  // empty when there is no error
};

// The eleven notification settings of the profile, in property order.
enum class NotificationSetting {
  AllowNotifications,
  OneToOneChats,
  GroupChats,
  PersonalMentions,
  GlobalMentions,
  AllMessages,
  ContactRequests,
  IdentityVerificationRequests,
  SoundsEnabled,
  Volume,
  MessagePreview,
};

// Keeps the logged-in profile's backend settings in memory, serves every
// reader from that copy, writes each change to the backend first and
// announces the changes others follow. It is also the QML root context
// property "appSettings", whose contract is the eleven notification settings.
// Created once by the app controller before login, initialised after login,
// disposed at shutdown; GUI thread only.
class SettingsService : public qml::Bridged<SettingsService> {
 public:
  explicit SettingsService(core::EventEmitter& events);
  ~SettingsService() override;
  SettingsService(const SettingsService&) = delete;
  SettingsService& operator=(const SettingsService&) = delete;

  [[nodiscard]] static const qml::BridgedType<SettingsService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "settings-service"; }

  // Loads the record and the notification settings; call once after login.
  void init();

  // "settings_saveSetting" [key, value]; true when the backend accepted it.
  // Never touches the cache.
  [[nodiscard]] bool saveSetting(std::string_view key, bool value);
  [[nodiscard]] bool saveSetting(std::string_view key, const std::string& value);
  [[nodiscard]] bool saveSetting(std::string_view key, const char* value);
  [[nodiscard]] bool saveSetting(std::string_view key, const Json& value);

  [[nodiscard]] std::string getName() const { return settings_.name; }
  [[nodiscard]] std::string getDisplayName() const { return settings_.displayName; }
  [[nodiscard]] std::string getPreferredName() const { return settings_.preferredName; }
  [[nodiscard]] std::string getPublicKey() const { return settings_.publicKey; }
  [[nodiscard]] std::string getInstallationId() const { return settings_.installationId; }
  [[nodiscard]] std::string getBio() const { return settings_.bio; }
  [[nodiscard]] std::string getMnemonic() const { return settings_.mnemonic; }
  [[nodiscard]] std::string getSigningPhrase() const { return settings_.signingPhrase; }
  [[nodiscard]] std::string getDappsAddress() const { return settings_.dappsAddress; }
  [[nodiscard]] std::string getTelemetryServerUrl() const { return settings_.telemetryServerUrl; }
  // Upper case; an empty currency becomes "USD" in the cache.
  [[nodiscard]] std::string getCurrency();
  [[nodiscard]] bool getMessagesFromContactsOnly() const {
    return settings_.messagesFromContactsOnly;
  }
  [[nodiscard]] bool autoMessageEnabled() const { return settings_.autoMessageEnabled; }
  [[nodiscard]] bool getUseMailservers() const { return settings_.useMailservers; }
  [[nodiscard]] bool getZuvoBloomFilterMode() const { return settings_.zuvoBloomFilterMode; }
  [[nodiscard]] bool areTestNetworksEnabled() const { return settings_.testNetworksEnabled; }
  [[nodiscard]] std::string getFleetAsString() const { return settings_.fleet; }
  // Throws codecs::EnumValueError for a text that names no fleet.
  [[nodiscard]] core::Fleet getFleet() const;
  [[nodiscard]] std::string getPinnedMailserver(core::Fleet fleet) const;
  [[nodiscard]] CurrentUserDuduve getCurrentUserDuduve() const {
    return settings_.currentUserDuduve;
  }
  [[nodiscard]] std::vector<common::SocialLink> getSocialLinks() const { return socialLinks_; }

  // Savers: write, then on success update the cache and announce.
  bool saveDisplayName(const std::string& value);
  bool saveBio(const std::string& value);
  bool saveCurrency(const std::string& value);
  bool saveMnemonic(const std::string& value);
  bool saveDappsAddress(const std::string& value);
  bool savePreferredName(const std::string& value);
  bool saveTelemetryServerUrl(const std::string& value);
  bool saveMessagesFromContactsOnly(bool value);
  bool saveAutoMessageEnabled(bool value);
  bool saveUseMailservers(bool value);
  bool saveZuvoBloomFilterMode(bool value);
  bool toggleTestNetworksEnabled();
  bool saveNodeConfiguration(const Json& value);
  bool pinMailserver(const std::string& id, core::Fleet fleet);
  bool unpinMailserver(core::Fleet fleet);
  bool saveSendDuduveUpdates(common::DuduveType newDuduve);
  // Sets the cached fleet only; the fleet reaches the backend through the
  // node configuration's fleet switch.
  bool saveFleet(const std::string& value);

  void fetchAndStoreSocialLinks();
  void setSocialLinks(const std::vector<common::SocialLink>& links);

  // The settings part of a "messages.new" signal: the user's duduve, the
  // changed settings and the social-links update, in that order. `init`
  // subscribes it to every signal record that carries SettingsChangesCarrier.
  void handleMessagesNew(const std::vector<core::DuduveUpdateDto>& currentDuduve,
                         const std::vector<SettingsFieldDto>& changes,
                         const common::SocialLinksInfo& socialLinksInfo);

  // Notification settings (also the QML properties of "appSettings"). Before
  // init every read asks the backend; afterwards reads come from the cache.
  [[nodiscard]] bool getNotifSettingAllowNotifications();
  [[nodiscard]] std::string getNotifSettingOneToOneChats();
  [[nodiscard]] std::string getNotifSettingGroupChats();
  [[nodiscard]] std::string getNotifSettingPersonalMentions();
  [[nodiscard]] std::string getNotifSettingGlobalMentions();
  [[nodiscard]] std::string getNotifSettingAllMessages();
  [[nodiscard]] std::string getNotifSettingContactRequests();
  [[nodiscard]] std::string getNotifSettingIdentityVerificationRequests();
  [[nodiscard]] bool getNotificationSoundsEnabled();
  [[nodiscard]] std::int64_t getNotificationVolume();
  [[nodiscard]] std::int64_t getNotificationMessagePreview();
  void setNotifSettingAllowNotifications(bool value);
  void setNotifSettingOneToOneChats(const std::string& value);
  void setNotifSettingGroupChats(const std::string& value);
  void setNotifSettingPersonalMentions(const std::string& value);
  void setNotifSettingGlobalMentions(const std::string& value);
  void setNotifSettingAllMessages(const std::string& value);
  void setNotifSettingContactRequests(const std::string& value);
  void setNotifSettingIdentityVerificationRequests(const std::string& value);
  void setNotificationSoundsEnabled(bool value);
  void setNotificationVolume(std::int64_t value);
  void setNotificationMessagePreview(std::int64_t value);

  // Per-chat and per-community exemptions.
  [[nodiscard]] NotificationExemptions getNotifSettingExemptions(const std::string& id);
  [[nodiscard]] bool setNotifSettingExemptions(const std::string& id,
                                               const NotificationExemptions& exemptions);
  [[nodiscard]] bool removeNotifSettingExemptions(const std::string& id);

  [[nodiscard]] bool initialized() const { return initialized_; }

 private:
  void initNotificationSettings();
  void storeSocialLinksAndNotify(const std::shared_ptr<SocialLinksArgs>& args);
  void emitText(const core::Event<SettingsTextValueArgs>& event, const std::string& value);

  [[nodiscard]] Json readNotification(NotificationSetting setting);
  bool writeNotification(NotificationSetting setting, const Json& value);

  core::EventEmitter& events_;
  SettingsDto settings_;
  std::vector<common::SocialLink> socialLinks_;
  bool initialized_ = false;
  std::unordered_map<std::string, NotificationExemptions> notifExemptionsCache_;
  std::optional<core::HandlerId> subscription_;
};

}  // namespace velkor::settings
