#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_settings.h"

namespace velkor::global {

// The local settings of one profile, in an INI file of the data folder's "qt"
// folder named after the profile: for now whether the profile's login secret
// is kept in the keychain ("storeToKeychain": "store", "never", "notNow" or
// empty). Until a profile's file is opened reads give "notNow" and writes are
// dropped. QML sees it as "localAccountSettings"; the accounts service, the
// startup module and the app controller call it. One per process, owned by
// the global singleton; GUI thread only.
class LocalAccountSettings : public qml::Bridged<LocalAccountSettings> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kStoreToKeychainValueChanged = "storeToKeychainValueChanged";

  static constexpr std::string_view kStore = "store";
  static constexpr std::string_view kNever = "never";
  static constexpr std::string_view kNotNow = "notNow";

  explicit LocalAccountSettings(std::string settingsFileDir);
  ~LocalAccountSettings() override;

  // Over the data folder's "qt" folder.
  [[nodiscard]] static std::shared_ptr<LocalAccountSettings> newLocalAccountSettings();

  [[nodiscard]] static const qml::BridgedType<LocalAccountSettings>& bridgedType();

  // Switches to the file of the profile with this name; the name, which
  // comes from outside, is encoded into one safe file-name component. An
  // empty name changes nothing (an open file stays open). Emits nothing.
  void setFileName(const std::string& profileName);
  // The same for a name already encoded as one safe file-name component (the
  // accounts service hands it so); it is decoded and encoded again, so both
  // doors lead to the same file.
  void setEncodedFileName(const std::string& encodedProfileName);

  // "notNow" while no file is open or TEST_ENVIRONMENT exists; else the
  // stored text (empty when none).
  [[nodiscard]] std::string getStoreToKeychainValue() const;
  // Stores and notifies; dropped while no file is open.
  void setStoreToKeychainValue(const std::string& value);

  [[nodiscard]] bool hasFile() const { return settings_ != nullptr; }
  // The open file's path; empty when none is.
  [[nodiscard]] const std::string& filePath() const { return filePath_; }

  // Writes and releases the file, then the bridged object; a second call
  // does nothing.
  void dispose() noexcept;

 private:
  void closeFile() noexcept;

  std::string settingsFileDir_;
  std::shared_ptr<qml::QSettings> settings_;
  std::string filePath_;
};

}  // namespace velkor::global
