#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"

namespace velkor::language {

struct LanguageUpdatedArgs;

inline constexpr core::Event<LanguageUpdatedArgs> kEventLanguageUpdated{"languageUpdated"};

struct LanguageUpdatedArgs : core::Args {
  std::string language;
};

// Where the chosen language is kept: the app-wide local setting
// "global/language" ("en" when absent). The entry connects these to its
// LocalAppSettings object.
struct LanguageSettingsAccess {
  std::function<std::string()> getLanguage;
  std::function<void(const std::string&)> setLanguage;
};

// Installs a translation file (path, retranslate) into the application,
// replacing the one installed before. The entry connects it to the QML
// engine's translation installer.
using TranslationInstaller = std::function<void(const std::string& path, bool retranslate)>;

// The locale codes of the translation files "qml_<code>.qm" in a folder, in
// ascending path order; a missing folder gives none.
[[nodiscard]] std::vector<std::string> obtainLanguages(const std::string& folder);

// Decides the interface language: finds the shipped translations in "i18n"
// beside the executable's folder, installs the stored choice and switches
// language on request. Only a code among the shipped translations is ever
// turned into a file name. Created by the app controller; init runs once the
// QML entry file has loaded, before login. Plain object, GUI thread only.
class LanguageService {
 public:
  LanguageService(core::EventEmitter& events, std::string executableDir,
                  LanguageSettingsAccess settings, TranslationInstaller installer);

  void init();
  [[nodiscard]] std::vector<std::string> languages() const { return languages_; }
  [[nodiscard]] std::string currentLanguage() const;
  // Stores, installs and announces a language that differs from the stored
  // one. A code without a shipped translation is refused (false) and changes
  // nothing.
  bool setLanguage(const std::string& language);

  [[nodiscard]] const std::string& i18nPath() const { return i18nPath_; }

 private:
  [[nodiscard]] bool isAvailable(const std::string& language) const;
  void install(const std::string& language);

  core::EventEmitter& events_;
  std::string executableDir_;
  LanguageSettingsAccess settings_;
  TranslationInstaller installer_;
  std::string i18nPath_;
  bool shouldRetranslate_ = false;
  std::vector<std::string> languages_;
};

}  // namespace velkor::language
