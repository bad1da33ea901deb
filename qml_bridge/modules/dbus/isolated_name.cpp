#include "isolated_name.h"

#include <QByteArray>
#include <string_view>

#include "qml_bridge/text/isolated_name.h"

namespace Velkor {

QString isolatedName(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  const std::string name =
      velkor::text::isolatedName(std::string_view(utf8.constData(), utf8.size()));
  return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

}  // namespace Velkor
