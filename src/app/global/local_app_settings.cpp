/*
 * Keeps application settings in an INI file through Qt's QSettings and offers them to QML as
 * properties. The constructor cleans the file before QSettings opens it. Getters go through read,
 * which supplies the default for an absent key, and setters go through write, which stores the
 * value and then emits that property's signal. The type table in bridgedType ties properties,
 * slots and signals together by name. After dispose the object can still be called: getters answer
 * their defaults and setters do nothing.
 */
#include "app/global/local_app_settings.h"

#include <cstdlib>
#include <filesystem>

#include "app/global/settings_file_guard.h"
#include "constants/process_values.h"

namespace velkor::global {
namespace {

using qml::QVariant;

// QSettings takes the part before the slash as the INI section, so this is the key "language"
// under [global]. Changing one of these strings orphans the value already stored under the old
// key, and the getter falls back to its default.
constexpr std::string_view kLanguage = "global/language";
constexpr std::string_view kTheme = "global/theme";
constexpr std::string_view kGeometry = "global/app_geometry";
constexpr std::string_view kVisibility = "global/app_visibility";
constexpr std::string_view kCustomMouseScroll = "global/custom_mouse_scroll_enabled";
constexpr std::string_view kScrollVelocity = "global/scroll_velocity";
constexpr std::string_view kScrollDeceleration = "global/scroll_deceleration";
constexpr std::string_view kFakeLoadingScreen = "global/fake_loading_screen";

// Answered while the file holds no theme key. Reading a default does not store it, so a changed
// number here also reaches installations where no theme was ever set.
constexpr std::int64_t kDefaultTheme = 2;
constexpr std::int64_t kDefaultVisibility = 2;

// The file, once values that Qt would decode with its stream reader are out.
std::string guardedFile(std::string path) {
  // Has to finish before QSettings parses the file. Handing the path back lets the call sit inside
  // the constructor's initializer list, where the argument is evaluated before newQSettings runs.
  // The count of dropped values is not used here.
  dropStreamedSettingsValues(path);
  return path;
}

}  // namespace

// The name is joined to the folder as it stands, with no extension added: "/data/qt" and "global"
// give "/data/qt/global". By the rules of std::filesystem an absolute fileName would replace the
// folder altogether.
LocalAppSettings::LocalAppSettings(const std::string& settingsFolder, const std::string& fileName)
    : settings_(qml::newQSettings(
          guardedFile((std::filesystem::path(settingsFolder) / fileName).string()),
          qml::QSettingsFormat::Ini)) {}

// Covers an object that nobody disposed explicitly. After an explicit dispose, settings_ is
// already null and the file is not touched again.
LocalAppSettings::~LocalAppSettings() { dispose(); }

// The data folder is looked up at the time of the call, so a path changed afterwards does not move
// the file of an object already made.
std::shared_ptr<LocalAppSettings> LocalAppSettings::newLocalAppSettings(
    const std::string& fileName) {
  const auto folder = std::filesystem::path(constants::dataPaths().appDataDir) / "qt";
  return qml::makeBridged<LocalAppSettings>(folder.string(), fileName);
}

const qml::BridgedType<LocalAppSettings>& LocalAppSettings::bridgedType() {
  using B = qml::BridgedType<LocalAppSettings>;
  using qml::QMetaType;
  // Built once, on the first call, and shared by every instance. Properties name their accessors
  // by string, so a renamed slot must be renamed in the property list too; the compiler does not
  // check it. testEnvironment has neither setter nor signal, so QML can only read it and is never
  // told to read it again.
  static const B type{
      "LocalAppSettings",
      qml::QObject::staticMetaObject(),
      {B::signal(kLanguageChanged), B::signal(kThemeChanged), B::signal(kGeometryChanged),
       B::signal(kVisibilityChanged), B::signal(kIsCustomMouseScrollingEnabledChanged),
       B::signal(kScrollVelocityChanged), B::signal(kScrollDecelerationChanged),
       B::signal(kFakeLoadingScreenEnabledChanged)},
      {B::slot("getLanguage", &LocalAppSettings::getLanguage),
       B::slot("setLanguage", &LocalAppSettings::setLanguage, {"value"}),
       B::slot("getTheme", &LocalAppSettings::getTheme),
       B::slot("setTheme", &LocalAppSettings::setTheme, {"value"}),
       B::slot("getGeometry", &LocalAppSettings::getGeometry),
       B::slot("setGeometry", &LocalAppSettings::setGeometry, {"value"}),
       B::slot("getVisibility", &LocalAppSettings::getVisibility),
       B::slot("setVisibility", &LocalAppSettings::setVisibility, {"value"}),
       B::slot("getCustomMouseScrollingEnabled", &LocalAppSettings::getCustomMouseScrollingEnabled),
       B::slot("setCustomMouseScrollingEnabled", &LocalAppSettings::setCustomMouseScrollingEnabled,
               {"value"}),
       B::slot("getScrollVelocity", &LocalAppSettings::getScrollVelocity),
       B::slot("setScrollVelocity", &LocalAppSettings::setScrollVelocity, {"value"}),
       B::slot("getScrollDeceleration", &LocalAppSettings::getScrollDeceleration),
       B::slot("setScrollDeceleration", &LocalAppSettings::setScrollDeceleration, {"value"}),
       B::slot("getTestEnvironment", &LocalAppSettings::getTestEnvironment),
       B::slot("getFakeLoadingScreenEnabled", &LocalAppSettings::getFakeLoadingScreenEnabled),
       B::slot("setFakeLoadingScreenEnabled", &LocalAppSettings::setFakeLoadingScreenEnabled,
               {"enabled"})},
      {B::property("language", QMetaType::QString, "getLanguage", "setLanguage", kLanguageChanged),
       B::property("theme", QMetaType::Int, "getTheme", "setTheme", kThemeChanged),
       B::property("geometry", QMetaType::QVariant, "getGeometry", "setGeometry", kGeometryChanged),
       B::property("visibility", QMetaType::Int, "getVisibility", "setVisibility",
                   kVisibilityChanged),
       B::property("isCustomMouseScrollingEnabled", QMetaType::Bool,
                   "getCustomMouseScrollingEnabled", "setCustomMouseScrollingEnabled",
                   kIsCustomMouseScrollingEnabledChanged),
       B::property("scrollVelocity", QMetaType::Int, "getScrollVelocity", "setScrollVelocity",
                   kScrollVelocityChanged),
       B::property("scrollDeceleration", QMetaType::Int, "getScrollDeceleration",
                   "setScrollDeceleration", kScrollDecelerationChanged),
       B::property("testEnvironment", QMetaType::Bool, "getTestEnvironment"),
       B::property("fakeLoadingScreenEnabled", QMetaType::Bool, "getFakeLoadingScreenEnabled",
                   "setFakeLoadingScreenEnabled", kFakeLoadingScreenEnabledChanged)}};
  return type;
}

QVariant LocalAppSettings::read(std::string_view key, const QVariant& defaultValue) const {
  // settings_ is null after dispose; answering with the default keeps every getter usable during
  // teardown.
  if (settings_ == nullptr) return QVariant(defaultValue);
  return settings_->value(key, defaultValue);
}

// Stores first and signals second, because a listener may call the getter from its handler and
// must find the new value there.
void LocalAppSettings::write(std::string_view key, const QVariant& value,
                             std::string_view changed) {
  // After dispose the value is dropped and no signal goes out, so listeners never hear of a change
  // that was not stored.
  if (settings_ == nullptr) return;
  settings_->setValue(key, value);
  emitSignal(changed);
}

std::string LocalAppSettings::getLanguage() const {
  return read(kLanguage, QVariant("en")).stringVal();
}
void LocalAppSettings::setLanguage(const std::string& value) {
  write(kLanguage, QVariant(value), kLanguageChanged);
}

// QSettings hands values loaded from an INI file back as strings, so a stored theme depends on
// intVal turning "2" into 2. The number is not checked against a range here or in setTheme.
std::int64_t LocalAppSettings::getTheme() const {
  return read(kTheme, QVariant(kDefaultTheme)).intVal();
}
void LocalAppSettings::setTheme(std::int64_t value) {
  write(kTheme, QVariant(value), kThemeChanged);
}

// With nothing stored the result is an empty QVariant, so the caller has to handle a missing
// geometry itself.
QVariant LocalAppSettings::getGeometry() const { return read(kGeometry, QVariant()); }
// The variant is stored as given, without a type check. A type that QSettings writes as
// "@Variant(" text does not survive the next start, since guardedFile drops that line and
// getGeometry is then empty.
void LocalAppSettings::setGeometry(const QVariant& value) {
  write(kGeometry, value, kGeometryChanged);
}

std::int64_t LocalAppSettings::getVisibility() const {
  return read(kVisibility, QVariant(kDefaultVisibility)).intVal();
}
void LocalAppSettings::setVisibility(std::int64_t value) {
  write(kVisibility, QVariant(value), kVisibilityChanged);
}

bool LocalAppSettings::getCustomMouseScrollingEnabled() const {
  return read(kCustomMouseScroll, QVariant(false)).boolVal();
}
// The signal and the QML property carry an "is" prefix that the slots and the stored key lack, so
// the three spellings must not be mixed up.
void LocalAppSettings::setCustomMouseScrollingEnabled(bool value) {
  write(kCustomMouseScroll, QVariant(value), kIsCustomMouseScrollingEnabledChanged);
}

// The explicit 64-bit zero selects the same integer constructor that the setter uses. Zero is also
// what a caller sees when no velocity was ever stored, so the two cases look alike.
std::int64_t LocalAppSettings::getScrollVelocity() const {
  return read(kScrollVelocity, QVariant(std::int64_t{0})).intVal();
}
void LocalAppSettings::setScrollVelocity(std::int64_t value) {
  write(kScrollVelocity, QVariant(value), kScrollVelocityChanged);
}

std::int64_t LocalAppSettings::getScrollDeceleration() const {
  return read(kScrollDeceleration, QVariant(std::int64_t{0})).intVal();
}
void LocalAppSettings::setScrollDeceleration(std::int64_t value) {
  write(kScrollDeceleration, QVariant(value), kScrollDecelerationChanged);
}

bool LocalAppSettings::getTestEnvironment() const {
  return std::getenv("TEST_ENVIRONMENT") != nullptr;
}

// On unless the file says otherwise, unlike custom mouse scrolling, which is off by default.
bool LocalAppSettings::getFakeLoadingScreenEnabled() const {
  return read(kFakeLoadingScreen, QVariant(true)).boolVal();
}
void LocalAppSettings::setFakeLoadingScreenEnabled(bool enabled) {
  write(kFakeLoadingScreen, QVariant(enabled), kFakeLoadingScreenEnabledChanged);
}

void LocalAppSettings::dispose() noexcept {
  if (settings_ != nullptr) {
    // The settings are released before the bridged object goes. Resetting the pointer is what
    // read, write and a second dispose test for.
    settings_->dispose();
    settings_.reset();
  }
  // Runs on every call, also when the destructor follows an explicit dispose, so the base has to
  // accept being disposed twice.
  qml::QObject::dispose();
}

}  // namespace velkor::global
