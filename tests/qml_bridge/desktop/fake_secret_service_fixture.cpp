/*
 * Answers Secret Service calls on a private bus connection, choosing each reply from public fields
 * that the test sets. The sequence it supports is ReadAlias, then Unlock, then Prompt on the path
 * Unlock returned, and last a Completed signal with the result. The fields are read when a call
 * arrives, so a test sets them before it issues the request. Prompt results follow the method
 * reply, from the event loop or when the test calls complete().
 */
#include "fake_secret_service_fixture.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QMetaObject>

#include "desktop_test_support.h"

namespace velkor::test {
namespace {

const QString kRoot = QStringLiteral("/org/freedesktop/secrets");
const QString kServiceInterface = QStringLiteral("org.freedesktop.Secret.Service");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");

}  // namespace

FakeSecretService::FakeSecretService()
    : connectionName_(uniqueName(QStringLiteral("fake-secrets-"))),
      connection_(privateSessionConnection(connectionName_)) {
  // SubPath routes calls for every path below the root here too, so a prompt such as
  // /org/freedesktop/secrets/prompt/1 needs no registration of its own.
  connection_.registerVirtualObject(kRoot, this, QDBusConnection::SubPath);
}

FakeSecretService::~FakeSecretService() {
  // After vanish() the tree is already unregistered and connection_ refers to another name, so
  // there is nothing left to undo.
  if (connected_) {
    connection_.unregisterObject(kRoot, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(connectionName_);
  }
}

Velkor::DBusEndpoint FakeSecretService::endpoint() const {
  return {QDBusConnection::sessionBus(), connection_.baseService()};
}

QString FakeSecretService::introspect(const QString& path) const {
  Q_UNUSED(path)
  return {};
}

bool FakeSecretService::handleMessage(const QDBusMessage& message,
                                      const QDBusConnection& connection) {
  const QString member = message.member();
  if (message.interface() == kServiceInterface && member == QLatin1String("ReadAlias")) {
    if (collection == Collection::Broken) {
      connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                               QStringLiteral("broken")));
    } else {
      // In the Secret Service API the path "/" means "none". Missing is therefore a successful
      // reply, while Broken is a D-Bus error.
      const QDBusObjectPath path = collection == Collection::Present
                                       ? collectionPath_
                                       : QDBusObjectPath(QStringLiteral("/"));
      connection.send(message.createReply(QVariant::fromValue(path)));
    }
    return true;
  }
  if (message.interface() == kServiceInterface && member == QLatin1String("Unlock")) {
    ++unlockCalls_;
    QList<QDBusObjectPath> unlocked;
    QDBusObjectPath promptPath(QStringLiteral("/"));
    // The reply pairs the unlocked collections with a prompt path. AlreadyUnlocked gives the
    // collection and "/", StaysLocked gives an empty list and "/", and NeedsPrompt gives an empty
    // list and prompt/1, then prompt/2 on the next such call.
    switch (unlock) {
      case Unlock::Fails:
        connection.send(message.createErrorReply(
            QStringLiteral("org.freedesktop.Secret.Error.NoSuchObject"), QStringLiteral("gone")));
        return true;
      case Unlock::AlreadyUnlocked:
        unlocked << collectionPath_;
        break;
      case Unlock::StaysLocked:
        break;
      case Unlock::NeedsPrompt:
        promptPath = QDBusObjectPath(kRoot + QStringLiteral("/prompt/%1").arg(nextPrompt_++));
        break;
    }
    connection.send(
        message.createReply({QVariant::fromValue(unlocked), QVariant::fromValue(promptPath)}));
    return true;
  }
  if (message.interface() == kPromptInterface && member == QLatin1String("Prompt")) {
    const QString path = message.path();
    switch (prompt) {
      case Prompt::Refuse:
        connection.send(message.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("no display")));
        return true;
      case Prompt::Accept:
      case Prompt::Dismiss: {
        connection.send(message.createReply());
        const bool dismissed = prompt == Prompt::Dismiss;
        // The answer comes after the call returned, as from a real prompt.
        QMetaObject::invokeMethod(
            this, [this, path, dismissed] { sendCompleted(path, dismissed); },
            Qt::QueuedConnection);
        return true;
      }
      case Prompt::Vanish:
        connection.send(message.createReply());
        // Queued so that this handler returns before the connection it is serving is torn down.
        QMetaObject::invokeMethod(
            this, [this] { vanish(); }, Qt::QueuedConnection);
        return true;
      case Prompt::Hold:
        connection.send(message.createReply());
        heldPrompts_ << path;
        return true;
    }
  }
  // False makes QtDBus answer the caller with an error.
  return false;
}

void FakeSecretService::complete(const QString& promptPath, bool dismissed) {
  heldPrompts_.removeAll(promptPath);
  sendCompleted(promptPath, dismissed);
}

void FakeSecretService::sendCompleted(const QString& promptPath, bool dismissed) {
  // A dismissed prompt still carries a list of object paths, just an empty one, so the signal
  // keeps the same signature in both cases.
  QList<QDBusObjectPath> unlocked;
  if (!dismissed) {
    unlocked << collectionPath_;
  }
  QDBusMessage completed =
      QDBusMessage::createSignal(promptPath, kPromptInterface, QStringLiteral("Completed"));
  completed << dismissed << QVariant::fromValue(QDBusVariant(QVariant::fromValue(unlocked)));
  connection_.send(completed);
}

void FakeSecretService::vanish() {
  // This has to come first, since the next statement gives up the handle through which the tree
  // was registered.
  connection_.unregisterObject(kRoot, QDBusConnection::UnregisterTree);
  // The connection closes only once no handle refers to it any more.
  connection_ = QDBusConnection(QStringLiteral("velkor-no-connection"));
  QDBusConnection::disconnectFromBus(connectionName_);
  connected_ = false;
}

}  // namespace velkor::test
