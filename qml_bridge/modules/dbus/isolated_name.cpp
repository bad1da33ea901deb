/*
 * Applies the velkor::text rules to a QString by converting it to UTF-8 and back.
 */
#include "isolated_name.h"

#include <QByteArray>
#include <string_view>

#include "qml_bridge/text/isolated_name.h"
#include "qml_bridge/text/text_start.h"

namespace Velkor {

QString isolatedName(const QString& text) {
  // Kept in a named local because the string_view below points into its bytes.
  const QByteArray utf8 = text.toUtf8();
  const std::string name =
      velkor::text::isolatedName(std::string_view(utf8.constData(), utf8.size()));
  return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

// letters counts characters as a reader sees them, not UTF-8 bytes or QChars, so it is passed on
// unconverted.
QString textStart(const QString& text, std::size_t letters) {
  const QByteArray utf8 = text.toUtf8();
  const std::string start =
      velkor::text::textStart(std::string_view(utf8.constData(), utf8.size()), letters);
  return QString::fromUtf8(start.data(), static_cast<int>(start.size()));
}

}  // namespace Velkor
