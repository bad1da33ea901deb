#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "dbus_endpoint.h"

class QDBusPendingCallWatcher;

namespace Velkor {

// Shows the application's desktop notifications through the freedesktop
// notification server, reports a click on one as `notificationClicked` with
// the identifier it was shown with, and sets the count badge of the launcher
// icon. Owned by the notifications manager (through the flat functions).
class OSNotification : public QObject {
  Q_OBJECT

 public:
  explicit OSNotification(QObject* parent = nullptr);
  OSNotification(DBusEndpoint server, QObject* parent = nullptr);
  ~OSNotification() override;

  void showNotification(const QString& title, const QString& message, const QString& identifier);
  void showIconBadgeNotification(int count);

  // The badge text for a count: "1" to "9", "9+" above, empty (no badge) for
  // zero and below.
  [[nodiscard]] static QString badgeLabel(int count);

  // The session bus and the well-known notification server name.
  [[nodiscard]] static DBusEndpoint defaultServer();

  // Notifications shown and not yet clicked or closed.
  [[nodiscard]] int openNotifications() const { return identifiers_.size(); }

 signals:
  void notificationClicked(const QString& identifier);

 private slots:
  void onActionInvoked(uint id, const QString& actionKey);
  void onNotificationClosed(uint id, uint reason);

 private:
  void initNotification();
  void deliver(const QString& title, const QString& message, const QString& identifier,
               bool bodyMarkup);
  QDBusPendingCallWatcher* callServer(const QString& method, const QVariantList& arguments);
  bool subscribe(const char* signal, const char* slot, bool connectIt);

  DBusEndpoint server_;
  bool listening_ = false;
  QHash<uint, QString> identifiers_;
};

}  // namespace Velkor
