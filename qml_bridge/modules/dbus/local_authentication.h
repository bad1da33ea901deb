#pragma once

#include <QObject>
#include <QString>

#include "dbus_endpoint.h"

namespace Velkor {

// Asks the operating system to authenticate the person at the computer. On
// Linux that is the Secret Service's unlock prompt for its default collection
// (no prompt when the collection is already unlocked). Every run answers once
// with `success` or `error`. Owned by its creator (one per keychain request).
class LocalAuthentication : public QObject {
  Q_OBJECT

 public:
  explicit LocalAuthentication(QObject* parent = nullptr);
  LocalAuthentication(DBusEndpoint secretService, QObject* parent = nullptr);

  // The reason cannot be shown: the Secret Service's prompt has its own text.
  void runAuthentication(const QString& reason);

  // The session bus and the well-known Secret Service name.
  [[nodiscard]] static DBusEndpoint defaultSecretService();

 signals:
  void success();
  void error(int error, const QString& errorString);

 private:
  DBusEndpoint secretService_;
};

}  // namespace Velkor
