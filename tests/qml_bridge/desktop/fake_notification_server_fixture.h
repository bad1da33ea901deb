#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <vector>

#include "dbus_endpoint.h"

namespace velkor::test {

// One Notify call as the server received it.
struct ReceivedNotification {
  uint id = 0;
  QString appName;
  QString summary;
  QString body;
  QStringList actions;
  QVariantMap hints;
};

// The freedesktop notification interface of the stand-in server.
class FakeNotificationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  explicit FakeNotificationAdaptor(QObject* parent);

  QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
  std::vector<ReceivedNotification> received;
  QList<uint> closed;

 public slots:
  QStringList GetCapabilities();
  uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expireTimeout);
  void CloseNotification(uint id);

 signals:
  void ActionInvoked(uint id, const QString& actionKey);
  void NotificationClosed(uint id, uint reason);

 private:
  uint nextId_ = 1;
};

// A notification server on its own bus connection, as a desktop would run
// one; it records what it is asked to show and clicks on request.
class FakeNotificationServer {
 public:
  FakeNotificationServer();
  ~FakeNotificationServer();

  [[nodiscard]] Velkor::DBusEndpoint endpoint() const;
  [[nodiscard]] QDBusConnection connection() const { return connection_; }
  FakeNotificationAdaptor& adaptor() { return *adaptor_; }
  // The person clicks the notification with this id.
  void click(uint id);

 private:
  QString connectionName_;
  QDBusConnection connection_;
  QObject object_;
  FakeNotificationAdaptor* adaptor_;
};

// Hears the launcher-entry count signals that one bus client sends.
class LauncherEntryListener : public QObject {
  Q_OBJECT

 public:
  LauncherEntryListener(QDBusConnection listenOn, const QString& sender);

  struct Update {
    QString appUri;
    QVariantMap properties;
  };
  std::vector<Update> updates;

 public slots:
  void onUpdate(const QString& appUri, const QVariantMap& properties);
};

}  // namespace velkor::test
