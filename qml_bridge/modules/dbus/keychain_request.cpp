/*
 * Chains one authentication and one keychain action into a single outcome. start() runs the
 * authenticator, its success hands the stored action the keychain, and the answer of either part
 * ends in one of the two finish methods. The `finished_` flag lets only the first outcome through.
 */
#include "keychain_request.h"

namespace Velkor {

KeychainRequest::KeychainRequest(const QString& service, const QString& authenticationReason,
                                 const DBusEndpoint& secretService, Action action, QObject* parent)
    : QObject(parent),
      reason_(authenticationReason),
      authenticator_(secretService),
      keychain_(service),
      action_(std::move(action)) {
  connect(&authenticator_, &LocalAuthentication::success, this, &KeychainRequest::runAction);
  connect(&authenticator_, &LocalAuthentication::error, this,
          [this](int code, const QString& text) {
            // The type tells callers which part failed, as codes overlap: 3 is a cancel in both
            // error tables.
            finishWithError(QStringLiteral("authentication"), code, text);
          });
  connect(&keychain_, &Keychain::success, this, &KeychainRequest::finishWithSuccess);
  connect(&keychain_, &Keychain::error, this, [this](int code, const QString& text) {
    finishWithError(QStringLiteral("keychain"), code, text);
  });
}

void KeychainRequest::start() { authenticator_.runAuthentication(reason_); }

void KeychainRequest::runAction() {
  if (finished_ || !action_) {
    return;
  }
  // Disarm before running: the action belongs to this one authentication.
  Action action = std::move(*action_);
  // A moved-from optional still counts as filled, so without the reset a second success would pass
  // the check above.
  action_.reset();
  action(keychain_);
}

void KeychainRequest::finishWithSuccess(const QString& data) {
  if (finished_) {
    return;
  }
  // Set before emitting, so that a slot that calls back in finds the request already finished.
  finished_ = true;
  action_.reset();
  emit succeeded(data);
}

void KeychainRequest::finishWithError(const QString& type, int code, const QString& errorString) {
  if (finished_) {
    return;
  }
  finished_ = true;
  action_.reset();
  emit failed(type, code, errorString);
}

}  // namespace Velkor
