/*
 * Reads and writes Qt settings through a handle kept in the QObject base. The destructor calls
 * this class's dispose() so that the handle goes to qb_qsettings_delete and not to the base's own
 * delete call.
 */
#include "qml_bridge/logic/q_settings.h"

#include "flat_text.h"

namespace velkor::qml {

QSettings::QSettings(std::string_view fileName, QSettingsFormat format) {
  adoptQtObject(
      qb_qsettings_create(detail::cText(fileName).c_str(), static_cast<std::int32_t>(format)));
}

QSettings::~QSettings() { dispose(); }

QVariant QSettings::value(std::string_view key, const QVariant& defaultValue) const {
  // The result handle is wrapped without a copy; a null result becomes a fresh QVariant.
  QbVariant* result = qb_qsettings_value(vptr(), detail::cText(key).c_str(), defaultValue.vptr());
  if (result == nullptr) return QVariant();
  return QVariant(result, false);
}

void QSettings::setValue(std::string_view key, const QVariant& value) {
  qb_qsettings_set_value(vptr(), detail::cText(key).c_str(), value.vptr());
}

void QSettings::remove(std::string_view key) {
  qb_qsettings_remove(vptr(), detail::cText(key).c_str());
}

// Qt prefixes later keys with the group: after beginGroup("window"), the key width means
// window/width until endGroup().
void QSettings::beginGroup(std::string_view name) {
  qb_qsettings_begin_group(vptr(), detail::cText(name).c_str());
}

void QSettings::endGroup() { qb_qsettings_end_group(vptr()); }

void QSettings::dispose() noexcept {
  if (vptr() == nullptr) return;
  qb_qsettings_delete(vptr());
  // With the handle cleared, ~QObject(), which runs next, does not delete it again.
  adoptQtObject(nullptr);
}

std::shared_ptr<QSettings> newQSettings(std::string_view fileName, QSettingsFormat format) {
  return std::make_shared<QSettings>(fileName, format);
}

}  // namespace velkor::qml
