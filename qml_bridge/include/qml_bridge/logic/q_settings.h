#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "qml_bridge/logic/q_object.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::qml {

// Settings file formats as the flat interface numbers them.
enum class QSettingsFormat : std::int32_t { Native = 0, Ini = 1 };

// One settings file (Qt's settings facility). Values go through variants and
// come back as Qt's INI serialisation gives them: a number or bool written
// reads back as its text, and the reader converts. Keys are relative to the
// current group (beginGroup/endGroup, "/" between levels). Owned by the
// local settings objects.
//
// dispose() (and destruction) writes pending changes to the file before the
// object goes, so nothing written right before teardown is lost.
class QSettings : public QObject {
 public:
  QSettings(std::string_view fileName, QSettingsFormat format);
  ~QSettings() override;

  // The stored value, or a copy of `defaultValue` when the key is absent.
  [[nodiscard]] QVariant value(std::string_view key, const QVariant& defaultValue) const;
  void setValue(std::string_view key, const QVariant& value);
  // Removes the key and every key below it.
  void remove(std::string_view key);
  void beginGroup(std::string_view name);
  void endGroup();

  // The settings object is made by the constructor.
  void setup() override {}
  // Writes and releases the file's object; a second call does nothing.
  // Stands for `delete`.
  void dispose() noexcept;
};

[[nodiscard]] std::shared_ptr<QSettings> newQSettings(std::string_view fileName,
                                                      QSettingsFormat format);

}  // namespace velkor::qml
