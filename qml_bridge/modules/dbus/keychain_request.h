#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "dbus_endpoint.h"
#include "keychain.h"
#include "local_authentication.h"

namespace Velkor {

// One keychain operation behind its own owner authentication. The action runs
// at most once, only after this request's authentication succeeded, and is
// dropped on any outcome; other requests cannot run or replace it. Answers
// once with `succeeded` or `failed`. Owned by the keychain manager.
class KeychainRequest : public QObject {
  Q_OBJECT

 public:
  using Action = std::function<void(Keychain&)>;

  KeychainRequest(const QString& service, const QString& authenticationReason,
                  const DBusEndpoint& secretService, Action action, QObject* parent = nullptr);

  void start();
  [[nodiscard]] bool isFinished() const { return finished_; }

 signals:
  void succeeded(const QString& data);
  void failed(const QString& type, int code, const QString& errorString);

 private:
  void runAction();
  void finishWithSuccess(const QString& data);
  void finishWithError(const QString& type, int code, const QString& errorString);

  QString reason_;
  LocalAuthentication authenticator_;
  Keychain keychain_;
  std::optional<Action> action_;
  bool finished_ = false;
};

}  // namespace Velkor
