/*
 * Talks to the freedesktop notification server and the launcher over D-Bus without blocking.
 * Showing a notification takes two calls: the server's capabilities are asked first, then the text
 * is prepared to suit them and sent. The id in the server's answer is stored with the caller's
 * identifier, and a later click signal is matched against that table. Entries leave the table on a
 * click or a close. The badge is separate: it is a broadcast signal that needs neither the table
 * nor the subscriptions.
 */
#include "os_notification.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QVariantMap>

#include "isolated_name.h"
#include "qml_bridge/text/text_start.h"

namespace Velkor {
namespace {

// Only the path and interface are fixed here; the service name and the bus come from the endpoint.
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
const QString kApplicationName = QStringLiteral("Velkor");
// The launcher entry the badge belongs to: the installed .desktop file.
const QString kDesktopEntry = QStringLiteral("velkor-desktop");
const QString kLauncherPath = QStringLiteral("/com/velkor/desktop/LauncherEntry");
const QString kLauncherInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
// A server that stays silent for five seconds yields an error reply, so each watcher still
// finishes and gets cleaned up.
constexpr int kCallTimeoutMs = 5000;

}  // namespace

OSNotification::OSNotification(QObject* parent) : OSNotification(defaultServer(), parent) {}

OSNotification::OSNotification(DBusEndpoint server, QObject* parent)
    : QObject(parent), server_(std::move(server)) {
  initNotification();
}

OSNotification::~OSNotification() {
  // A click that arrives after we are gone must not reach us.
  if (listening_) {
    subscribe("ActionInvoked", SLOT(onActionInvoked(uint, QString)), false);
    subscribe("NotificationClosed", SLOT(onNotificationClosed(uint, uint)), false);
  }
}

DBusEndpoint OSNotification::defaultServer() {
  return {QDBusConnection::sessionBus(), QStringLiteral("org.freedesktop.Notifications")};
}

QString OSNotification::badgeLabel(int count) {
  // The empty label doubles as the "no badge" mark that showIconBadgeNotification tests.
  if (count <= 0) {
    return {};
  }
  return count >= 10 ? QStringLiteral("9+") : QString::number(count);
}

// QtDBus matches these slots by their signature text, so the SLOT strings have to agree with the
// slot declarations, and a disconnect has to pass the same values as its connect.
bool OSNotification::subscribe(const char* signal, const char* slot, bool connectIt) {
  const QString name = QString::fromLatin1(signal);
  return connectIt
             ? server_.connection.connect(server_.service, kPath, kInterface, name, this, slot)
             : server_.connection.disconnect(server_.service, kPath, kInterface, name, this, slot);
}

void OSNotification::initNotification() {
  if (listening_ || !server_.connection.isConnected()) {
    return;
  }
  // True only if both subscriptions succeed; showNotification drops notifications while it is
  // false.
  listening_ = subscribe("ActionInvoked", SLOT(onActionInvoked(uint, QString)), true) &&
               subscribe("NotificationClosed", SLOT(onNotificationClosed(uint, uint)), true);
}

QDBusPendingCallWatcher* OSNotification::callServer(const QString& method,
                                                    const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(server_.service, kPath, kInterface, method);
  message.setArguments(arguments);
  // The watcher is a child of this object, so an answer that comes after destruction runs no
  // handler.
  return new QDBusPendingCallWatcher(server_.connection.asyncCall(message, kCallTimeoutMs), this);
}

void OSNotification::showNotification(const QString& title, const QString& message,
                                      const QString& identifier) {
  if (!listening_) {
    qWarning() << "no notification server: notification dropped";
    return;
  }
  // Ask each time: the server may have been replaced since the last one.
  auto* call = callServer(QStringLiteral("GetCapabilities"), {});
  connect(call, &QDBusPendingCallWatcher::finished, this,
          [this, title, message, identifier](QDBusPendingCallWatcher* answered) {
            answered->deleteLater();
            QDBusPendingReply<QStringList> reply = *answered;
            if (reply.isError()) {
              qWarning().noquote()
                  << "no notification server: notification dropped:" << reply.error().message();
              return;
            }
            // Without the "body-markup" capability the server shows the body as plain text, where
            // escaped characters would appear literally.
            deliver(title, message, identifier,
                    reply.value().contains(QStringLiteral("body-markup")));
          });
}

void OSNotification::deliver(const QString& title, const QString& message,
                             const QString& identifier, bool bodyMarkup) {
  // Message texts come from peers: a markup-reading server gets them escaped,
  // and no server is handed more than a notification shows.
  const QString shown = textStart(message, velkor::text::kMostLineLetters);
  // Escaped after the cut, so that the cut can't split an entity: "<" becomes "&lt;" as a whole.
  const QString body = bodyMarkup ? shown.toHtmlEscaped() : shown;
  const QVariantMap hints{
      {QStringLiteral("desktop-entry"), kDesktopEntry},
      {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
  };
  // Only the default action (a click on the notification itself): no buttons.
  const QStringList actions{kDefaultAction, QString()};
  // The title names a peer or a chat as the screens name it: on one line,
  // nothing in it turned around or hidden.
  auto* call = callServer(
      QStringLiteral("Notify"),
      {kApplicationName, 0U, QString(),
       isolatedName(textStart(title, velkor::text::kMostTitleLetters)), body, actions, hints, -1});
  // The server assigns the id, so the identifier can only be stored once the answer is here.
  connect(call, &QDBusPendingCallWatcher::finished, this,
          [this, identifier](QDBusPendingCallWatcher* answered) {
            answered->deleteLater();
            QDBusPendingReply<uint> reply = *answered;
            if (reply.isError()) {
              qWarning().noquote() << "notification not shown:" << reply.error().message();
              return;
            }
            identifiers_.insert(reply.value(), identifier);
          });
}

void OSNotification::onActionInvoked(uint id, const QString& actionKey) {
  Q_UNUSED(actionKey)
  // Other applications' notifications come through here too.
  const auto found = identifiers_.constFind(id);
  // An id that is not in the table belongs to someone else or was already clicked or closed.
  if (found == identifiers_.constEnd()) {
    return;
  }
  // Copied out first, because erasing the entry destroys the string that `found` points to.
  const QString identifier = found.value();
  // Erased before closing, so a repeated click signal is not reported twice and the close signal
  // that follows finds nothing to remove.
  identifiers_.erase(found);
  // Take it off the server's list; nobody waits for the answer.
  QDBusMessage close = QDBusMessage::createMethodCall(server_.service, kPath, kInterface,
                                                      QStringLiteral("CloseNotification"));
  close << id;
  server_.connection.send(close);
  emit notificationClicked(identifier);
}

void OSNotification::onNotificationClosed(uint id, uint reason) {
  Q_UNUSED(reason)
  identifiers_.remove(id);
}

// The launcher gets the real number, not the label: 12 is sent as 12 although its label is "9+".
// Zero and negative counts are sent as 0 and hidden.
void OSNotification::showIconBadgeNotification(int count) {
  const QString label = badgeLabel(count);
  QDBusMessage update =
      QDBusMessage::createSignal(kLauncherPath, kLauncherInterface, QStringLiteral("Update"));
  const QVariantMap properties{
      {QStringLiteral("count"), static_cast<qint64>(label.isEmpty() ? 0 : count)},
      {QStringLiteral("count-visible"), !label.isEmpty()},
  };
  update << QStringLiteral("application://%1.desktop").arg(kDesktopEntry) << properties;
  // A signal has no reply, so a successful send does not show that a launcher took the update.
  if (!server_.connection.send(update)) {
    qWarning() << "dock badge not set: no session bus";
  }
}

}  // namespace Velkor
