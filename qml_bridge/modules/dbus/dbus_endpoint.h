#pragma once

#include <QDBusConnection>
#include <QString>

namespace Velkor {

// Where a desktop service is reached: a bus connection and the service's bus
// name. Production code uses the session bus and the well-known name; tests
// point a component at a service of their own on the same bus.
struct DBusEndpoint {
  QDBusConnection connection = QDBusConnection::sessionBus();
  QString service;
};

}  // namespace Velkor
