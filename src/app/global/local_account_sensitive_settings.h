#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_settings.h"

namespace velkor::global {

// The kind of value of one interface setting.
enum class SettingKind { Variant, Bool, Int, Text };

// One interface setting of a profile: its QML property, slots, change signal,
// key in the file and default.
struct SensitiveSetting {
  std::string_view property;
  SettingKind kind;
  std::string_view readSlot;
  std::string_view writeSlot;
  std::string_view key;
  // The default: a bool, integer or text; for a variant setting, whether it
  // is a variant holding the empty text (else an invalid variant).
  bool defaultBool = false;
  std::int64_t defaultInt = 0;
  bool defaultIsEmptyText = false;
  // The read slot answers false without looking at the file.
  bool alwaysReadsFalse = false;
};

// The user-interface preferences of the logged-in profile (split views,
// optional sections, chat, GIF and link-preview options, hidden banners, font
// size, the in-app browser, the last shown section and the last open chat of
// each section), in an INI file of the data folder's "qt" folder named after
// the profile's chat key. QML sees it as "localAccountSensitiveSettings" (42
// properties); the main and chat-section modules call it too. Until a file is
// set every read gives the default and every write is dropped. One per
// process, owned by the global singleton; GUI thread only. Every write stores
// and notifies, also when the value is unchanged.
class LocalAccountSensitiveSettings : public qml::Bridged<LocalAccountSensitiveSettings> {
 public:
  static constexpr std::string_view kLastSectionChatGroup = "LastSectionChat";

  explicit LocalAccountSensitiveSettings(std::string settingsFileDir);
  ~LocalAccountSensitiveSettings() override;

  // Over the data folder's "qt" folder.
  [[nodiscard]] static std::shared_ptr<LocalAccountSensitiveSettings>
  newLocalAccountSensitiveSettings();

  [[nodiscard]] static const qml::BridgedType<LocalAccountSensitiveSettings>& bridgedType();
  // The 42 settings in meta-object order.
  [[nodiscard]] static std::span<const SensitiveSetting> settingsTable();
  [[nodiscard]] static const SensitiveSetting* findSetting(std::string_view property);

  // Switches to the file named after `name` (encoded as one safe file-name
  // component; an empty name leaves no file open). Emits nothing.
  void setFileName(const std::string& name);
  [[nodiscard]] bool hasFile() const { return settings_ != nullptr; }
  [[nodiscard]] const std::string& filePath() const { return filePath_; }

  // A setting by property name, as its read and write slots do it (reads give
  // the kind's variant: bool, 64-bit integer, text or the stored variant).
  // An unknown property throws std::invalid_argument.
  [[nodiscard]] qml::QVariant read(std::string_view property) const;
  void write(std::string_view property, const qml::QVariant& value);

  // The ones the modules call directly.
  [[nodiscard]] bool getNodeManagementEnabled() const;
  void setNodeManagementEnabled(bool value);
  [[nodiscard]] bool getIsBrowserEnabled() const;
  void setIsBrowserEnabled(bool value);
  [[nodiscard]] std::string getActiveSection() const;
  void setActiveSection(const std::string& value);

  // The last open chat of each section, in the group "LastSectionChat".
  [[nodiscard]] std::string getSectionLastOpenChat(const std::string& sectionId) const;
  void setSectionLastOpenChat(const std::string& sectionId, const std::string& chatId);
  void removeSectionChatRecord(const std::string& sectionId);
  void removeSettingsGroupKey(const std::string& group, const std::string& key);

  // Typed reads: the stored value, else the default, converted.
  [[nodiscard]] qml::QVariant getSettingsPropQVariant(std::string_view key,
                                                      const qml::QVariant& defaultValue) const;
  [[nodiscard]] bool getSettingsPropBool(std::string_view key,
                                         const qml::QVariant& defaultValue) const;
  [[nodiscard]] std::int64_t getSettingsPropInt(std::string_view key,
                                                const qml::QVariant& defaultValue) const;
  [[nodiscard]] std::string getSettingsPropString(std::string_view key,
                                                  const qml::QVariant& defaultValue) const;

  // Writes and releases the file, then the bridged object; a second call
  // does nothing.
  void dispose() noexcept;

 private:
  [[nodiscard]] qml::QVariant readSetting(const SensitiveSetting& setting) const;
  void writeSetting(const SensitiveSetting& setting, const qml::QVariant& value);
  void closeFile() noexcept;

  std::string settingsFileDir_;
  std::shared_ptr<qml::QSettings> settings_;
  std::string filePath_;
};

}  // namespace velkor::global
