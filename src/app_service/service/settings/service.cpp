/*
 * Holds the account's settings in one cached record, `settings_`, and keeps it in step with the
 * backend, the event bus and QML. `init` loads the record, then reads the notification settings
 * one by one, and from then on both are served from the cache. Apart from `saveFleet`, a save
 * method asks the backend first and touches the cache only once the value was accepted, then emits
 * its event if it has one. Notification settings share one table whose rows drive the QML slots,
 * the backend calls and the cached fields. Exemptions have their own cache by id.
 */
#include "app_service/service/settings/service.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <variant>

#include "app/core/signals/carriers/settings_changes_carrier.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app_service/common/utils.h"
#include "app_service/service/node_configuration/fleet_name.h"
#include "backend/settings/notifications.h"
#include "backend/settings/settings.h"
#include "codecs/lenient_fields.h"
#include "logging/logger.h"

namespace velkor::settings {

namespace {

const logging::Logger kLog{"settings-service"};

using qml::QMetaType;
using Field =
    std::variant<bool SettingsDto::*, std::string SettingsDto::*, std::int64_t SettingsDto::*>;
using Reader = backend::RpcResponse (*)();
using Writer = backend::RpcResponse (*)(const Json&);

// One notification setting: its QML names, cached field, backend methods,
// the value a failed read gives and the subject of its log lines.
struct NotificationRow {
  const char* property;
  // The getter slot is registered under this name and the property refers to it by the same text,
  // as with `setter`.
  const char* getter;
  const char* setter;
  // Emitted by `writeNotification` after a successful write, and named by the property as its
  // change signal.
  const char* signal;
  // A pointer to the cached member. The alternative it holds fixes the setting's type for QML, for
  // conversion and for the cache.
  Field field;
  Reader read;
  // Unpacks the value with `get`, which throws on an unfitting JSON type, so the value must suit
  // `field`.
  Writer write;
  // Must suit the type of `field`, because `store` unpacks it in the same way.
  Json fallback;
  // Goes into the middle of a log line, as in "reading volume setting error: ".
  const char* subject;
};

namespace bs = backend::settings;

// Row order is a contract with NotificationSetting: `rowOf` uses the enum value as index, and the
// loops below turn an index back into the enum. Moving a row without its enum value would join a
// setting to another one's backend methods. The array size is fixed too, so with a row missing the
// last one would be filled with null pointers.
const std::array<NotificationRow, 11>& notificationRows() {
  static const std::array<NotificationRow, 11> rows{{
      {"notifSettingAllowNotifications", "getNotifSettingAllowNotifications",
       "setNotifSettingAllowNotifications", "notifSettingAllowNotificationsChanged",
       &SettingsDto::notificationsAllowNotifications, &bs::getAllowNotifications,
       [](const Json& v) { return bs::setAllowNotifications(v.get<bool>()); }, true,
       "allow notification"},
      {"notifSettingOneToOneChats", "getNotifSettingOneToOneChats", "setNotifSettingOneToOneChats",
       "notifSettingOneToOneChatsChanged", &SettingsDto::notificationsOneToOneChats,
       &bs::getOneToOneChats,
       [](const Json& v) { return bs::setOneToOneChats(v.get<std::string>()); }, kSendAlerts,
       "one to one"},
      {"notifSettingGroupChats", "getNotifSettingGroupChats", "setNotifSettingGroupChats",
       "notifSettingGroupChatsChanged", &SettingsDto::notificationsGroupChats, &bs::getGroupChats,
       [](const Json& v) { return bs::setGroupChats(v.get<std::string>()); }, kSendAlerts,
       "group chats"},
      {"notifSettingPersonalMentions", "getNotifSettingPersonalMentions",
       "setNotifSettingPersonalMentions", "notifSettingPersonalMentionsChanged",
       &SettingsDto::notificationsPersonalMentions, &bs::getPersonalMentions,
       [](const Json& v) { return bs::setPersonalMentions(v.get<std::string>()); }, kSendAlerts,
       "personal mentions"},
      {"notifSettingGlobalMentions", "getNotifSettingGlobalMentions",
       "setNotifSettingGlobalMentions", "notifSettingGlobalMentionsChanged",
       &SettingsDto::notificationsGlobalMentions, &bs::getGlobalMentions,
       [](const Json& v) { return bs::setGlobalMentions(v.get<std::string>()); }, kSendAlerts,
       "global mentions"},
      {"notifSettingAllMessages", "getNotifSettingAllMessages", "setNotifSettingAllMessages",
       "notifSettingAllMessagesChanged", &SettingsDto::notificationsAllMessages,
       &bs::getAllMessages, [](const Json& v) { return bs::setAllMessages(v.get<std::string>()); },
       kTurnOff, "all messages"},
      {"notifSettingContactRequests", "getNotifSettingContactRequests",
       "setNotifSettingContactRequests", "notifSettingContactRequestsChanged",
       &SettingsDto::notificationsContactRequests, &bs::getContactRequests,
       [](const Json& v) { return bs::setContactRequests(v.get<std::string>()); }, kSendAlerts,
       "contact request"},
      {"notifSettingIdentityVerificationRequests", "getNotifSettingIdentityVerificationRequests",
       "setNotifSettingIdentityVerificationRequests",
       "notifSettingIdentityVerificationRequestsChanged",
       &SettingsDto::notificationsIdentityVerificationRequests,
       &bs::getIdentityVerificationRequests,
       [](const Json& v) { return bs::setIdentityVerificationRequests(v.get<std::string>()); },
       kSendAlerts, "identity verification request"},
      {"notificationSoundsEnabled", "getNotificationSoundsEnabled", "setNotificationSoundsEnabled",
       "notificationSoundsEnabledChanged", &SettingsDto::notificationsSoundsEnabled,
       &bs::getSoundEnabled, [](const Json& v) { return bs::setSoundEnabled(v.get<bool>()); }, true,
       "sound enabled"},
      {"volume", "getNotificationVolume", "setNotificationVolume", "notificationVolumeChanged",
       &SettingsDto::notificationsVolume, &bs::getVolume,
       [](const Json& v) { return bs::setVolume(v.get<std::int64_t>()); }, 50, "volume"},
      {"notificationMessagePreview", "getNotificationMessagePreview",
       "setNotificationMessagePreview", "notificationMessagePreviewChanged",
       &SettingsDto::notificationsMessagePreview, &bs::getMessagePreview,
       [](const Json& v) { return bs::setMessagePreview(v.get<std::int64_t>()); }, 2,
       "message preview"},
  }};
  return rows;
}

const NotificationRow& rowOf(NotificationSetting setting) {
  // The index is not checked, so the setting must be one of the table's eleven.
  return notificationRows()[static_cast<std::size_t>(setting)];
}

// Gives the QML type of a field; the 64-bit integer fields are presented to QML as Int.
QMetaType metaTypeOf(const Field& field) {
  if (std::holds_alternative<bool SettingsDto::*>(field)) return QMetaType::Bool;
  if (std::holds_alternative<std::string SettingsDto::*>(field)) return QMetaType::QString;
  return QMetaType::Int;
}

// A backend value in the field's type: anything of another kind (null
// included) gives false, the empty text or 0.
Json convert(const Field& field, const Json& value) {
  // `member` is the pointer to a field, and T the plain type of that field. `declval` is used only
  // inside decltype, so no record is created.
  return std::visit(
      [&](auto member) -> Json {
        using T = std::remove_cvref_t<decltype(std::declval<SettingsDto>().*member)>;
        if constexpr (std::is_same_v<T, bool>) {
          // The kind is tested before `get`, which would throw otherwise. For a bool field, the
          // text "true" gives false rather than an error.
          return value.is_boolean() && value.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
          return value.is_string() ? value.get<std::string>() : std::string();
        } else {
          return codecs::lenientInt(value);
        }
      },
      field);
}

// Copies the cached field into a JSON value of the matching type, so callers can unpack it with
// the type of the row.
Json load(const SettingsDto& settings, const Field& field) {
  return std::visit([&](auto member) { return Json(settings.*member); }, field);
}

// Expects a value that already suits the field, since `get` throws on a mismatch. Its callers pass
// a converted value, a row's fallback or a value that the row's writer has unpacked before.
void store(SettingsDto& settings, const Field& field, const Json& value) {
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(settings.*member)>;
        settings.*member = value.get<T>();
      },
      field);
}

// A fresh record holds the values a failed read answers, so a failed first
// read never shows as "notifications off" or a silent volume.
void applyNotificationDefaults(SettingsDto& settings) {
  for (const auto& row : notificationRows()) store(settings, row.field, row.fallback);
}

// Changes only the letters a to z, whatever the locale: 'e' (101) becomes 101 - 97 + 65 = 69, 'E'.
// Bytes above 127 stay as they are, so UTF-8 text is not damaged.
std::string upperAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return text;
}

// The reverse of `upperAscii`, with the same limits: "EUR" becomes "eur" and other bytes are left
// alone.
std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return text;
}

// An answer without a result becomes JSON null, which the converters then treat like any other
// unfitting value.
Json resultOf(const backend::RpcResponse& response) { return response.result.value_or(Json()); }

}  // namespace

const qml::BridgedType<SettingsService>& SettingsService::bridgedType() {
  using B = qml::BridgedType<SettingsService>;
  // Per property, in declaration order: a changed signal, a getter and a
  // setter slot, and the property itself.
  static const auto signalDefinitions = [] {
    std::vector<qml::SignalDefinition> out;
    for (const auto& row : notificationRows()) out.push_back(B::signal(row.signal));
    return out;
  };
  static const auto slotEntries = [] {
    std::vector<B::Slot> out;
    for (std::size_t i = 0; i < notificationRows().size(); ++i) {
      // Relies on the table being in enum order.
      const auto setting = static_cast<NotificationSetting>(i);
      const NotificationRow& row = notificationRows()[i];
      const QMetaType type = metaTypeOf(row.field);
      // The lambdas capture the setting and its type by value, because they run long after this
      // loop's variables are gone.
      out.push_back(
          B::slot(qml::SlotDefinition{row.getter, type, {}},
                  [setting, type](SettingsService& service, std::span<qml::QVariant> args) {
                    const Json value = service.readNotification(setting);
                    // The first argument is the place for the return value. It is set through the
                    // accessor of the type the slot was declared with.
                    if (type == QMetaType::Bool) {
                      args[0].setBoolVal(value.get<bool>());
                    } else if (type == QMetaType::QString) {
                      args[0].setStringVal(value.get<std::string>());
                    } else {
                      args[0].setIntVal(value.get<std::int64_t>());
                    }
                  }));
      out.push_back(
          B::slot(qml::SlotDefinition{row.setter, QMetaType::Void, {{"value", type}}},
                  [setting, type](SettingsService& service, std::span<qml::QVariant> args) {
                    // Since the first place belongs to the return value, the setter's own argument
                    // is the second. The success flag is dropped: QML learns of a stored value
                    // through the row's changed signal, which a failed write does not emit.
                    if (type == QMetaType::Bool) {
                      (void)service.writeNotification(setting, args[1].boolVal());
                    } else if (type == QMetaType::QString) {
                      (void)service.writeNotification(setting, args[1].stringVal());
                    } else {
                      (void)service.writeNotification(setting, args[1].intVal());
                    }
                  }));
    }
    return out;
  };
  static const auto propertyDefinitions = [] {
    std::vector<qml::PropertyDefinition> out;
    for (const auto& row : notificationRows()) {
      // The property finds its slots and signal by name; taking all of them from one row keeps the
      // names equal to those registered above.
      out.push_back(
          B::property(row.property, metaTypeOf(row.field), row.getter, row.setter, row.signal));
    }
    return out;
  };
  // Built on the first call and shared by every later one.
  static const B type{"Service", qml::QObject::staticMetaObject(), signalDefinitions(),
                      slotEntries(), propertyDefinitions()};
  return type;
}

// The defaults go in before `init`, so the notification fields are meaningful even if loading
// never succeeds.
SettingsService::SettingsService(core::EventEmitter& events) : events_(events) {
  applyNotificationDefaults(settings_);
}

void SettingsService::init() {
  bool loaded = false;
  try {
    // Built aside, so an exception while reading or decoding leaves the current record untouched.
    SettingsDto fresh = toSettingsDto(resultOf(bs::getSettings()));
    // The notification fields do not keep what the general settings answer gave them: they start
    // from the defaults and are filled by their own reads below.
    applyNotificationDefaults(fresh);
    settings_ = std::move(fresh);
    loaded = true;
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
  // In a first `init` the `initialized_` flag is still false here, which makes these reads go to
  // the backend. They are skipped after a failed load, and the cached notification values stay as
  // they were.
  if (loaded) initNotificationSettings();
  // Connected even when loading failed, so later changes are still followed. The stored id keeps
  // another `init` from connecting twice.
  if (!subscription_) {
    subscription_ = events_.onWithUUID(
        core::signalEvent<SettingsChangesCarrier>(core::SignalType::MessagesNew),
        [this](const SettingsChangesCarrier& carrier) {
          handleMessagesNew(carrier.currentDuduve, carrier.settings, carrier.socialLinksInfo);
        });
  }
  // Set last, because from here on `readNotification` answers from the cache. Set any earlier, it
  // would keep the first reads from reaching the backend.
  initialized_ = true;
}

SettingsService::~SettingsService() {
  // The handler holds `this`, so it must be disconnected before the service goes away.
  if (subscription_) events_.disconnect(*subscription_);
}

void SettingsService::initNotificationSettings() {
  // The returned values are not needed: each successful read stores its value in the cache. A
  // failing setting is logged and does not stop the ones after it.
  for (std::size_t i = 0; i < notificationRows().size(); ++i) {
    (void)readNotification(static_cast<NotificationSetting>(i));
  }
}

// Turns the outcome into a flag for the save methods: an exception means false. The content of the
// answer is not looked at.
bool SettingsService::saveSetting(std::string_view key, const Json& value) {
  try {
    (void)bs::saveSettings(std::string(key), value);
    return true;
  } catch (const std::exception& e) {
    kLog.error("saving settings error: ", {{"errDesription", e.what()}});
    return false;
  }
}

bool SettingsService::saveSetting(std::string_view key, bool value) {
  return saveSetting(key, Json(value));
}

bool SettingsService::saveSetting(std::string_view key, const std::string& value) {
  return saveSetting(key, Json(value));
}

// Needed beside the other overloads: a plain C string would otherwise prefer the built-in
// conversion from pointer to bool over the one to std::string, and be saved as true. A null
// pointer is saved as the empty text.
bool SettingsService::saveSetting(std::string_view key, const char* value) {
  return saveSetting(key, Json(std::string(value == nullptr ? "" : value)));
}

void SettingsService::emitText(const core::Event<SettingsTextValueArgs>& event,
                               const std::string& value) {
  auto args = std::make_shared<SettingsTextValueArgs>();
  args->value = value;
  events_.emit(event, args);
}

// Fills an empty cached currency with "USD", which is why the method is not const. The cache may
// hold either case, and the answer is in capitals: "eur" gives "EUR".
std::string SettingsService::getCurrency() {
  if (settings_.currency.empty()) settings_.currency = "USD";
  return upperAscii(settings_.currency);
}

core::Fleet SettingsService::getFleet() const {
  return node_configuration::parseFleetName(settings_.fleet);
}

// A fleet without a field of its own gives the empty text, the same answer as a fleet with nothing
// pinned.
std::string SettingsService::getPinnedMailserver(core::Fleet fleet) const {
  const std::string* field = settings_.pinnedMailserver.field(fleet);
  return field == nullptr ? std::string() : *field;
}

bool SettingsService::saveDisplayName(const std::string& value) {
  if (!saveSetting(keys::kDisplayName, value)) return false;
  // Cached before the event goes out, so a handler that asks this service already sees the new
  // name.
  settings_.displayName = value;
  emitText(kEventDisplayNameUpdated, value);
  return true;
}

bool SettingsService::saveBio(const std::string& value) {
  if (!saveSetting(keys::kBio, value)) return false;
  settings_.bio = value;
  emitText(kEventBioUpdated, value);
  return true;
}

// The backend gets the text as given, while the cache and the event get small letters: for "EUR"
// the backend receives "EUR", listeners receive "eur", and `getCurrency` answers "EUR" again.
bool SettingsService::saveCurrency(const std::string& value) {
  if (!saveSetting(keys::kCurrency, value)) return false;
  settings_.currency = lowerAscii(value);
  emitText(kEventCurrencyUpdated, settings_.currency);
  return true;
}

bool SettingsService::saveMnemonic(const std::string& value) {
  if (!saveSetting(keys::kMnemonic, value)) return false;
  settings_.mnemonic = value;
  events_.emit(kEventMnemonicRemoved);
  return true;
}

bool SettingsService::saveDappsAddress(const std::string& value) {
  if (!saveSetting(keys::kDappsAddress, value)) return false;
  settings_.dappsAddress = value;
  return true;
}

bool SettingsService::savePreferredName(const std::string& value) {
  if (!saveSetting(keys::kPreferredName, value)) return false;
  settings_.preferredName = value;
  return true;
}

bool SettingsService::saveTelemetryServerUrl(const std::string& value) {
  if (!saveSetting(keys::kTelemetryServerUrl, value)) return false;
  settings_.telemetryServerUrl = value;
  return true;
}

bool SettingsService::saveMessagesFromContactsOnly(bool value) {
  if (!saveSetting(keys::kMessagesFromContactsOnly, value)) return false;
  settings_.messagesFromContactsOnly = value;
  return true;
}

bool SettingsService::saveAutoMessageEnabled(bool value) {
  if (!saveSetting(keys::kAutoMessageEnabled, value)) return false;
  settings_.autoMessageEnabled = value;
  return true;
}

bool SettingsService::saveUseMailservers(bool value) {
  if (!saveSetting(keys::kUseMailservers, value)) return false;
  settings_.useMailservers = value;
  return true;
}

bool SettingsService::saveZuvoBloomFilterMode(bool value) {
  if (!saveSetting(keys::kZuvoBloomFilterMode, value)) return false;
  settings_.zuvoBloomFilterMode = value;
  return true;
}

bool SettingsService::toggleTestNetworksEnabled() {
  // Derived from the cache: with false cached, true is sent. A refused save leaves false in place,
  // so the next call sends true again.
  const bool value = !settings_.testNetworksEnabled;
  if (!saveSetting(keys::kTestNetworksEnabled, value)) return false;
  settings_.testNetworksEnabled = value;
  return true;
}

bool SettingsService::saveNodeConfiguration(const Json& value) {
  if (!saveSetting(keys::kNodeConfig, value)) return false;
  settings_.nodeConfig = value;
  return true;
}

bool SettingsService::pinMailserver(const std::string& id, core::Fleet fleet) {
  // The setting is saved as one object for all fleets, so the current pins are written out first
  // and one entry is replaced. Sending only the new entry would leave the others out of the saved
  // value.
  Json pinned = pinnedMailserverToJsonNode(settings_.pinnedMailserver);
  pinned[std::string(core::fleetText(fleet))] = id;
  if (!saveSetting(keys::kPinnedMailservers, pinned)) return false;
  // The field is null for a fleet the record has no place for; the pin is then saved but not
  // cached.
  if (std::string* field = settings_.pinnedMailserver.field(fleet)) *field = id;
  return true;
}

// Unpinning saves an empty id under the fleet's key; the key itself stays in the object.
bool SettingsService::unpinMailserver(core::Fleet fleet) { return pinMailserver("", fleet); }

// Works in three steps: the flag is saved as true, the type is sent, and then the flag is saved
// with the value that fits the type. Automatic and AlwaysOnline end with true, any other type with
// false. Each step runs only if the one before it succeeded.
bool SettingsService::saveSendDuduveUpdates(common::DuduveType newDuduve) {
  if (!saveSetting(keys::kSendDuduveUpdates, true)) return false;
  try {
    (void)bs::setUserDuduve(static_cast<std::int64_t>(newDuduve));
  } catch (const std::exception&) {
    return false;
  }
  // Cached as soon as the backend took the type, ahead of the last save.
  settings_.currentUserDuduve.duduveType = newDuduve;
  const bool sendUpdates =
      newDuduve == common::DuduveType::Automatic || newDuduve == common::DuduveType::AlwaysOnline;
  if (!saveSetting(keys::kSendDuduveUpdates, sendUpdates)) return false;
  settings_.sendDuduveUpdates = sendUpdates;
  return true;
}

bool SettingsService::saveFleet(const std::string& value) {
  // Changes the cached record alone, which `getFleet` reads; no backend call is made, so the
  // answer is always true.
  settings_.fleet = value;
  return true;
}

// The common end of fetching, setting and receiving links: the cache is replaced first, then the
// same arguments go out with the event, including any error text.
void SettingsService::storeSocialLinksAndNotify(const std::shared_ptr<SocialLinksArgs>& args) {
  socialLinks_ = args->socialLinks;
  events_.emit(kEventSocialLinksUpdated, args);
}

// Listeners get one event in either case: the links with an empty error, or an empty list with the
// failure's message.
void SettingsService::fetchAndStoreSocialLinks() {
  auto args = std::make_shared<SocialLinksArgs>();
  try {
    args->socialLinks = common::toSocialLinks(resultOf(bs::getSocialLinks()));
  } catch (const std::exception& e) {
    // Makes sure that a failed fetch never announces links together with an error.
    args->socialLinks.clear();
    args->error = e.what();
    kLog.error("error getting social links", {{"errDesription", args->error}});
  }
  storeSocialLinksAndNotify(args);
}

void SettingsService::setSocialLinks(const std::vector<common::SocialLink>& links) {
  // All links are checked before anything is sent, so one invalid link rejects the whole list:
  // with the second of three invalid, nothing is saved, the cache stays and no event is emitted.
  for (const auto& link : links) {
    if (!common::validateLink(link.url)) {
      kLog.error("validation error", {{"errDescription", "invalid link provided"}});
      return;
    }
  }
  auto args = std::make_shared<SocialLinksArgs>();
  try {
    (void)bs::addOrReplaceSocialLinks(common::toJsonNode(links));
    args->socialLinks = links;
  } catch (const std::exception& e) {
    args->error = e.what();
    kLog.error("error saving social links", {{"errDescription", args->error}});
  }
  storeSocialLinksAndNotify(args);
}

// Applies incoming changes straight to the cache and the event bus. It does not go through the
// save methods, so nothing received here is written back to the backend.
void SettingsService::handleMessagesNew(const std::vector<core::DuduveUpdateDto>& currentDuduve,
                                        const std::vector<SettingsFieldDto>& changes,
                                        const common::SocialLinksInfo& socialLinksInfo) {
  if (!currentDuduve.empty()) {
    auto args = std::make_shared<CurrentUserDuduveArgs>();
    // Only the first entry is announced, and the cached record is not changed by it.
    args->duduveType = currentDuduve.front().duduveType;
    args->text = currentDuduve.front().text;
    events_.emit(kEventCurrentUserDuduveUpdated, args);
  }
  for (const auto& change : changes) {
    // Settings with names other than the four handled here are passed over without a log line.
    if (change.name == keys::kCurrency) {
      // Kept in the case it arrived in; `getCurrency` brings it to capitals.
      settings_.currency = change.value;
      emitText(kEventCurrencyUpdated, change.value);
    } else if (change.name == keys::kDisplayName) {
      settings_.displayName = change.value;
      emitText(kEventDisplayNameUpdated, change.value);
    } else if (change.name == keys::kBio) {
      settings_.bio = change.value;
      emitText(kEventBioUpdated, change.value);
    } else if (change.name == keys::kMnemonic) {
      // The arriving value is not read: a change of this setting clears the cached text whatever
      // it carries.
      settings_.mnemonic.clear();
      events_.emit(kEventMnemonicRemoved);
    }
  }
  // The `removed` flag tells an emptied list from no news at all. No links with the flag set
  // clears the cache and notifies; no links without it leaves everything as it is.
  if (!socialLinksInfo.links.empty() || socialLinksInfo.removed) {
    auto args = std::make_shared<SocialLinksArgs>();
    args->socialLinks = socialLinksInfo.links;
    storeSocialLinksAndNotify(args);
  }
}

// Has two modes. Until `init` has finished it asks the backend and caches the answer; afterwards
// it answers from the cache without a call. The JSON value it returns suits the type of the row's
// field in both modes, which the typed getters rely on.
Json SettingsService::readNotification(NotificationSetting setting) {
  const NotificationRow& row = rowOf(setting);
  if (initialized_) return load(settings_, row.field);
  try {
    // An answer of the wrong kind is not a failure: null for the volume is stored as 0, while the
    // fallback of 50 is used only when the read throws.
    const Json value = convert(row.field, resultOf(row.read()));
    store(settings_, row.field, value);
    return value;
  } catch (const std::exception& e) {
    kLog.error(std::string("reading ") + row.subject + " setting error: ",
               {{"errDesription", e.what()}});
    // Returned but not stored, so the cache keeps the value it had.
    return row.fallback;
  }
}

// Writes to the backend first; a refusal leaves the cache as it was and emits nothing. A value of
// an unfitting JSON type makes the row's writer throw, so it ends in the same way, with a log line
// and false.
bool SettingsService::writeNotification(NotificationSetting setting, const Json& value) {
  const NotificationRow& row = rowOf(setting);
  try {
    (void)row.write(value);
  } catch (const std::exception& e) {
    kLog.error(std::string("saving ") + row.subject + " setting error: ",
               {{"errDesription", e.what()}});
    return false;
  }
  // Stored before the signal, because QML reads the property again when it hears the change and
  // must then find the new value.
  store(settings_, row.field, value);
  emitSignal(row.signal);
  return true;
}

// In this and the following getters the type given to `get` must suit the field in the setting's
// row; `get` throws on a mismatch.
bool SettingsService::getNotifSettingAllowNotifications() {
  return readNotification(NotificationSetting::AllowNotifications).get<bool>();
}
std::string SettingsService::getNotifSettingOneToOneChats() {
  return readNotification(NotificationSetting::OneToOneChats).get<std::string>();
}
std::string SettingsService::getNotifSettingGroupChats() {
  return readNotification(NotificationSetting::GroupChats).get<std::string>();
}
std::string SettingsService::getNotifSettingPersonalMentions() {
  return readNotification(NotificationSetting::PersonalMentions).get<std::string>();
}
std::string SettingsService::getNotifSettingGlobalMentions() {
  return readNotification(NotificationSetting::GlobalMentions).get<std::string>();
}
std::string SettingsService::getNotifSettingAllMessages() {
  return readNotification(NotificationSetting::AllMessages).get<std::string>();
}
std::string SettingsService::getNotifSettingContactRequests() {
  return readNotification(NotificationSetting::ContactRequests).get<std::string>();
}
std::string SettingsService::getNotifSettingIdentityVerificationRequests() {
  return readNotification(NotificationSetting::IdentityVerificationRequests).get<std::string>();
}
bool SettingsService::getNotificationSoundsEnabled() {
  return readNotification(NotificationSetting::SoundsEnabled).get<bool>();
}
// The number comes as stored, without being brought into a range.
std::int64_t SettingsService::getNotificationVolume() {
  return readNotification(NotificationSetting::Volume).get<std::int64_t>();
}
std::int64_t SettingsService::getNotificationMessagePreview() {
  return readNotification(NotificationSetting::MessagePreview).get<std::int64_t>();
}

// This and the following setters drop the success flag: a failed write shows only in the log and
// in the missing changed signal. The argument turns into a JSON value of its own type, which has
// to suit the row.
void SettingsService::setNotifSettingAllowNotifications(bool value) {
  (void)writeNotification(NotificationSetting::AllowNotifications, value);
}
void SettingsService::setNotifSettingOneToOneChats(const std::string& value) {
  (void)writeNotification(NotificationSetting::OneToOneChats, value);
}
void SettingsService::setNotifSettingGroupChats(const std::string& value) {
  (void)writeNotification(NotificationSetting::GroupChats, value);
}
void SettingsService::setNotifSettingPersonalMentions(const std::string& value) {
  (void)writeNotification(NotificationSetting::PersonalMentions, value);
}
void SettingsService::setNotifSettingGlobalMentions(const std::string& value) {
  (void)writeNotification(NotificationSetting::GlobalMentions, value);
}
void SettingsService::setNotifSettingAllMessages(const std::string& value) {
  (void)writeNotification(NotificationSetting::AllMessages, value);
}
void SettingsService::setNotifSettingContactRequests(const std::string& value) {
  (void)writeNotification(NotificationSetting::ContactRequests, value);
}
void SettingsService::setNotifSettingIdentityVerificationRequests(const std::string& value) {
  (void)writeNotification(NotificationSetting::IdentityVerificationRequests, value);
}
void SettingsService::setNotificationSoundsEnabled(bool value) {
  (void)writeNotification(NotificationSetting::SoundsEnabled, value);
}
// No range is checked here; the number goes to the backend as given.
void SettingsService::setNotificationVolume(std::int64_t value) {
  (void)writeNotification(NotificationSetting::Volume, value);
}
void SettingsService::setNotificationMessagePreview(std::int64_t value) {
  (void)writeNotification(NotificationSetting::MessagePreview, value);
}

// Answers from the cache by id when it can. Otherwise it makes four backend calls, one for each
// field, and caches the record only when all four returned.
NotificationExemptions SettingsService::getNotifSettingExemptions(const std::string& id) {
  if (const auto cached = notifExemptionsCache_.find(id); cached != notifExemptionsCache_.end()) {
    return cached->second;
  }
  // Starts from the struct's defaults. If a call throws, the fields read before it keep their
  // values and the rest keep these defaults, so a failure at the first call gives exactly "no
  // exemption".
  NotificationExemptions record;
  try {
    const Json mute = resultOf(bs::getExemptionMuteAllMessages(id));
    record.muteAllMessages = mute.is_boolean() && mute.get<bool>();
    // An answer that is not a text gives the empty text, not the default: null for personal
    // mentions becomes "" rather than "SendAlerts".
    const auto text = [](const Json& v) {
      return v.is_string() ? v.get<std::string>() : std::string();
    };
    record.personalMentions = text(resultOf(bs::getExemptionPersonalMentions(id)));
    record.globalMentions = text(resultOf(bs::getExemptionGlobalMentions(id)));
    record.otherMessages = text(resultOf(bs::getExemptionOtherMessages(id)));
  } catch (const std::exception& e) {
    kLog.error("reading exemptions setting error: ", {{"id", id}, {"errDesription", e.what()}});
    // Not cached: a passing failure must not hide the stored choice for good.
    return record;
  }
  // From now on this id is answered without a call, until a set replaces the entry or a removal
  // erases it.
  notifExemptionsCache_[id] = record;
  return record;
}

bool SettingsService::setNotifSettingExemptions(const std::string& id,
                                                const NotificationExemptions& exemptions) {
  try {
    (void)bs::setExemptions(id, exemptions.muteAllMessages, exemptions.personalMentions,
                            exemptions.globalMentions, exemptions.otherMessages);
  } catch (const std::exception& e) {
    kLog.error("saving exemptions setting error: ", {{"id", id}, {"errDesription", e.what()}});
    return false;
  }
  // Replaced only after the backend took the record, so a refused change leaves the earlier answer
  // in place. The next read of this id then needs no backend call.
  notifExemptionsCache_[id] = exemptions;
  return true;
}

// A refused deletion returns before the cache is touched. After a successful one the next read
// asks the backend again.
bool SettingsService::removeNotifSettingExemptions(const std::string& id) {
  try {
    (void)bs::deleteExemptions(id);
  } catch (const std::exception& e) {
    kLog.error("saving deleting exemptions setting: ", {{"id", id}, {"errDesription", e.what()}});
    return false;
  }
  // A deleted record must not keep answering from the cache.
  notifExemptionsCache_.erase(id);
  return true;
}

}  // namespace velkor::settings
