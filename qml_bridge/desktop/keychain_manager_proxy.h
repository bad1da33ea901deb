#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Velkor {

class LazyModule;

// Stands for the keychain manager of the desktop services module, so that
// making one at the app's start loads nothing: the real manager is made in
// the module at the first request, gets every request and its signals are
// sent on as this object's own, with the same guarantees (every outcome
// arrives later, from the event loop). When the module cannot be loaded,
// each request fails through `error` with type "keychain" and the "not
// available" code. Deleting the proxy deletes the real manager.
class KeychainManagerProxy : public QObject {
  Q_OBJECT

 public:
  KeychainManagerProxy(const QString& service, const QString& authenticationReason,
                       LazyModule& module, QObject* parent = nullptr);
  ~KeychainManagerProxy() override;

  // The value, or an empty text on any failure; runs a nested event loop.
  [[nodiscard]] QString readDataSync(const QString& key);
  // Each answers the request's serial, which its answer through
  // `requestSucceeded` or `requestFailed` names with the key: the real
  // manager's (from 1 up), or a negative one of this proxy's when the module
  // cannot be had.
  int readDataAsync(const QString& key);
  int storeDataAsync(const QString& key, const QString& data);
  int deleteDataAsync(const QString& key);

  // The real manager; null until the first request, and when the module
  // could not be loaded.
  [[nodiscard]] QObject* manager() const { return manager_; }

 signals:
  void success(const QString& data);
  void error(const QString& type, int code, const QString& errorString);
  void requestSucceeded(const QString& key, int serial, const QString& data);
  void requestFailed(const QString& key, int serial, const QString& type, int code,
                     const QString& errorString);

 private:
  enum class Operation { Read, Store, Delete };

  // The real manager, made on the first call.
  QObject* realManager();
  template <typename Function>
  Function* function(const char* name);
  int failUnavailable(Operation operation, const QString& key);

  QString service_;
  QString authenticationReason_;
  LazyModule& module_;
  QPointer<QObject> manager_;
  int lastUnavailableSerial_ = 0;
};

}  // namespace Velkor
