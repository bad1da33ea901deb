/*
 * Turns an image source string into a JPEG file on disk. resizeImage hands the source to
 * loadImage, which picks a route by its form: data URL, local file or remote address. Each route
 * ends in decodeRasterImage, so the same size caps hold whatever the origin. A failure on the way
 * comes back as a null QImage, which resizeImage turns into a null path.
 */
#include "image_resizer.h"

#include <QFile>
#include <QImage>
#include <QUrl>
#include <QUuid>
#include <algorithm>

#include "image_download.h"
#include "message_output.h"

namespace QB {
namespace {

// Fetched on a thread of its own (the caller's events do not run while it
// waits); only https, only so many bytes.
QImage fetchImage(const QUrl& url, int timeLimitMs) {
  if (!isAllowedImageUrl(url)) {
    bridgeWarning(QStringLiteral("qb_image_resizer: only https addresses are fetched"));
    return {};
  }
  bool timedOut = false;
  const auto body = fetchImageBytes(url, timeLimitMs, &timedOut);
  if (timedOut) {
    bridgeWarning(
        QStringLiteral("qb_image_resizer: download timed out after %1 ms").arg(timeLimitMs));
  }
  return body ? decodeRasterImage(*body) : QImage();
}

QImage readLocalImage(const QString& path) {
  QFile file(path);
  // The read is bounded as well, since a file can grow after its size was checked.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxImageBytes) return {};
  return decodeRasterImage(file.read(kMaxImageBytes));
}

QImage loadImage(const QString& source, int timeLimitMs) {
  // With exactly this prefix all the remaining text is decoded; other image data URLs go through
  // dataUrlImageBytes, which stops at a second marker.
  static const QString jpegDataPrefix = QStringLiteral("data:image/jpeg;base64,");
  if (source.startsWith(jpegDataPrefix)) {
    return decodeRasterImage(QByteArray::fromBase64(source.mid(jpegDataPrefix.size()).toLatin1()));
  }
  if (isImageDataUrl(source)) {
    const auto bytes = dataUrlImageBytes(source);
    return bytes ? decodeRasterImage(*bytes) : QImage();
  }
  // An absolute path becomes a file URL here, while a bare host name gets the http scheme and so
  // meets the check in fetchImage.
  const QUrl url = QUrl::fromUserInput(source);
  if (url.isLocalFile()) return readLocalImage(url.toLocalFile());
  return fetchImage(url, timeLimitMs);
}

}  // namespace

QString resizeImage(const QString& source, int maxSide, const QString& folder,
                    int fetchTimeLimitMs) {
  QImage image = loadImage(source, fetchTimeLimitMs);
  if (image.isNull()) {
    bridgeWarning(QStringLiteral("qb_image_resizer: failed to (down)load image"));
    return {};
  }
  // Capping each side by the image's own size prevents enlarging. With maxSide 1000, a 2000x500
  // image gets the box 1000x500 and ends as 1000x250, while 800x300 stays as it is.
  const QSize box(std::min(image.width(), maxSide), std::min(image.height(), maxSide));
  image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // The folder is prepended unchanged, so it must already end with a separator.
  const QString path =
      folder + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg");
  if (!image.save(path, "JPG")) {
    // The caller sends the file: a path to nothing must not read as success.
    bridgeWarning(QStringLiteral("qb_image_resizer: failed to save image to ") + path);
    return {};
  }
  return path;
}

}  // namespace QB
