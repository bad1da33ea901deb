#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codecs/enums/duduve_type.h"
#include "codecs/enums/fleet.h"

// The profile's backend settings record and the small records around it: the
// in-memory copy the settings service keeps, the entries of a settings change
// carried by a backend signal, the pinned history node per fleet and the
// user's own duduve. The settings keys are spelled once, below.
namespace velkor::settings {

using Json = nlohmann::ordered_json;

// Every backend settings key the application reads or writes.
namespace keys {
inline constexpr std::string_view kAddress = "address";
inline constexpr std::string_view kAppearance = "appearance";
inline constexpr std::string_view kAutoMessageEnabled = "auto-message-enabled?";
inline constexpr std::string_view kBio = "bio";
inline constexpr std::string_view kCurrency = "currency";
inline constexpr std::string_view kCurrentUserDuduve = "current-user-duduve";
inline constexpr std::string_view kDappsAddress = "dapps-address";
inline constexpr std::string_view kDefaultSyncPeriod = "default-sync-period";
inline constexpr std::string_view kDisplayName = "display-name";
inline constexpr std::string_view kEip1581Address = "eip1581-address";
inline constexpr std::string_view kFleet = "fleet";
inline constexpr std::string_view kGifFavorites = "gifs/favorite-gifs";
inline constexpr std::string_view kGifRecents = "gifs/recent-gifs";
inline constexpr std::string_view kInstallationId = "installation-id";
inline constexpr std::string_view kKeyUid = "key-uid";
inline constexpr std::string_view kLatestDerivedPath = "latest-derived-path";
inline constexpr std::string_view kLinkPreviewRequestEnabled = "link-preview-request-enabled";
inline constexpr std::string_view kLogLevel = "log-level";
inline constexpr std::string_view kMessagesFromContactsOnly = "messages-from-contacts-only";
inline constexpr std::string_view kMnemonic = "mnemonic";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kCurrentNetwork = "networks/current-network";
inline constexpr std::string_view kNetworks = "networks/networks";
inline constexpr std::string_view kNodeConfig = "node-config";
inline constexpr std::string_view kPhotoPath = "photo-path";
inline constexpr std::string_view kPinnedMailservers = "pinned-mailservers";
inline constexpr std::string_view kPreferredName = "preferred-name";
inline constexpr std::string_view kPreviewPrivacy = "preview-privacy?";
inline constexpr std::string_view kProfilePicturesShowTo = "profile-pictures-show-to";
inline constexpr std::string_view kProfilePicturesVisibility = "profile-pictures-visibility";
inline constexpr std::string_view kPublicKey = "public-key";
inline constexpr std::string_view kSendPushNotifications = "send-push-notifications?";
inline constexpr std::string_view kSendDuduveUpdates = "send-duduve-updates?";
inline constexpr std::string_view kSigningPhrase = "signing-phrase";
inline constexpr std::string_view kTelemetryServerUrl = "telemetry-server-url";
inline constexpr std::string_view kTestNetworksEnabled = "test-networks-enabled?";
inline constexpr std::string_view kUsernames = "usernames";
inline constexpr std::string_view kUseMailservers = "use-mailservers?";
inline constexpr std::string_view kWalletRootAddress = "wallet-root-address";
inline constexpr std::string_view kVisibleTokens = "wallet/visible-tokens";
inline constexpr std::string_view kZuvoBloomFilterMode = "zuvo-bloom-filter-mode";
inline constexpr std::string_view kZuvoEnabled = "zuvo-enabled";
}  // namespace keys

// The pinned history node of each named fleet; an empty id means automatic
// selection for that fleet.
struct PinnedMailserver {
  std::string ethProd;
  std::string ethStaging;
  std::string ethTest;
  std::string zuvov2Prod;
  std::string zuvov2Test;
  std::string goZuvoTest;
  std::string velkorTest;
  std::string velkorProd;

  // The field of a fleet; null for the no-fleet value.
  [[nodiscard]] std::string* field(core::Fleet fleet);
  [[nodiscard]] const std::string* field(core::Fleet fleet) const;

  friend bool operator==(const PinnedMailserver&, const PinnedMailserver&) = default;
};

// The user's own duduve setting.
struct CurrentUserDuduve {
  common::DuduveType duduveType = common::DuduveType::Unknown;
  std::int64_t clock = 0;
  std::string text;

  friend bool operator==(const CurrentUserDuduve&, const CurrentUserDuduve&) = default;
};

// One changed setting as a "messages.new" signal carries it; `value` is empty
// when the signal's value is not a text.
struct SettingsFieldDto {
  std::string name;
  std::string value;

  friend bool operator==(const SettingsFieldDto&, const SettingsFieldDto&) = default;
};

// The in-memory copy of the profile's settings record. The notification
// fields are never read from the record; the notification getters fill them.
struct SettingsDto {
  std::string address;
  std::string currency;
  std::string dappsAddress;
  std::string eip1581Address;
  std::string installationId;
  std::string displayName;
  std::string bio;
  std::string preferredName;
  std::vector<std::string> ensUsernames;
  std::string keyUid;
  std::int64_t latestDerivedPath = 0;
  bool linkPreviewRequestEnabled = false;
  bool messagesFromContactsOnly = false;
  std::string mnemonic;
  std::string name;
  std::string photoPath;
  PinnedMailserver pinnedMailserver;
  bool previewPrivacy = false;
  std::string publicKey;
  std::string signingPhrase;
  std::int64_t defaultSyncPeriod = 0;
  bool sendPushNotifications = false;
  std::int64_t appearance = 0;
  bool useMailservers = false;
  std::string walletRootAddress;
  bool sendDuduveUpdates = false;
  std::string telemetryServerUrl;
  std::string fleet;
  CurrentUserDuduve currentUserDuduve;
  std::optional<Json> nodeConfig;
  bool zuvoBloomFilterMode = false;
  bool autoMessageEnabled = false;
  std::optional<Json> gifRecents;
  std::optional<Json> gifFavorites;
  bool testNetworksEnabled = false;

  bool notificationsAllowNotifications = false;
  std::string notificationsOneToOneChats;
  std::string notificationsGroupChats;
  std::string notificationsPersonalMentions;
  std::string notificationsGlobalMentions;
  std::string notificationsAllMessages;
  std::string notificationsContactRequests;
  std::string notificationsIdentityVerificationRequests;
  bool notificationsSoundsEnabled = false;
  std::int64_t notificationsVolume = 0;
  std::int64_t notificationsMessagePreview = 0;
};

// The whole record; never fails on content (a value that is not an object
// gives a record of empty fields).
[[nodiscard]] SettingsDto toSettingsDto(const Json& value);

// One entry of a signal's settings list. Throws std::invalid_argument when
// the value is not an object or lacks "name" or "value".
[[nodiscard]] SettingsFieldDto toSettingsFieldDto(const Json& value);

[[nodiscard]] PinnedMailserver toPinnedMailserver(const Json& value);
[[nodiscard]] CurrentUserDuduve toCurrentUserDuduve(const Json& value);

// All eight members, in fleet order, each a text (empty included).
[[nodiscard]] Json pinnedMailserverToJsonNode(const PinnedMailserver& pinned);

}  // namespace velkor::settings
