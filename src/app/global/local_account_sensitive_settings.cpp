/*
 * Serves a profile's interface settings from one table, kSettings, whose rows give each setting's
 * QML names, file key, kind and default. The type description offered to QML, the by-name read and
 * write, and the direct getters and setters all work from those rows and meet in readSetting and
 * writeSetting, which touch the open file. setFileName has to open a file first; until then reads
 * fall back to the table's defaults and writes are dropped. The last open chats and the
 * getSettingsProp reads go around the table and use file keys directly.
 */
#include "app/global/local_account_sensitive_settings.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "app/global/safe_file_name.h"
#include "app/global/settings_file_guard.h"
#include "constants/process_values.h"
#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::global {
namespace {

using qml::QMetaType;
using qml::QVariant;

// clang-format off
constexpr std::array<SensitiveSetting, 42> kSettings{{
    {.property = "chatSplitView", .kind = SettingKind::Variant, .readSlot = "getChatSplitView", .writeSlot = "setChatSplitView", .key = "chatSplitView"},
    {.property = "walletSplitView", .kind = SettingKind::Variant, .readSlot = "getWalletSplitView", .writeSlot = "setWalletSplitView", .key = "walletSplitView"},
    {.property = "profileSplitView", .kind = SettingKind::Variant, .readSlot = "getProfileSplitView", .writeSlot = "setProfileSplitView", .key = "profileSplitView"},
    {.property = "nodeManagementEnabled", .kind = SettingKind::Bool, .readSlot = "getNodeManagementEnabled", .writeSlot = "setNodeManagementEnabled", .key = "nodeManagementEnabled"},
    {.property = "isBrowserEnabled", .kind = SettingKind::Bool, .readSlot = "getIsBrowserEnabled", .writeSlot = "setIsBrowserEnabled", .key = "isExperimentalBrowserEnabled"},
    {.property = "showOnlineUsers", .kind = SettingKind::Bool, .readSlot = "getShowOnlineUsers", .writeSlot = "setShowOnlineUsers", .key = "showOnlineUsers", .defaultBool = true},
    {.property = "expandUsersList", .kind = SettingKind::Bool, .readSlot = "getExpandUsersList", .writeSlot = "setExpandUsersList", .key = "expandUsersList", .defaultBool = true},
    {.property = "isGifWidgetEnabled", .kind = SettingKind::Bool, .readSlot = "getIsGifWidgetEnabled", .writeSlot = "setIsGifWidgetEnabled", .key = "isGifWidgetEnabled", .defaultBool = true},
    {.property = "isTenorWarningAccepted", .kind = SettingKind::Bool, .readSlot = "getIsTenorWarningAccepted", .writeSlot = "setIsTenorWarningAccepted", .key = "isTenorWarningAccepted"},
    {.property = "displayChatImages", .kind = SettingKind::Bool, .readSlot = "getDisplayChatImages", .writeSlot = "setDisplayChatImages", .key = "displayChatImages"},
    {.property = "recentEmojis", .kind = SettingKind::Variant, .readSlot = "getRecentEmojis", .writeSlot = "setRecentEmojis", .key = "recentEmojis", .defaultIsEmptyText = true},
    {.property = "hiddenCommunityWelcomeBanners", .kind = SettingKind::Variant, .readSlot = "getHiddenCommunityWelcomeBanners", .writeSlot = "setHiddenCommunityWelcomeBanners", .key = "hiddenCommunityWelcomeBanners", .defaultIsEmptyText = true},
    {.property = "hiddenCommunityChannelAndCategoriesBanners", .kind = SettingKind::Variant, .readSlot = "getHiddenCommunityChannelAndCategoriesBanners", .writeSlot = "setHiddenCommunityChannelAndCategoriesBanners", .key = "hiddenCommunityChannelsAndCategoriesBanner", .defaultIsEmptyText = true},
    {.property = "hiddenCommunityBackUpBanners", .kind = SettingKind::Variant, .readSlot = "getHiddenCommunityBackUpBanners", .writeSlot = "setHiddenCommunityBackUpBanners", .key = "hiddenCommunityBackUpBanners", .defaultIsEmptyText = true},
    {.property = "whitelistedUnfurlingSites", .kind = SettingKind::Variant, .readSlot = "getWhitelistedUnfurlingSites", .writeSlot = "setWhitelistedUnfurlingSites", .key = "whitelistedUnfurlingSites", .defaultIsEmptyText = true},
    {.property = "neverAskAboutUnfurlingAgain", .kind = SettingKind::Bool, .readSlot = "getNeverAskAboutUnfurlingAgain", .writeSlot = "setNeverAskAboutUnfurlingAgain", .key = "neverAskAboutUnfurlingAgain"},
    {.property = "hideChannelSuggestions", .kind = SettingKind::Bool, .readSlot = "getHideChannelSuggestions", .writeSlot = "setHideChannelSuggestions", .key = "hideChannelSuggestions"},
    {.property = "fontSize", .kind = SettingKind::Int, .readSlot = "getfontSize", .writeSlot = "setfontSize", .key = "fontSize", .defaultInt = 2},
    {.property = "hideSignPhraseModal", .kind = SettingKind::Bool, .readSlot = "getHideSignPhraseModal", .writeSlot = "setHideSignPhraseModal", .key = "hideSignPhraseModal"},
    {.property = "quitOnClose", .kind = SettingKind::Bool, .readSlot = "getQuitOnClose", .writeSlot = "setQuitOnClose", .key = "quitOnClose"},
    {.property = "skinColor", .kind = SettingKind::Text, .readSlot = "getSkinColor", .writeSlot = "setSkinColor", .key = "skinColor"},
    {.property = "showDeleteMessageWarning", .kind = SettingKind::Bool, .readSlot = "getShowDeleteMessageWarning", .writeSlot = "setShowDeleteMessageWarning", .key = "showDeleteMessageWarning", .defaultBool = true},
    {.property = "downloadChannelMessagesEnabled", .kind = SettingKind::Bool, .readSlot = "getDownloadChannelMessagesEnabled", .writeSlot = "setDownloadChannelMessagesEnabled", .key = "downloadChannelMessagesEnabled"},
    {.property = "activeSection", .kind = SettingKind::Text, .readSlot = "getActiveSection", .writeSlot = "setActiveSection", .key = "activeSection"},
    {.property = "showBrowserSelector", .kind = SettingKind::Bool, .readSlot = "getShowBrowserSelector", .writeSlot = "setShowBrowserSelector", .key = "showBrowserSelector", .alwaysReadsFalse = true},
    {.property = "openLinksInVelkor", .kind = SettingKind::Bool, .readSlot = "getOpenLinksInVelkor", .writeSlot = "setOpenLinksInVelkor", .key = "openLinksInVelkor", .alwaysReadsFalse = true},
    {.property = "shouldShowFavoritesBar", .kind = SettingKind::Bool, .readSlot = "getShouldShowFavoritesBar", .writeSlot = "setShouldShowFavoritesBar", .key = "shouldShowFavoritesBar", .defaultBool = true},
    {.property = "browserHomepage", .kind = SettingKind::Text, .readSlot = "getBrowserHomepage", .writeSlot = "setBrowserHomepage", .key = "browserHomepage"},
    {.property = "shouldShowBrowserSearchEngine", .kind = SettingKind::Int, .readSlot = "getShouldShowBrowserSearchEngine", .writeSlot = "setShouldShowBrowserSearchEngine", .key = "shouldShowBrowserSearchEngine", .defaultInt = 3},
    {.property = "useBrowserEthereumExplorer", .kind = SettingKind::Int, .readSlot = "getUseBrowserEthereumExplorer", .writeSlot = "setUseBrowserEthereumExplorer", .key = "useBrowserEthereumExplorer", .defaultInt = 1},
    {.property = "autoLoadImages", .kind = SettingKind::Bool, .readSlot = "getAutoLoadImages", .writeSlot = "setAutoLoadImages", .key = "autoLoadImages", .defaultBool = true},
    {.property = "javaScriptEnabled", .kind = SettingKind::Bool, .readSlot = "getJavaScriptEnabled", .writeSlot = "setJavaScriptEnabled", .key = "javaScriptEnabled", .defaultBool = true},
    {.property = "errorPageEnabled", .kind = SettingKind::Bool, .readSlot = "getErrorPageEnabled", .writeSlot = "setErrorPageEnabled", .key = "errorPageEnabled", .defaultBool = true},
    {.property = "pluginsEnabled", .kind = SettingKind::Bool, .readSlot = "getPluginsEnabled", .writeSlot = "setPluginsEnabled", .key = "pluginsEnabled", .defaultBool = true},
    {.property = "autoLoadIconsForPage", .kind = SettingKind::Bool, .readSlot = "getAutoLoadIconsForPage", .writeSlot = "setAutoLoadIconsForPage", .key = "autoLoadIconsForPage", .defaultBool = true},
    {.property = "touchIconsEnabled", .kind = SettingKind::Bool, .readSlot = "getTouchIconsEnabled", .writeSlot = "setTouchIconsEnabled", .key = "touchIconsEnabled", .defaultBool = true},
    {.property = "webRTCPublicInterfacesOnly", .kind = SettingKind::Bool, .readSlot = "getWebRTCPublicInterfacesOnly", .writeSlot = "setWebRTCPublicInterfacesOnly", .key = "webRTCPublicInterfacesOnly", .defaultBool = true},
    {.property = "devToolsEnabled", .kind = SettingKind::Bool, .readSlot = "getDevToolsEnabled", .writeSlot = "setDevToolsEnabled", .key = "devToolsEnabled"},
    {.property = "pdfViewerEnabled", .kind = SettingKind::Bool, .readSlot = "getPdfViewerEnabled", .writeSlot = "setPdfViewerEnabled", .key = "pdfViewerEnabled", .defaultBool = true},
    {.property = "compatibilityMode", .kind = SettingKind::Bool, .readSlot = "getCompatibilityMode", .writeSlot = "setCompatibilityMode", .key = "compatibilityMode", .defaultBool = true},
    {.property = "stickersEnsRopsten", .kind = SettingKind::Bool, .readSlot = "getStickersEnsRopsten", .writeSlot = "setStickersEnsRopsten", .key = "stickersEnsRopsten"},
    {.property = "userDeclinedBackupBanner", .kind = SettingKind::Bool, .readSlot = "getUserDeclinedBackupBanner", .writeSlot = "setUserDeclinedBackupBanner", .key = "userDeclinedBackupBanner"},
}};
// clang-format on

QMetaType metaTypeOf(SettingKind kind) {
  // This is the type declared to QML for the property, the read slot's result and the write slot's
  // parameter, so all three agree. Int is the declared type even though the value itself travels
  // as a 64-bit integer.
  switch (kind) {
    case SettingKind::Variant:
      return QMetaType::QVariant;
    case SettingKind::Bool:
      return QMetaType::Bool;
    case SettingKind::Int:
      return QMetaType::Int;
    case SettingKind::Text:
      return QMetaType::QString;
  }
  // Reached only with a value outside the four enumerators. The switch has no default label, so a
  // compiler can warn when a new kind is left out here.
  return QMetaType::QVariant;
}

// Gives the value for a setting that has no file or no stored entry. Only the default field that
// matches the kind is looked at: fontSize is an Int with defaultInt 2 and gives 2, while a
// defaultInt on a Bool row would be ignored.
QVariant defaultOf(const SensitiveSetting& setting) {
  switch (setting.kind) {
    case SettingKind::Variant:
      // The two defaults differ for QML: recentEmojis starts as a variant holding empty text,
      // chatSplitView as an invalid variant, which tells that nothing was ever stored.
      return setting.defaultIsEmptyText ? QVariant("") : QVariant();
    case SettingKind::Bool:
      return QVariant(setting.defaultBool);
    case SettingKind::Int:
      return QVariant(setting.defaultInt);
    case SettingKind::Text:
      // Text settings have no default field in the table, so skinColor, activeSection and
      // browserHomepage all start empty.
      return QVariant("");
  }
  return QVariant();
}

// The value as the setting's kind: a bool, 64-bit integer or text variant;
// a variant setting keeps what it holds.
QVariant asKind(const SensitiveSetting& setting, const QVariant& value) {
  // Needed in both directions: an INI file holds text, so a stored bool may come back as text, and
  // a caller may hand write a variant of another type. Reads and writes both pass through here, so
  // the two sides keep to one type per setting.
  switch (setting.kind) {
    case SettingKind::Variant:
      return QVariant(value);
    case SettingKind::Bool:
      return QVariant(value.boolVal());
    case SettingKind::Int:
      return QVariant(value.intVal());
    case SettingKind::Text:
      return QVariant(value.stringVal());
  }
  return QVariant(value);
}

// Builds the signal name from the property, not from the file key: "fontSize" gives
// "fontSizeChanged". The type description and writeSetting both call this, so the emitted name
// matches the declared one.
std::string changedSignal(std::string_view property) { return std::string(property) + "Changed"; }

// Turns a missing row into an exception, so that a mistyped name fails at once instead of reading
// as some default. The reference points into the static table and stays valid as long as the
// process runs.
const SensitiveSetting& settingOrThrow(std::string_view property) {
  const SensitiveSetting* setting = LocalAccountSensitiveSettings::findSetting(property);
  if (setting == nullptr) {
    throw std::invalid_argument("no such interface setting: " + std::string(property));
  }
  return *setting;
}

}  // namespace

// Only remembers the folder; no file is opened until setFileName gets a name.
LocalAccountSensitiveSettings::LocalAccountSensitiveSettings(std::string settingsFileDir)
    : settingsFileDir_(std::move(settingsFileDir)) {}

// Closes the file while the members still exist. It also covers an owner that never called dispose
// itself.
LocalAccountSensitiveSettings::~LocalAccountSensitiveSettings() { dispose(); }

std::shared_ptr<LocalAccountSensitiveSettings>
LocalAccountSensitiveSettings::newLocalAccountSensitiveSettings() {
  // The data folder is read once, here, and kept as text. The data paths must therefore be set
  // before the object is created, and a later change to them does not move it.
  const auto folder = std::filesystem::path(constants::dataPaths().appDataDir) / "qt";
  return qml::makeBridged<LocalAccountSensitiveSettings>(folder.string());
}

// The span looks into static storage, so callers may keep it and the pointers to its rows.
std::span<const SensitiveSetting> LocalAccountSensitiveSettings::settingsTable() {
  return kSettings;
}

// Compares the exact, case-sensitive property name, not the file key: "isBrowserEnabled" finds its
// row, while that row's key "isExperimentalBrowserEnabled" gives null. The result points into the
// static table and is not to be freed.
const SensitiveSetting* LocalAccountSensitiveSettings::findSetting(std::string_view property) {
  const auto found =
      std::find_if(kSettings.begin(), kSettings.end(),
                   [&](const SensitiveSetting& s) { return s.property == property; });
  return found == kSettings.end() ? nullptr : &*found;
}

const qml::BridgedType<LocalAccountSensitiveSettings>&
LocalAccountSensitiveSettings::bridgedType() {
  using B = qml::BridgedType<LocalAccountSensitiveSettings>;
  // Built on the first call and shared afterwards. Each row adds one signal, two slots and one
  // property, so the 42 rows give 42 signals, 84 slots and 42 properties in table order; moving a
  // row changes the meta-object order.
  static const B type = [] {
    std::vector<qml::SignalDefinition> signalDefinitions;
    std::vector<B::Slot> slotEntries;
    std::vector<qml::PropertyDefinition> properties;
    for (const SensitiveSetting& setting : kSettings) {
      const QMetaType type = metaTypeOf(setting.kind);
      signalDefinitions.push_back(B::signal(changedSignal(setting.property)));
      slotEntries.push_back(
          B::slot(qml::SlotDefinition{std::string(setting.readSlot), type, {}},
                  [&setting](LocalAccountSensitiveSettings& self, std::span<QVariant> arguments) {
                    // Place 0 of the arguments belongs to the slot's result; parameters start at
                    // place 1, which is why the write slot below takes its value from there.
                    arguments[0].assign(self.readSetting(setting));
                  }));
      slotEntries.push_back(B::slot(
          qml::SlotDefinition{std::string(setting.writeSlot), QMetaType::Void, {{"value", type}}},
          [&setting](LocalAccountSensitiveSettings& self, std::span<QVariant> arguments) {
            // Converted before it is stored, because writeSetting stores what it gets unchanged.
            // The by-name write does the same.
            self.writeSetting(setting, asKind(setting, arguments[1]));
          }));
      // The property refers to its slots and signal by name, so these strings must equal the ones
      // registered just above.
      properties.push_back(
          B::property(std::string(setting.property), type, std::string(setting.readSlot),
                      std::string(setting.writeSlot), changedSignal(setting.property)));
    }
    return B{"LocalAccountSensitiveSettings", qml::QObject::staticMetaObject(),
             std::move(signalDefinitions), std::move(slotEntries), std::move(properties)};
  }();
  return type;
}

// Leaves the object in its state without a file: settings_ null and the path empty. Calling it
// with nothing open is harmless, which setFileName and a repeated dispose rely on.
void LocalAccountSensitiveSettings::closeFile() noexcept {
  if (settings_ != nullptr) {
    // Disposed explicitly, because reset only gives up this object's share of the pointer and
    // would leave the closing to whoever holds the last one.
    settings_->dispose();
    settings_.reset();
  }
  filePath_.clear();
}

void LocalAccountSensitiveSettings::setFileName(const std::string& name) {
  // Closes before the name is looked at, so an empty name ends with no file open. It also means
  // that setting the same name again finishes with the old settings object before a new one opens
  // the same path.
  closeFile();
  // Another file is not announced, but QML's next read must see its values.
  qml::forgetReadValues(*this);
  const std::string component = encodeFileNameComponent(name);
  // The values QML remembers were already forgotten above, so after an empty name its next reads
  // give the defaults rather than the previous profile's values.
  if (component.empty()) return;
  filePath_ = (std::filesystem::path(settingsFileDir_) / component).string();
  // Runs on the path before the file is opened, so that the new settings object reads the file as
  // this call leaves it.
  dropStreamedSettingsValues(filePath_);
  settings_ = qml::newQSettings(filePath_, qml::QSettingsFormat::Ini);
}

QVariant LocalAccountSensitiveSettings::readSetting(const SensitiveSetting& setting) const {
  // Comes before the file check, so showBrowserSelector and openLinksInVelkor read false whatever
  // is stored. Writing them still stores the value and emits their signal.
  if (setting.alwaysReadsFalse) return QVariant(false);
  const QVariant fallback = defaultOf(setting);
  // The default already has the setting's kind and needs no conversion.
  if (settings_ == nullptr) return fallback;
  // A key absent from the file yields the fallback: fontSize without an entry gives 2, and with 4
  // stored it gives 4, as a 64-bit integer in both cases.
  return asKind(setting, settings_->value(setting.key, fallback));
}

void LocalAccountSensitiveSettings::writeSetting(const SensitiveSetting& setting,
                                                 const QVariant& value) {
  // With no file the signal is skipped as well, since nothing that a reader could see has changed.
  if (settings_ == nullptr) return;
  // Stored before the signal goes out, so that a handler reading the property back gets the new
  // value. The value is expected to be of the setting's kind already.
  settings_->setValue(setting.key, value);
  emitSignal(changedSignal(setting.property));
}

QVariant LocalAccountSensitiveSettings::read(std::string_view property) const {
  return readSetting(settingOrThrow(property));
}

void LocalAccountSensitiveSettings::write(std::string_view property, const QVariant& value) {
  // Looked up before anything else, so an unknown name throws even while no file is open and the
  // write would be dropped.
  const SensitiveSetting& setting = settingOrThrow(property);
  writeSetting(setting, asKind(setting, value));
}

bool LocalAccountSensitiveSettings::getNodeManagementEnabled() const {
  // The direct getters and setters go through the table by property name. Renaming a property
  // there without changing it here still compiles, but throws when called.
  return read("nodeManagementEnabled").boolVal();
}
void LocalAccountSensitiveSettings::setNodeManagementEnabled(bool value) {
  write("nodeManagementEnabled", QVariant(value));
}
bool LocalAccountSensitiveSettings::getIsBrowserEnabled() const {
  return read("isBrowserEnabled").boolVal();
}
void LocalAccountSensitiveSettings::setIsBrowserEnabled(bool value) {
  // Stored under the key "isExperimentalBrowserEnabled", while the signal is
  // "isBrowserEnabledChanged".
  write("isBrowserEnabled", QVariant(value));
}
std::string LocalAccountSensitiveSettings::getActiveSection() const {
  return read("activeSection").stringVal();
}
void LocalAccountSensitiveSettings::setActiveSection(const std::string& value) {
  // Goes through write, so QML is notified just as if it had set the property itself.
  write("activeSection", QVariant(value));
}

// Empty when no file is open or the section has no record; a caller cannot tell the two apart.
std::string LocalAccountSensitiveSettings::getSectionLastOpenChat(
    const std::string& sectionId) const {
  if (settings_ == nullptr) return {};
  // While the group is open, every key is taken relative to it. It must be ended before any other
  // access, or "fontSize" would be looked up as "LastSectionChat/fontSize".
  settings_->beginGroup(kLastSectionChatGroup);
  std::string chatId = settings_->value(sectionId, QVariant("")).stringVal();
  settings_->endGroup();
  return chatId;
}

// Keeps one chat per section, so a new one replaces the last. No signal is emitted, because these
// records are not QML properties.
void LocalAccountSensitiveSettings::setSectionLastOpenChat(const std::string& sectionId,
                                                           const std::string& chatId) {
  if (settings_ == nullptr) return;
  settings_->beginGroup(kLastSectionChatGroup);
  settings_->setValue(sectionId, QVariant(chatId));
  settings_->endGroup();
}

void LocalAccountSensitiveSettings::removeSectionChatRecord(const std::string& sectionId) {
  removeSettingsGroupKey(std::string(kLastSectionChatGroup), sectionId);
}

// Deletes a single entry of the group; the group's other entries stay. Nothing is emitted.
void LocalAccountSensitiveSettings::removeSettingsGroupKey(const std::string& group,
                                                           const std::string& key) {
  if (settings_ == nullptr) return;
  settings_->beginGroup(group);
  settings_->remove(key);
  settings_->endGroup();
}

// Takes a file key, not a property name, and skips the table: no table default, no conversion to a
// kind and no setting forced to false. "showBrowserSelector" gives the stored value here, while
// read gives false.
QVariant LocalAccountSensitiveSettings::getSettingsPropQVariant(
    std::string_view key, const QVariant& defaultValue) const {
  if (settings_ == nullptr) return QVariant(defaultValue);
  return settings_->value(key, defaultValue);
}

bool LocalAccountSensitiveSettings::getSettingsPropBool(std::string_view key,
                                                        const QVariant& defaultValue) const {
  // The conversion is applied to the default too, so a default of another type comes back as a
  // bool. The integer and text forms below work the same way.
  return getSettingsPropQVariant(key, defaultValue).boolVal();
}

std::int64_t LocalAccountSensitiveSettings::getSettingsPropInt(std::string_view key,
                                                               const QVariant& defaultValue) const {
  return getSettingsPropQVariant(key, defaultValue).intVal();
}

std::string LocalAccountSensitiveSettings::getSettingsPropString(
    std::string_view key, const QVariant& defaultValue) const {
  return getSettingsPropQVariant(key, defaultValue).stringVal();
}

void LocalAccountSensitiveSettings::dispose() noexcept {
  // The file goes first, while the bridged object is still whole. Afterwards settings_ is null, so
  // later reads give defaults and later writes return before they would emit a signal.
  closeFile();
  qml::QObject::dispose();
}

}  // namespace velkor::global
