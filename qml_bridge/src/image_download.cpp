/*
 * Fetches, checks and decodes pictures from untrusted sources, and names the files made from them.
 * Network access goes either through a manager kept per thread or through fetchImageBytes, which
 * blocks its caller while a worker thread runs the request. The bytes then go through
 * rasterReader, which tests length, format and dimensions before any pixels are decoded. URLs and
 * data URLs have their own checks, and callers using the per-thread managers have to apply
 * isAllowedImageUrl and capImageReply themselves.
 */
#include "image_download.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QHostAddress>
#include <QImageReader>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <memory>

#include "trust_store.h"

namespace QB {
namespace {

// One manager per thread. On the application's thread the application owns
// it (it goes with the application); on other threads it goes with the
// thread.
class ThreadManager {
 public:
  ThreadManager() = default;
  ThreadManager(const ThreadManager&) = delete;
  ThreadManager& operator=(const ThreadManager&) = delete;
  ~ThreadManager() {
    // A manager with a parent belongs to the application. If the application has already deleted
    // it, the QPointer reads null and nothing is deleted twice.
    if (!manager_.isNull() && manager_->parent() == nullptr) delete manager_.data();
  }

  QNetworkAccessManager* get() {
    if (manager_.isNull()) {
      awaitTrustStore();
      auto* manager = new QNetworkAccessManager();
      QCoreApplication* application = QCoreApplication::instance();
      if (application != nullptr && application->thread() == QThread::currentThread()) {
        manager->setParent(application);
      }
      manager_ = manager;
    }
    // Replies delete themselves after finishing, so a caller must read the body in its finished
    // handler and not keep the pointer. Setting it on each call undoes a change made by an earlier
    // user.
    manager_->setAutoDeleteReplies(true);
    return manager_.data();
  }

 private:
  QPointer<QNetworkAccessManager> manager_;
};

thread_local ThreadManager clipboardManager;
thread_local ThreadManager downloadManager;

std::atomic<bool> loopbackHttpAllowed{false};

bool isSvg(const QString& mimeName) {
  return mimeName.startsWith(QLatin1String("image/svg"), Qt::CaseInsensitive);
}

// A reader of `bytes` whose format the content alone decides, when that
// format is a raster one: SVG and other documents are no pictures.
std::unique_ptr<QImageReader> rasterReader(QBuffer& buffer, const QByteArray& bytes) {
  static const QList<QByteArray> raster = {"png", "jpeg", "jpg",  "gif",
                                           "bmp", "webp", "tiff", "ico"};
  if (bytes.isEmpty() || bytes.size() > kMaxImageBytes) return nullptr;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  auto reader = std::make_unique<QImageReader>(&buffer);
  reader->setDecideFormatFromContent(true);
  if (!raster.contains(reader->format().toLower())) return nullptr;
  // The reader takes the size from the image header, so an oversized picture is refused before
  // memory for its pixels is needed. A format that cannot tell its size is refused too. The
  // product is formed in 64 bits so that it cannot overflow an int.
  const QSize size = reader->size();
  if (!size.isValid() || size.isEmpty() || size.width() > kMaxImageSide ||
      size.height() > kMaxImageSide ||
      static_cast<qint64>(size.width()) * size.height() > kMaxImagePixels) {
    return nullptr;
  }
  return reader;
}

}  // namespace

bool isAllowedImageUrl(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  return loopbackHttpAllowed.load() && url.scheme() == QLatin1String("http") &&
         QHostAddress(url.host()).isLoopback();
}

bool isImageDataUrl(const QString& text) {
  static const QString prefix = QStringLiteral("data:image/");
  // In "data:image/png;base64,AAAA" the semicolon is at 14, so mid(5, 9) gives "image/png" for the
  // SVG test.
  return text.startsWith(prefix, Qt::CaseInsensitive) &&
         !isSvg(text.mid(5, text.indexOf(QLatin1Char(';')) - 5));
}

std::optional<QSize> rasterImageSize(const QByteArray& bytes) {
  // The reader holds a pointer to this buffer, so the buffer is declared first and destroyed last.
  QBuffer buffer;
  const auto reader = rasterReader(buffer, bytes);
  if (!reader) return std::nullopt;
  return reader->size();
}

QImage decodeRasterImage(const QByteArray& bytes) {
  QBuffer buffer;
  const auto reader = rasterReader(buffer, bytes);
  return reader ? reader->read() : QImage();
}

void capImageReply(QNetworkReply* reply) {
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [reply](qint64 received, qint64 total) {
                     // The total is -1 while the length is unknown, so the received count is
                     // tested as well; a declared length over the limit ends the transfer early.
                     // The abort makes the reply finish with an error.
                     if (received > kMaxImageBytes || total > kMaxImageBytes) reply->abort();
                   });
}

std::optional<QByteArray> fetchImageBytes(const QUrl& url, int timeLimitMs, bool* timedOut) {
  if (timedOut != nullptr) *timedOut = false;
  if (!isAllowedImageUrl(url)) return std::nullopt;
  std::optional<QByteArray> body;
  bool expired = false;
  // Its own thread and event loop: waiting here must not run the caller's
  // events (which could delete what the caller is using).
  std::unique_ptr<QThread> worker(QThread::create([&] {
    awaitTrustStore();
    QNetworkAccessManager manager;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Declared after the manager, the reply is destroyed before it, so the manager does not delete
    // it a second time.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
    capImageReply(reply.get());
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not signal again, and the loop would then run until
    // the time limit.
    if (!reply->isFinished()) {
      limit.start(timeLimitMs);
      loop.exec();
    }
    // The loop ends on either signal, so a reply still unfinished here means that the limit
    // struck. A network error leaves the body empty without setting expired.
    if (!reply->isFinished()) {
      expired = true;
      reply->abort();
    } else if (reply->error() == QNetworkReply::NoError) {
      body = reply->readAll();
    }
  }));
  worker->start();
  // The worker writes body and expired through references to this frame; wait() keeps the frame
  // alive and makes the results readable without a lock.
  worker->wait();
  if (timedOut != nullptr) *timedOut = expired;
  return body;
}

void allowLoopbackHttpForTests(bool allowed) { loopbackHttpAllowed.store(allowed); }

std::optional<QByteArray> dataUrlImageBytes(const QString& text) {
  // "data:image/png;base64,AAAA" splits into two parts, the second being "AAAA". Keeping empty
  // parts means an empty payload gives an empty array, while a missing marker gives nullopt.
  const QStringList parts = text.split(QStringLiteral("base64,"), Qt::KeepEmptyParts);
  if (parts.size() < 2) return std::nullopt;
  return QByteArray::fromBase64(parts.at(1).toLatin1());
}

QString imageSuffixFor(const QByteArray& body) {
  static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
  const QMimeType type = QMimeDatabase().mimeTypeForData(body);
  const QString suffix = type.preferredSuffix();
  // The suffix comes from the content, as "png" for PNG bytes. An unknown type has an empty
  // suffix, which fails the pattern and falls back to "jpg".
  if (type.name().startsWith(QLatin1String("image/")) && !isSvg(type.name()) &&
      plainSuffix.match(suffix).hasMatch()) {
    return suffix;
  }
  return QStringLiteral("jpg");
}

QString imageTimeStamp() {
  // The pattern has no colons or slashes and a 24-hour clock; two calls within one second give the
  // same text.
  return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy_hh-mm-ss"));
}

QNetworkAccessManager* clipboardDownloadManager() { return clipboardManager.get(); }

QNetworkAccessManager* imageDownloadManager() { return downloadManager.get(); }

}  // namespace QB
