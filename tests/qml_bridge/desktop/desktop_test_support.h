#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QUuid>

namespace velkor::test {

// Runs the event loop until `done` holds or the time is up; answers `done`.
template <class Predicate>
bool waitUntil(Predicate done, int timeoutMs = 30000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Outside a running event loop deferred deletions wait for one; do them
    // here, as the application's loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(1);
  }
  return true;
}

// Runs the event loop for a while, for checks that something does NOT happen.
inline void settle(int ms = 200) {
  waitUntil([] { return false; }, ms);
}

// A name no other test process uses.
inline QString uniqueName(const QString& prefix) {
  return prefix + QUuid::createUuid().toString(QUuid::Id128);
}

// A second connection to the session bus, for a fake service or a listener
// that must not share the code under test's connection. Closed by the owner.
inline QDBusConnection privateSessionConnection(const QString& name) {
  return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

// A connection that never reached a bus.
inline QDBusConnection deadConnection() {
  return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/velkor-bus"),
                                       QStringLiteral("velkor-dead-bus"));
}

}  // namespace velkor::test

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
