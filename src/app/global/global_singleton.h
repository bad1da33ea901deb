#pragma once

#include <memory>
#include <string_view>

namespace velkor::qml {
class QQmlApplicationEngine;
class QVariant;
}  // namespace velkor::qml

namespace velkor::global {

class GlobalEvents;
class LoaderDeactivator;
class LocalAccountSensitiveSettings;
class LocalAccountSettings;
class LocalAppSettings;
class UserProfile;
class Utils;

// The access point of the objects that exist once per process and are
// reached from anywhere: the QML engine, the three local settings objects,
// the user profile, the utilities, the notification-request hub and the chat
// loader deactivator. Each is created on first use (the engine needs the GUI
// application to exist). The app controller's teardown calls `dispose`; an
// object asked for after that is created anew, but the root-context helper
// below never makes an engine. GUI thread only.
class GlobalSingleton {
 public:
  GlobalSingleton() = delete;

  [[nodiscard]] static qml::QQmlApplicationEngine& engine();
  [[nodiscard]] static LocalAccountSettings& localAccountSettings();
  [[nodiscard]] static LocalAccountSensitiveSettings& localAccountSensitiveSettings();
  [[nodiscard]] static LocalAppSettings& localAppSettings();
  // Creates the account settings first when they do not exist yet.
  [[nodiscard]] static UserProfile& userProfile();
  [[nodiscard]] static Utils& utils();
  [[nodiscard]] static GlobalEvents& globalEvents();
  [[nodiscard]] static LoaderDeactivator& loaderDeactivator();

  // Sets a root context property of the engine while there is one; after the
  // teardown has deleted the engine it does nothing (modules released late
  // clear their property through this).
  static void setRootContextProperty(std::string_view name, const qml::QVariant& value);
  [[nodiscard]] static bool hasEngine();

  // Deletes, in this order, the engine, the account settings, the account
  // interface settings, the app-wide settings, the user profile and the chat
  // loader deactivator (those that exist). The utilities and the
  // notification-request hub stay until the process ends.
  static void dispose();
};

}  // namespace velkor::global
