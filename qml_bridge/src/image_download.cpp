#include "image_download.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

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
    manager_->setAutoDeleteReplies(true);
    return manager_.data();
  }

 private:
  QPointer<QNetworkAccessManager> manager_;
};

thread_local ThreadManager clipboardManager;
thread_local ThreadManager downloadManager;

}  // namespace

std::optional<QByteArray> dataUrlImageBytes(const QString& text) {
  const QStringList parts = text.split(QStringLiteral("base64,"), Qt::KeepEmptyParts);
  if (parts.size() < 2) return std::nullopt;
  return QByteArray::fromBase64(parts.at(1).toLatin1());
}

QString imageSuffixFor(const QByteArray& body) {
  static const QRegularExpression plainSuffix(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
  const QMimeType type = QMimeDatabase().mimeTypeForData(body);
  const QString suffix = type.preferredSuffix();
  if (type.name().startsWith(QLatin1String("image/")) && plainSuffix.match(suffix).hasMatch()) {
    return suffix;
  }
  return QStringLiteral("jpg");
}

QString imageTimeStamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy_hh-mm-ss"));
}

QNetworkAccessManager* clipboardDownloadManager() { return clipboardManager.get(); }

QNetworkAccessManager* imageDownloadManager() { return downloadManager.get(); }

}  // namespace QB
