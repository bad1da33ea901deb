/*
 * Finds the available translations, installs the stored choice and handles a change of language.
 * init must run first: it sets the folder and the list of codes that later calls check against.
 * The stored language is not cached here but read through the settings callback each time.
 */
#include "app_service/service/language/service.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app_service/common/pcre_regex.h"
#include "logging/logger.h"

namespace velkor::language {

namespace {

const logging::Logger kLog{"language-service"};

}  // namespace

std::vector<std::string> obtainLanguages(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  std::error_code error;
  // The error_code overloads report instead of throwing: for a missing folder the constructor sets
  // the error and the loop body never runs.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && it->path().extension() == ".qm")
      paths.push_back(it->path().string());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  // Group 1 is the locale code: "/opt/app/i18n/qml_pt_BR.qm" gives "pt_BR". A .qm file without
  // "qml_" in its path has no match and is skipped.
  static const common::PcreRegex pattern("^.*qml_(.*).qm");
  std::vector<std::string> codes;
  for (const auto& path : paths) {
    const std::vector<std::string> found = pattern.findAll(path, 1);
    if (!found.empty()) codes.push_back(found.front());
  }
  return codes;
}

LanguageService::LanguageService(core::EventEmitter& events, std::string executableDir,
                                 LanguageSettingsAccess settings, TranslationInstaller installer)
    : events_(events),
      executableDir_(std::move(executableDir)),
      settings_(std::move(settings)),
      installer_(std::move(installer)) {}

void LanguageService::init() {
  try {
    // Resolved as text, without touching the disk: "/opt/app/bin" becomes "/opt/app/i18n".
    i18nPath_ = (std::filesystem::path(executableDir_) / ".." / "i18n").lexically_normal().string();
    if (!i18nPath_.empty() && i18nPath_.back() == '/') i18nPath_.pop_back();
    languages_ = obtainLanguages(i18nPath_);
    const std::string language = currentLanguage();
    // A stored code with no translation file installs nothing and leaves the setting as it is.
    if (isAvailable(language)) install(language);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
  }
}

std::string LanguageService::currentLanguage() const {
  // Without a getter the language counts as "en".
  return settings_.getLanguage ? settings_.getLanguage() : std::string("en");
}

bool LanguageService::isAvailable(const std::string& language) const {
  return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

void LanguageService::install(const std::string& language) {
  if (installer_) installer_(i18nPath_ + "/qml_" + language + ".qm", shouldRetranslate_);
}

// Asking for the current language returns false without installing or announcing anything.
// Otherwise the choice is stored and installed before the event goes out, so a subscriber that
// calls currentLanguage reads the stored value.
bool LanguageService::setLanguage(const std::string& language) {
  if (language == currentLanguage()) return false;
  if (!isAvailable(language)) {
    kLog.warn("no translation for the language", {{"language", language}});
    return false;
  }
  if (settings_.setLanguage) settings_.setLanguage(language);
  install(language);
  auto args = std::make_shared<LanguageUpdatedArgs>();
  args->language = language;
  events_.emit(kEventLanguageUpdated, args);
  return true;
}

}  // namespace velkor::language
