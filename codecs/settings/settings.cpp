#include "codecs/settings/settings.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "codecs/enum_bounds.h"

namespace velkor::settings {

namespace {

using core::Fleet;

constexpr std::array<std::pair<Fleet, std::string PinnedMailserver::*>, 8> kPinnedFields{{
    {Fleet::EthProd, &PinnedMailserver::ethProd},
    {Fleet::EthStaging, &PinnedMailserver::ethStaging},
    {Fleet::EthTest, &PinnedMailserver::ethTest},
    {Fleet::ZuvoV2Prod, &PinnedMailserver::zuvov2Prod},
    {Fleet::ZuvoV2Test, &PinnedMailserver::zuvov2Test},
    {Fleet::GoZuvoTest, &PinnedMailserver::goZuvoTest},
    {Fleet::VelkorTest, &PinnedMailserver::velkorTest},
    {Fleet::VelkorProd, &PinnedMailserver::velkorProd},
}};

// The member of an object, or null when the value is no object or lacks it.
const Json* member(const Json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  const auto it = value.find(key);
  return it == value.end() ? nullptr : &*it;
}

// Assigns a field only when the key is present; a member of another kind
// gives the field's empty value.
void readText(const Json& value, std::string_view key, std::string& out) {
  if (const Json* m = member(value, key))
    out = m->is_string() ? m->get<std::string>() : std::string();
}

void readBool(const Json& value, std::string_view key, bool& out) {
  if (const Json* m = member(value, key)) out = m->is_boolean() && m->get<bool>();
}

void readInt(const Json& value, std::string_view key, std::int64_t& out) {
  if (const Json* m = member(value, key)) {
    if (m->is_number_unsigned()) {
      const auto u = m->get<std::uint64_t>();
      out = u > static_cast<std::uint64_t>(INT64_MAX) ? 0 : static_cast<std::int64_t>(u);
    } else {
      out = m->is_number_integer() ? m->get<std::int64_t>() : 0;
    }
  }
}

void readRaw(const Json& value, std::string_view key, std::optional<Json>& out) {
  if (const Json* m = member(value, key)) out = *m;
}

}  // namespace

std::string* PinnedMailserver::field(Fleet fleet) {
  for (const auto& [f, m] : kPinnedFields) {
    if (f == fleet) return &(this->*m);
  }
  return nullptr;
}

const std::string* PinnedMailserver::field(Fleet fleet) const {
  return const_cast<PinnedMailserver*>(this)->field(fleet);
}

PinnedMailserver toPinnedMailserver(const Json& value) {
  PinnedMailserver pinned;
  for (const auto& [fleet, m] : kPinnedFields) readText(value, core::fleetText(fleet), pinned.*m);
  return pinned;
}

Json pinnedMailserverToJsonNode(const PinnedMailserver& pinned) {
  Json out = Json::object();
  for (const auto& [fleet, m] : kPinnedFields) out[std::string(core::fleetText(fleet))] = pinned.*m;
  return out;
}

CurrentUserDuduve toCurrentUserDuduve(const Json& value) {
  CurrentUserDuduve duduve;
  std::int64_t type = 0;
  readInt(value, "duduveType", type);
  duduve.duduveType = common::intToEnum(type, common::DuduveType::Unknown);
  readInt(value, "clock", duduve.clock);
  readText(value, "text", duduve.text);
  return duduve;
}

SettingsFieldDto toSettingsFieldDto(const Json& value) {
  if (!value.is_object()) throw std::invalid_argument("a settings change is not an object");
  const Json* name = member(value, "name");
  const Json* changed = member(value, "value");
  if (name == nullptr) throw std::invalid_argument("a settings change lacks \"name\"");
  if (changed == nullptr) throw std::invalid_argument("a settings change lacks \"value\"");
  SettingsFieldDto field;
  field.name = name->is_string() ? name->get<std::string>() : std::string();
  field.value = changed->is_string() ? changed->get<std::string>() : std::string();
  return field;
}

SettingsDto toSettingsDto(const Json& value) {
  SettingsDto s;
  readText(value, keys::kAddress, s.address);
  readText(value, keys::kCurrency, s.currency);
  readText(value, keys::kDappsAddress, s.dappsAddress);
  readText(value, keys::kEip1581Address, s.eip1581Address);
  readText(value, keys::kInstallationId, s.installationId);
  readText(value, keys::kPreferredName, s.preferredName);
  readText(value, keys::kDisplayName, s.displayName);
  readText(value, keys::kBio, s.bio);
  readText(value, keys::kKeyUid, s.keyUid);
  readInt(value, keys::kLatestDerivedPath, s.latestDerivedPath);
  readBool(value, keys::kLinkPreviewRequestEnabled, s.linkPreviewRequestEnabled);
  readBool(value, keys::kMessagesFromContactsOnly, s.messagesFromContactsOnly);
  readText(value, keys::kMnemonic, s.mnemonic);
  readText(value, keys::kName, s.name);
  readText(value, keys::kPhotoPath, s.photoPath);
  readBool(value, keys::kPreviewPrivacy, s.previewPrivacy);
  readText(value, keys::kPublicKey, s.publicKey);
  readText(value, keys::kSigningPhrase, s.signingPhrase);
  readInt(value, keys::kDefaultSyncPeriod, s.defaultSyncPeriod);
  readBool(value, keys::kSendPushNotifications, s.sendPushNotifications);
  readInt(value, keys::kAppearance, s.appearance);
  readBool(value, keys::kUseMailservers, s.useMailservers);
  readText(value, keys::kWalletRootAddress, s.walletRootAddress);
  readBool(value, keys::kSendDuduveUpdates, s.sendDuduveUpdates);
  readText(value, keys::kTelemetryServerUrl, s.telemetryServerUrl);
  readText(value, keys::kFleet, s.fleet);
  readBool(value, keys::kAutoMessageEnabled, s.autoMessageEnabled);
  readRaw(value, keys::kGifRecents, s.gifRecents);
  readRaw(value, keys::kGifFavorites, s.gifFavorites);
  readBool(value, keys::kTestNetworksEnabled, s.testNetworksEnabled);
  if (const Json* m = member(value, keys::kPinnedMailservers))
    s.pinnedMailserver = toPinnedMailserver(*m);
  if (const Json* m = member(value, keys::kCurrentUserDuduve))
    s.currentUserDuduve = toCurrentUserDuduve(*m);
  readRaw(value, keys::kNodeConfig, s.nodeConfig);
  readBool(value, keys::kZuvoBloomFilterMode, s.zuvoBloomFilterMode);
  if (const Json* m = member(value, keys::kUsernames); m != nullptr && m->is_array()) {
    for (const auto& element : *m) {
      s.ensUsernames.push_back(element.is_string() ? element.get<std::string>() : std::string());
    }
  }
  return s;
}

}  // namespace velkor::settings
