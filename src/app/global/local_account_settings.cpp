/*
 * Keeps one profile's keychain choice in an INI file and offers it to QML as a property with a
 * read slot, a write slot and a change signal. Both ways of naming the profile end in setFileName,
 * which replaces the open file; the getter and setter then work on whichever file is open.
 */
#include "app/global/local_account_settings.h"

#include <cstdlib>
#include <filesystem>

#include "app/global/safe_file_name.h"
#include "app/global/settings_file_guard.h"
#include "constants/process_values.h"
#include "qml_bridge/logic/forget_read_values.h"

namespace velkor::global {
namespace {

constexpr std::string_view kStoreToKeychain = "storeToKeychain";

}  // namespace

LocalAccountSettings::LocalAccountSettings(std::string settingsFileDir)
    : settingsFileDir_(std::move(settingsFileDir)) {}

LocalAccountSettings::~LocalAccountSettings() { dispose(); }

std::shared_ptr<LocalAccountSettings> LocalAccountSettings::newLocalAccountSettings() {
  const auto folder = std::filesystem::path(constants::dataPaths().appDataDir) / "qt";
  return qml::makeBridged<LocalAccountSettings>(folder.string());
}

const qml::BridgedType<LocalAccountSettings>& LocalAccountSettings::bridgedType() {
  using B = qml::BridgedType<LocalAccountSettings>;
  static const B type{
      "LocalAccountSettings",
      qml::QObject::staticMetaObject(),
      {B::signal(kStoreToKeychainValueChanged)},
      {B::slot("getStoreToKeychainValue", &LocalAccountSettings::getStoreToKeychainValue),
       B::slot("setStoreToKeychainValue", &LocalAccountSettings::setStoreToKeychainValue,
               {"value"})},
      {B::property("storeToKeychainValue", qml::QMetaType::QString, "getStoreToKeychainValue",
                   "setStoreToKeychainValue", kStoreToKeychainValueChanged)}};
  return type;
}

void LocalAccountSettings::closeFile() noexcept {
  if (settings_ != nullptr) {
    settings_->dispose();
    settings_.reset();
  }
  filePath_.clear();
}

void LocalAccountSettings::setFileName(const std::string& profileName) {
  // An empty name names no profile: the open file, if any, stays open.
  const std::string component = encodeFileNameComponent(profileName);
  if (component.empty()) return;
  // Closed before the new one is opened, so that naming the same profile again does not leave two
  // settings objects on one path.
  closeFile();
  filePath_ = (std::filesystem::path(settingsFileDir_) / component).string();
  dropStreamedSettingsValues(filePath_);
  settings_ = qml::newQSettings(filePath_, qml::QSettingsFormat::Ini);
  // The switch is not announced, but QML's next read must see the new file.
  qml::forgetReadValues(*this);
}

void LocalAccountSettings::setEncodedFileName(const std::string& encodedProfileName) {
  setFileName(decodeFileNameComponent(encodedProfileName));
}

std::string LocalAccountSettings::getStoreToKeychainValue() const {
  // The variable counts by existing, even when empty, and is looked up on each read. It hides the
  // stored text only; writes still reach the file.
  if (settings_ == nullptr || std::getenv("TEST_ENVIRONMENT") != nullptr) {
    return std::string(kNotNow);
  }
  // A missing entry gives empty text, which sets a profile that never chose apart from one that
  // stored "notNow".
  return settings_->value(kStoreToKeychain, qml::QVariant()).stringVal();
}

void LocalAccountSettings::setStoreToKeychainValue(const std::string& value) {
  if (settings_ == nullptr) return;
  // Stored before the signal, so that a handler reading back gets the new text.
  settings_->setValue(kStoreToKeychain, qml::QVariant(value));
  emitSignal(kStoreToKeychainValueChanged);
}

void LocalAccountSettings::dispose() noexcept {
  closeFile();
  qml::QObject::dispose();
}

}  // namespace velkor::global
