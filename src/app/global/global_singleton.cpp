/*
 * Holds the process-wide objects in one `Slots` instance and makes each the first time its
 * accessor is called. Accessors return references, while ownership stays with the slots. The
 * checks for an existing object take no lock, so two threads must not race through a first call.
 * `dispose` shuts down the engine, the settings, the profile and the loader deactivator and
 * empties their slots.
 */
#include "app/global/global_singleton.h"

#include "app/global/global_events.h"
#include "app/global/loader_deactivator.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/local_account_settings.h"
#include "app/global/local_app_settings.h"
#include "app/global/user_profile.h"
#include "app/global/utils.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::global {
namespace {

// A null pointer means "not made yet", which is what the accessors test. `utils` and
// `globalEvents` are left alone by `dispose`, so references to those two stay valid after it.
struct Slots {
  std::unique_ptr<qml::QQmlApplicationEngine> engine;
  std::shared_ptr<LocalAccountSettings> localAccountSettings;
  std::shared_ptr<LocalAccountSensitiveSettings> localAccountSensitiveSettings;
  std::shared_ptr<LocalAppSettings> localAppSettings;
  std::shared_ptr<UserProfile> userProfile;
  std::shared_ptr<Utils> utils;
  std::shared_ptr<GlobalEvents> globalEvents;
  std::shared_ptr<LoaderDeactivator> loaderDeactivator;
};

// Never destroyed: static destructors run after the GUI application is gone.
Slots& slots() {
  static Slots* instance = new Slots;
  return *instance;
}

}  // namespace

qml::QQmlApplicationEngine& GlobalSingleton::engine() {
  auto& s = slots();
  if (s.engine == nullptr) {
    s.engine = std::make_unique<qml::QQmlApplicationEngine>(qml::newQQmlApplicationEngine());
  }
  return *s.engine;
}

// Asks without creating, unlike `engine()`. The wrapper alone is not enough: its native pointer
// must be set too.
bool GlobalSingleton::hasEngine() {
  const auto& s = slots();
  return s.engine != nullptr && s.engine->vptr() != nullptr;
}

void GlobalSingleton::setRootContextProperty(std::string_view name, const qml::QVariant& value) {
  // Without an engine the value is dropped, not stored for later. Going through `engine()` here
  // would create one as a side effect, for example after `dispose`.
  if (hasEngine()) slots().engine->setRootContextProperty(name, value);
}

LocalAccountSettings& GlobalSingleton::localAccountSettings() {
  auto& s = slots();
  if (s.localAccountSettings == nullptr) {
    s.localAccountSettings = LocalAccountSettings::newLocalAccountSettings();
  }
  return *s.localAccountSettings;
}

LocalAccountSensitiveSettings& GlobalSingleton::localAccountSensitiveSettings() {
  auto& s = slots();
  if (s.localAccountSensitiveSettings == nullptr) {
    s.localAccountSensitiveSettings =
        LocalAccountSensitiveSettings::newLocalAccountSensitiveSettings();
  }
  return *s.localAccountSensitiveSettings;
}

LocalAppSettings& GlobalSingleton::localAppSettings() {
  auto& s = slots();
  if (s.localAppSettings == nullptr) {
    s.localAppSettings = LocalAppSettings::newLocalAppSettings("global");
  }
  return *s.localAppSettings;
}

UserProfile& GlobalSingleton::userProfile() {
  auto& s = slots();
  // The settings accessor is called first for its side effect: the profile takes the shared
  // pointer from the slot, which would be null if nobody had asked for the settings before.
  if (s.userProfile == nullptr) {
    (void)localAccountSettings();
    s.userProfile = UserProfile::newUserProfile(s.localAccountSettings);
  }
  return *s.userProfile;
}

Utils& GlobalSingleton::utils() {
  auto& s = slots();
  if (s.utils == nullptr) s.utils = Utils::newUtils();
  return *s.utils;
}

GlobalEvents& GlobalSingleton::globalEvents() {
  auto& s = slots();
  if (s.globalEvents == nullptr) s.globalEvents = qml::makeBridged<GlobalEvents>();
  return *s.globalEvents;
}

LoaderDeactivator& GlobalSingleton::loaderDeactivator() {
  auto& s = slots();
  if (s.loaderDeactivator == nullptr) s.loaderDeactivator = qml::makeBridged<LoaderDeactivator>();
  return *s.loaderDeactivator;
}

// Works in two passes: each object is disposed while the others still exist, and only then are the
// pointers dropped. The engine goes first, ahead of the objects QML may be using. Null slots are
// skipped, so a second call does nothing. References handed out earlier to the released objects
// must not be used afterwards.
void GlobalSingleton::dispose() {
  auto& s = slots();
  if (s.engine != nullptr) s.engine->dispose();
  if (s.localAccountSettings != nullptr) s.localAccountSettings->dispose();
  if (s.localAccountSensitiveSettings != nullptr) s.localAccountSensitiveSettings->dispose();
  if (s.localAppSettings != nullptr) s.localAppSettings->dispose();
  if (s.userProfile != nullptr) s.userProfile->dispose();
  if (s.loaderDeactivator != nullptr) s.loaderDeactivator->dispose();
  // A later caller gets new objects; the root-context helper does not make a
  // new engine.
  s.engine.reset();
  s.localAccountSettings.reset();
  s.localAccountSensitiveSettings.reset();
  s.localAppSettings.reset();
  s.userProfile.reset();
  s.loaderDeactivator.reset();
}

}  // namespace velkor::global
