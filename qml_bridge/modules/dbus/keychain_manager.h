#pragma once

#include <QObject>
#include <QString>

#include "dbus_endpoint.h"
#include "keychain_request.h"

namespace Velkor {

// Puts every keychain operation of one service behind owner authentication
// and reports each outcome through `success` or `error`, and again through
// `requestSucceeded` or `requestFailed`, which name the request (its key and
// the serial its call returned): each request has its own prompt, so answers
// need not come in the order of the requests. Every request gets
// its own authentication and action, so concurrent requests neither replace
// nor run each other. The signals are always emitted from the event loop,
// never from inside a call. Made by the bridge's proxy for it at its first
// request, as the proxy's child, and deleted with the proxy.
class KeychainManager : public QObject {
  Q_OBJECT

 public:
  KeychainManager(const QString& service, const QString& authenticationReason,
                  QObject* parent = nullptr);
  KeychainManager(const QString& service, const QString& authenticationReason,
                  DBusEndpoint secretService, QObject* parent = nullptr);
  ~KeychainManager() override;

  // Authenticates, reads and returns the value; an empty text on any failure.
  // Runs a nested event loop until this one read has its answer.
  [[nodiscard]] QString readDataSync(const QString& key);

  // Each answers the request's serial: 1 for the first, counting up.
  int readDataAsync(const QString& key);
  int storeDataAsync(const QString& key, const QString& data);
  int deleteDataAsync(const QString& key);

  // Requests that have not answered yet.
  [[nodiscard]] int pendingRequests() const;

 signals:
  void success(const QString& data);
  void error(const QString& type, int code, const QString& errorString);
  void requestSucceeded(const QString& key, int serial, const QString& data);
  void requestFailed(const QString& key, int serial, const QString& type, int code,
                     const QString& errorString);

 private:
  KeychainRequest* makeRequest(const QString& key, int serial, KeychainRequest::Action action,
                               QObject* parent);
  int process(const QString& key, KeychainRequest::Action action);

  QString service_;
  QString authenticationReason_;
  DBusEndpoint secretService_;
  int lastSerial_ = 0;
};

}  // namespace Velkor
