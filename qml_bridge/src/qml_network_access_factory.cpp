#include "qml_network_access_factory.h"

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>
#include <atomic>

#include "bridge_log.h"
#include "image_download.h"
#include "message_output.h"
#include "network_origins.h"
#include "trust_store.h"

namespace QB {

namespace {

// The answer to a request the screens may not make: an error, delivered as
// a reply's finish would be, without any connection.
class RefusedReply : public QNetworkReply {
 public:
  RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
               QObject* parent)
      : QNetworkReply(parent) {
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    setError(QNetworkReply::ContentAccessDenied,
             QStringLiteral("the screens may not reach this host"));
    QNetworkReply::open(QIODevice::ReadOnly);
    setFinished(true);
    QTimer::singleShot(0, this, [this] {
      emit errorOccurred(QNetworkReply::ContentAccessDenied);
      emit finished();
    });
  }

  void abort() override {}
  [[nodiscard]] qint64 bytesAvailable() const override { return 0; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
};

// One line per host for the life of the process: a page of a peer's
// images would otherwise fill the log.
void noteRefused(const QUrl& url) {
  static QMutex mutex;
  static auto* noted = new QSet<QString>();
  const QString scheme = url.scheme().toLower().left(32);
  const QString host = url.host().toLower().left(256);
  {
    QMutexLocker lock(&mutex);
    if (noted->contains(host)) return;
    noted->insert(host);
  }
  bridgeLog().warn("refused a network request of the screens: not a host they may reach",
                   {{"host", host.toStdString()}, {"scheme", scheme.toStdString()}});
}

// An image the address carries in itself ("data:image/…").
bool isDataImage(const QUrl& url) {
  return url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0 &&
         url.path(QUrl::FullyEncoded).startsWith(QLatin1String("image/"), Qt::CaseInsensitive);
}

// How much longer than wide (or wider than long) a drawn picture may be:
// an image drawn to fit or fill a box is decoded to cover the box, so a
// picture of one row of pixels would be decoded the box's height over.
constexpr qint64 kMaxImageAspect = 32;

// Whether the screens may decode the data image at `url`: an SVG, as the
// app writes its tinted icons and codes (peers' images are PNG or JPEG), or
// a raster picture told by its bytes, not its name (a "PNG" whose bytes are
// an SVG document is none), within the caps on pictures from outside.
bool drawableDataImage(const QUrl& url) {
  const QByteArray encoded = url.toEncoded();
  const int comma = encoded.indexOf(',');
  if (comma < 0) return false;
  const QByteArray header = encoded.mid(5, comma - 5).toLower();
  if (header.startsWith("image/svg")) return true;
  const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
  const auto size =
      rasterImageSize(header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload);
  if (!size) return false;
  const qint64 longer = qMax(size->width(), size->height());
  const qint64 shorter = qMin(size->width(), size->height());
  return longer <= shorter * kMaxImageAspect;
}

// Once per process: a page of a peer's pictures would otherwise fill the log.
void noteRefusedPicture() {
  static std::atomic<bool> noted{false};
  if (!noted.exchange(true))
    bridgeLog().warn("refused a data image of the screens: not a picture within the caps", {});
}

// The engine's manager: http(s) only to an allowed origin, redirects only
// as new requests that pass the same check; besides only the app's own
// resources and data images. Every other scheme (ftp:, file:, ...) is refused.
class GuardedNetworkAccessManager : public QNetworkAccessManager {
 public:
  using QNetworkAccessManager::QNetworkAccessManager;

 protected:
  QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                               QIODevice* outgoingData) override {
    const QUrl& url = request.url();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
      if (!originAllowed(url)) {
        noteRefused(url);
        return new RefusedReply(operation, request, this);
      }
      // Only a TLS connection needs the trust store: data images and the
      // app's resources load before it is built.
      if (scheme == QLatin1String("https")) awaitTrustStore();
      QNetworkRequest checked(request);
      checked.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::ManualRedirectPolicy);
      return QNetworkAccessManager::createRequest(operation, checked, outgoingData);
    }
    if (scheme == QLatin1String("qrc"))
      return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    if (isDataImage(url)) {
      if (drawableDataImage(url))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
      noteRefusedPicture();
      return new RefusedReply(operation, request, this);
    }
    noteRefused(url);
    return new RefusedReply(operation, request, this);
  }
};

}  // namespace

QString QMLNetworkAccessFactory::tmpPath;

QNetworkAccessManager* QMLNetworkAccessFactory::create(QObject* parent) {
  auto* manager = new GuardedNetworkAccessManager(parent);
  auto* cache = new QNetworkDiskCache(manager);
  bridgeDebug(QStringLiteral("Network Cache Dir: ") + tmpPath);
  cache->setCacheDirectory(tmpPath);
  manager->setCache(cache);
  return manager;
}

}  // namespace QB
