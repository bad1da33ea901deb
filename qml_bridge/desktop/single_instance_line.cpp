/*
 * Turns one buffered line into text, leaving a partial line unread.
 */
#include "desktop/single_instance_line.h"

#include <QByteArray>

std::optional<QString> readSingleInstanceEvent(QIODevice& device) {
  if (!device.canReadLine()) return std::nullopt;
  QByteArray line = device.readLine();
  const int zero = line.indexOf('\0');
  // Cutting at the NUL also drops the line end: "ab\0c\n" gives "ab".
  if (zero >= 0) {
    line.truncate(zero);
  }
  return QString::fromUtf8(line);
}
