/*
 * Gives each keychain call a serial and a KeychainRequest of its own, then relays that request's
 * outcome as the manager's signals. The asynchronous calls return at once and their requests
 * delete themselves after answering. The synchronous read waits in a nested event loop and deletes
 * its request itself. Both kinds draw from the same serial counter and use the same relay.
 */
#include "keychain_manager.h"

#include <QEventLoop>
#include <QPointer>

#include "local_authentication.h"

namespace Velkor {

KeychainManager::KeychainManager(const QString& service, const QString& authenticationReason,
                                 QObject* parent)
    : KeychainManager(service, authenticationReason, LocalAuthentication::defaultSecretService(),
                      parent) {}

KeychainManager::KeychainManager(const QString& service, const QString& authenticationReason,
                                 DBusEndpoint secretService, QObject* parent)
    : QObject(parent),
      service_(service),
      authenticationReason_(authenticationReason),
      secretService_(std::move(secretService)) {}

KeychainManager::~KeychainManager() = default;

KeychainRequest* KeychainManager::makeRequest(const QString& key, int serial,
                                              KeychainRequest::Action action, QObject* parent) {
  // The request gets the action by move and keeps it until its authentication succeeds.
  auto* request = new KeychainRequest(service_, authenticationReason_, secretService_,
                                      std::move(action), parent);
  // Outcomes leave through the event loop, so that a caller is never called
  // back from inside its own request and a consumer on another thread gets
  // them queued either way.
  connect(request, &KeychainRequest::succeeded, this, [this, key, serial](const QString& data) {
    // Key, serial and outcome are captured by value because the request may already be deleted
    // when the queued call runs. With the manager as context, the call is discarded if the manager
    // is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, key, serial, data] {
          emit success(data);
          emit requestSucceeded(key, serial, data);
        },
        Qt::QueuedConnection);
  });
  connect(request, &KeychainRequest::failed, this,
          [this, key, serial](const QString& type, int code, const QString& text) {
            QMetaObject::invokeMethod(
                this,
                [this, key, serial, type, code, text] {
                  emit error(type, code, text);
                  emit requestFailed(key, serial, type, code, text);
                },
                Qt::QueuedConnection);
          });
  return request;
}

int KeychainManager::process(const QString& key, KeychainRequest::Action action) {
  // Synchronous reads take a number too: an asynchronous call, a synchronous read and another
  // asynchronous call get 1, 2 and 3, so callers may see gaps.
  const int serial = ++lastSerial_;
  KeychainRequest* request = makeRequest(key, serial, std::move(action), this);
  // The outcome is emitted from inside the request, so it must be deleted later and not on the
  // spot.
  connect(request, &KeychainRequest::succeeded, request, &QObject::deleteLater);
  connect(request, &KeychainRequest::failed, request, &QObject::deleteLater);
  request->start();
  return serial;
}

int KeychainManager::readDataAsync(const QString& key) {
  return process(key, [key](Keychain& keychain) { keychain.readItem(key); });
}

int KeychainManager::storeDataAsync(const QString& key, const QString& data) {
  return process(key, [key, data](Keychain& keychain) { keychain.writeItem(key, data); });
}

int KeychainManager::deleteDataAsync(const QString& key) {
  return process(key, [key](Keychain& keychain) { keychain.deleteItem(key); });
}

QString KeychainManager::readDataSync(const QString& key) {
  QString result;
  QEventLoop loop;
  // Not a child of the manager: it lives on this stack frame, which stays
  // valid even if the manager is deleted while the nested loop runs.
  KeychainRequest* request = makeRequest(
      key, ++lastSerial_, [key](Keychain& keychain) { keychain.readItem(key); }, nullptr);
  // The lambdas write to this stack frame; the loop as context object ends the connections when
  // the frame is left.
  connect(request, &KeychainRequest::succeeded, &loop, [&](const QString& data) {
    result = data;
    loop.quit();
  });
  connect(request, &KeychainRequest::failed, &loop, [&] { loop.quit(); });
  request->start();
  // A quit before exec has no effect, so a request that finished within start() would leave the
  // loop waiting forever.
  if (!request->isFinished()) {
    loop.exec();
  }
  // From here on only locals are touched, since the manager may have been deleted during the loop.
  delete request;
  return result;
}

int KeychainManager::pendingRequests() const {
  int pending = 0;
  for (const auto* request :
       findChildren<KeychainRequest*>(QString(), Qt::FindDirectChildrenOnly)) {
    // An answered request stays a child until its deferred deletion runs, so it has to be left out
    // of the count.
    pending += request->isFinished() ? 0 : 1;
  }
  return pending;
}

}  // namespace Velkor
