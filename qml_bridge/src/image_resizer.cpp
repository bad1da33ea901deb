#include "image_resizer.h"

#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>

#include "message_output.h"
#include "trust_store.h"

namespace QB {
namespace {

// Fetches a remote image while the calling thread's events keep running.
QImage fetchImage(const QUrl& url, int timeLimitMs) {
  awaitTrustStore();
  QNetworkAccessManager manager;
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  QNetworkReply* reply = manager.get(QNetworkRequest(url));
  if (!reply->isFinished()) {
    limit.start(timeLimitMs);
    loop.exec();
  }
  QImage image;
  if (reply->isFinished()) {
    image = QImage::fromData(reply->readAll());
  } else {
    reply->abort();
    bridgeWarning(
        QStringLiteral("qb_image_resizer: download timed out after %1 ms").arg(timeLimitMs));
  }
  reply->deleteLater();
  return image;
}

QImage loadImage(const QString& source, int timeLimitMs) {
  static const QString jpegDataPrefix = QStringLiteral("data:image/jpeg;base64,");
  if (source.startsWith(jpegDataPrefix)) {
    return QImage::fromData(QByteArray::fromBase64(source.mid(jpegDataPrefix.size()).toLatin1()));
  }
  const QUrl url = QUrl::fromUserInput(source);
  if (url.isLocalFile()) return QImage(url.toLocalFile());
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
  const QSize box(std::min(image.width(), maxSide), std::min(image.height(), maxSide));
  image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
