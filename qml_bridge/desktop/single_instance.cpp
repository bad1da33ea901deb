#include "desktop/single_instance.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include "desktop/private_socket_folder.h"
#include "desktop/single_instance_line.h"

namespace {

constexpr int kConnectTimeoutMs = 100;
constexpr int kWriteTimeoutMs = 1000;
constexpr int kReadTimeoutMs = 1000;

// Letters, digits, '_', '.' and '-' only. A loop rather than a regular
// expression: this runs before the first frame, and compiling one costs more
// than the whole check.
bool isPlainName(const QString& name) {
  if (name.isEmpty()) return false;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                       (u >= u'0' && u <= u'9') || u == u'_' || u == u'.' || u == u'-';
    if (!plain) return false;
  }
  return true;
}

QString socketName(const QString& uniqueName) {
  if (isPlainName(uniqueName) && uniqueName != QLatin1String(".") &&
      uniqueName != QLatin1String("..")) {
    return uniqueName;
  }
  return QString::fromLatin1(
      QCryptographicHash::hash(uniqueName.toUtf8(), QCryptographicHash::Md5).toHex());
}

}  // namespace

QString SingleInstance::socketPath(const QString& uniqueName) {
  const auto folder = Velkor::privateSocketFolder();
  return folder ? *folder + QLatin1Char('/') + socketName(uniqueName) : QString();
}

SingleInstance::SingleInstance(const QString& uniqueName, const QString& eventStr, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
  const QString path = socketPath(uniqueName);
  if (path.isEmpty()) {
    // Without a folder only we can write to, someone else could pose as the
    // running instance; better not to run than to hand links to a stranger.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    failure_ = QStringLiteral(
                   "no private folder for the single-instance socket: neither $XDG_RUNTIME_DIR "
                   "(%1) nor %2 is a folder of this user closed to others")
                   .arg(runtime.isEmpty() ? QStringLiteral("not set") : runtime,
                        Velkor::fallbackSocketFolder());
    qWarning().noquote() << failure_;
    return;
  }

  QLocalSocket socket;
  socket.connectToServer(path, QIODevice::ReadWrite);
  if (socket.waitForConnected(kConnectTimeoutMs)) {
    if (!eventStr.isEmpty()) {
      socket.write(eventStr.toUtf8() + '\n');
      socket.waitForBytesWritten(kWriteTimeoutMs);
    }
    socket.disconnectFromServer();
    return;
  }

  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::handleNewConnection);
  QLocalServer::removeServer(path);
  // No socket options: with them Qt makes, renames and removes a temporary
  // folder, which costs the start more than the rest of the guard. The folder
  // is closed to others already; the socket is made user-only as well.
  if (!server_->listen(path)) {
    failure_ = QStringLiteral("the single-instance socket %1 cannot listen: %2")
                   .arg(path, server_->errorString());
    qWarning() << "QLocalServer::listen(" << path << ") failed";
    return;
  }
  ::chmod(QFile::encodeName(path).constData(), S_IRWXU);
}

SingleInstance::~SingleInstance() {
  if (server_->isListening()) {
    server_->close();
  }
}

bool SingleInstance::isFirstInstance() const { return server_->isListening(); }

void SingleInstance::handleNewConnection() {
  emit secondInstanceDetected();
  QLocalSocket* socket = server_->nextPendingConnection();
  if (socket == nullptr) {
    return;
  }
  // One line, within the time limit; a line may arrive in several pieces.
  QDeadlineTimer deadline(kReadTimeoutMs);
  while (!socket->canReadLine() && !deadline.hasExpired() &&
         socket->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
  }
  if (const auto event = readSingleInstanceEvent(*socket)) {
    emit eventReceived(*event);
  }
  socket->deleteLater();
}
