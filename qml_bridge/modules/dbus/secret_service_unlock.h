#pragma once

#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>

#include "dbus_endpoint.h"

class QDBusPendingCallWatcher;

namespace Velkor {

// One owner authentication on Linux: asks the Secret Service to unlock its
// default collection, which shows the service's own unlock prompt when the
// collection is locked. Reports exactly once through `finished`, then is done.
// Created and deleted by LocalAuthentication.
class SecretServiceUnlock : public QObject {
  Q_OBJECT

 public:
  // How a run ended: 0 for success, otherwise an authentication error code
  // of the table in keychain_errors.h. `evaluated` is false when the service
  // could not be asked at all (no bus, no service).
  struct Outcome {
    int platformCode = 0;
    bool evaluated = true;
  };

  SecretServiceUnlock(DBusEndpoint endpoint, QObject* parent = nullptr);
  ~SecretServiceUnlock() override;

  void start();

 signals:
  void finished(int platformCode, bool evaluated);

 private slots:
  void onPromptCompleted(bool dismissed, const QDBusVariant& result);
  void onServiceUnregistered();

 private:
  void onDefaultCollection(QDBusPendingCallWatcher* call);
  void onUnlockAnswered(QDBusPendingCallWatcher* call);
  void onPromptAnswered(QDBusPendingCallWatcher* call);
  void showPrompt(const QDBusObjectPath& prompt);
  QDBusPendingCallWatcher* callService(const QString& path, const QString& interface,
                                       const QString& method, const QVariantList& arguments);
  void finish(Outcome outcome);
  void finishLater(Outcome outcome);
  void dropPromptSubscription();

  DBusEndpoint endpoint_;
  QDBusObjectPath collection_;
  QDBusObjectPath prompt_;
  bool done_ = false;
};

}  // namespace Velkor
