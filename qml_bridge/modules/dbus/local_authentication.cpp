/*
 * Runs one SecretServiceUnlock per authentication and turns its platform code into `success` or a
 * mapped, worded `error`.
 */
#include "local_authentication.h"

#include "keychain_errors.h"
#include "secret_service_unlock.h"

namespace Velkor {

LocalAuthentication::LocalAuthentication(QObject* parent)
    : LocalAuthentication(defaultSecretService(), parent) {}

LocalAuthentication::LocalAuthentication(DBusEndpoint secretService, QObject* parent)
    : QObject(parent), secretService_(std::move(secretService)) {}

DBusEndpoint LocalAuthentication::defaultSecretService() {
  return {QDBusConnection::sessionBus(), QStringLiteral("org.freedesktop.secrets")};
}

void LocalAuthentication::runAuthentication(const QString& reason) {
  Q_UNUSED(reason)
  auto* run = new SecretServiceUnlock(secretService_, this);
  connect(run, &SecretServiceUnlock::finished, this, [this, run](int platformCode, bool evaluated) {
    // The run is still emitting its signal here, so it may only be deleted later.
    run->deleteLater();
    if (platformCode == 0) {
      emit success();
      return;
    }
    // `evaluated` picks the sentence: false means that the check could not be carried out. For
    // example, -6 with false gives code 4 and a text that starts with "Could not evaluate policy",
    // while -2 with true gives code 3 and "User did not authenticate successfully".
    const KeychainFailure failure =
        wrapFailure(mapAuthenticationError(platformCode),
                    evaluated ? kAuthenticationFailedTemplate : kPolicyFailedTemplate);
    emit error(failure.code, failure.text);
  });
  run->start();
}

}  // namespace Velkor
