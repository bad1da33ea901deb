#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_settings.h"

namespace velkor::global {

// The settings of the installation as a whole, in the INI file "global" of
// the data folder's "qt" folder: interface language, theme, main window
// geometry and visibility, custom mouse-wheel scrolling, the fake loading
// screen; and whether the process runs in the test environment
// (TEST_ENVIRONMENT). QML sees it as "localAppSettings"; the language service
// and the app controller call it too. One per process, owned by the global
// singleton; GUI thread only. Every setter stores and notifies, also when the
// value is unchanged.
class LocalAppSettings : public qml::Bridged<LocalAppSettings> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kLanguageChanged = "languageChanged";
  static constexpr std::string_view kThemeChanged = "themeChanged";
  static constexpr std::string_view kGeometryChanged = "geometryChanged";
  static constexpr std::string_view kVisibilityChanged = "visibilityChanged";
  static constexpr std::string_view kIsCustomMouseScrollingEnabledChanged =
      "isCustomMouseScrollingEnabledChanged";
  static constexpr std::string_view kScrollVelocityChanged = "scrollVelocityChanged";
  static constexpr std::string_view kScrollDecelerationChanged = "scrollDecelerationChanged";
  static constexpr std::string_view kFakeLoadingScreenEnabledChanged =
      "fakeLoadingScreenEnabledChanged";

  // Opens `settingsFolder`/`fileName`.
  LocalAppSettings(const std::string& settingsFolder, const std::string& fileName);
  ~LocalAppSettings() override;

  // In the data folder's "qt" folder.
  [[nodiscard]] static std::shared_ptr<LocalAppSettings> newLocalAppSettings(
      const std::string& fileName);

  [[nodiscard]] static const qml::BridgedType<LocalAppSettings>& bridgedType();

  [[nodiscard]] std::string getLanguage() const;
  void setLanguage(const std::string& value);
  [[nodiscard]] std::int64_t getTheme() const;
  void setTheme(std::int64_t value);
  [[nodiscard]] qml::QVariant getGeometry() const;
  void setGeometry(const qml::QVariant& value);
  [[nodiscard]] std::int64_t getVisibility() const;
  void setVisibility(std::int64_t value);
  [[nodiscard]] bool getCustomMouseScrollingEnabled() const;
  void setCustomMouseScrollingEnabled(bool value);
  [[nodiscard]] std::int64_t getScrollVelocity() const;
  void setScrollVelocity(std::int64_t value);
  [[nodiscard]] std::int64_t getScrollDeceleration() const;
  void setScrollDeceleration(std::int64_t value);
  // TEST_ENVIRONMENT exists (any value, the empty one too); read every call.
  [[nodiscard]] bool getTestEnvironment() const;
  [[nodiscard]] bool getFakeLoadingScreenEnabled() const;
  void setFakeLoadingScreenEnabled(bool enabled);

  // Writes the file and releases it, then the bridged object; a second call
  // does nothing.
  void dispose() noexcept;

 private:
  [[nodiscard]] qml::QVariant read(std::string_view key, const qml::QVariant& defaultValue) const;
  void write(std::string_view key, const qml::QVariant& value, std::string_view changed);

  std::shared_ptr<qml::QSettings> settings_;
};

}  // namespace velkor::global
