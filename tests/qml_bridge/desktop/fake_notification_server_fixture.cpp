/*
 * Plays a notification daemon on its own bus connection. Notify and CloseNotification calls are
 * appended to lists on the adaptor for tests to read, and signals emitted on the adaptor travel
 * back over the bus. A separate listener subscribes to launcher-entry signals and stores them in
 * order of arrival.
 */
#include "fake_notification_server_fixture.h"

#include "desktop_test_support.h"

namespace velkor::test {

FakeNotificationAdaptor::FakeNotificationAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {
  setAutoRelaySignals(true);
}

QStringList FakeNotificationAdaptor::GetCapabilities() { return capabilities; }

uint FakeNotificationAdaptor::Notify(const QString& appName, uint replacesId,
                                     const QString& appIcon, const QString& summary,
                                     const QString& body, const QStringList& actions,
                                     const QVariantMap& hints, int expireTimeout) {
  // A replacement is not merged: a second call with replacesId 1 still gets id 2 and its own
  // entry.
  Q_UNUSED(replacesId)
  Q_UNUSED(appIcon)
  Q_UNUSED(expireTimeout)
  const uint id = nextId_++;
  received.push_back({id, appName, summary, body, actions, hints});
  return id;
}

void FakeNotificationAdaptor::CloseNotification(uint id) {
  closed << id;
  // Ids are not checked, so the signal goes out even for one that Notify did not hand out.
  emit NotificationClosed(id, 3);
}

FakeNotificationServer::FakeNotificationServer()
    : connectionName_(uniqueName(QStringLiteral("fake-notifications-"))),
      connection_(privateSessionConnection(connectionName_)),
      adaptor_(new FakeNotificationAdaptor(&object_)) {
  connection_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &object_);
}

FakeNotificationServer::~FakeNotificationServer() {
  // adaptor_ needs no delete, because its parent object_ destroys it after this body.
  connection_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
  QDBusConnection::disconnectFromBus(connectionName_);
}

Velkor::DBusEndpoint FakeNotificationServer::endpoint() const {
  // Clients use the shared session bus and address the fixture by its unique name, so no
  // well-known name has to be claimed.
  return {QDBusConnection::sessionBus(), connection_.baseService()};
}

void FakeNotificationServer::click(uint id) {
  emit adaptor_->ActionInvoked(id, QStringLiteral("default"));
}

LauncherEntryListener::LauncherEntryListener(QDBusConnection listenOn, const QString& sender) {
  // The empty path matches signals from every object path of this sender.
  listenOn.connect(sender, QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                   QStringLiteral("Update"), this, SLOT(onUpdate(QString, QVariantMap)));
}

void LauncherEntryListener::onUpdate(const QString& appUri, const QVariantMap& properties) {
  updates.push_back({appUri, properties});
}

}  // namespace velkor::test
