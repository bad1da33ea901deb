/*
 * Serves square pictures from one in-memory cache shared by all threads. The key joins size, tint
 * and URL; on a miss pictureBytes() fetches the raw bytes, the tint is written into them as text,
 * and QImageReader decodes them at the wanted size.
 */
#include "native/picture_cache.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

namespace {

// The bytes behind a picture's URL and their format when the URL names it.
QByteArray pictureBytes(const QUrl& url, QByteArray* format) {
  const QString scheme = url.scheme();
  if (scheme == QLatin1String("data")) {
    const QByteArray encoded = url.toEncoded();
    const int comma = encoded.indexOf(',');
    if (comma < 0) return {};
    // Skips the 5 characters of the "data:" prefix. A header of image/svg+xml;base64 makes the
    // format svg and the payload base64.
    const QByteArray header = encoded.mid(5, comma - 5);
    const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    const QByteArray mediaType = header.split(';').first();
    if (mediaType.startsWith("image/")) *format = mediaType.mid(6).split('+').first();
    return header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
  }
  QString path;
  if (scheme == QLatin1String("qrc")) {
    path = QLatin1Char(':') + url.path();
  } else if (url.isLocalFile()) {
    path = url.toLocalFile();
  } else {
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

QImage cachedPicture(const QUrl& url, int pixels, const QColor& tint) {
  // Painting may run on a render thread, one per window.
  static QMutex mutex;
  static QHash<QString, QImage> kept;
  const QString key = QString::number(pixels) + QLatin1Char('|') +
                      (tint.isValid() ? tint.name(QColor::HexArgb) : QString()) + QLatin1Char('|') +
                      url.toString();
  // Held through the decode, so two threads wanting the same picture read it once.
  QMutexLocker lock(&mutex);
  auto found = kept.constFind(key);
  if (found != kept.constEnd()) return *found;
  QByteArray format;
  QByteArray bytes = pictureBytes(url, &format);
  if (tint.isValid()) bytes.replace("currentColor", tint.name(QColor::HexRgb).toLatin1());
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(format.isEmpty());
  reader.setScaledSize(QSize(pixels, pixels));
  QImage image = bytes.isEmpty() ? QImage() : reader.read();
  // Bounds the cache at 64 pictures by emptying it whole. Images given out earlier stay valid, as
  // QImage counts references to its data.
  if (kept.size() >= 64) kept.clear();
  // A null image is kept too, so an unreadable URL is not tried again until the cache is emptied.
  kept.insert(key, image);
  return image;
}
