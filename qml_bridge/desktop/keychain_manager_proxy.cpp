/*
 * Forwards keychain requests to a manager that lives in a module loaded on demand. Each request
 * gets the manager from realManager(), looks up the module's function by name and calls it with
 * UTF-8 text. The manager's signals are connected to this object's own, so listeners need only the
 * proxy. If the manager or a function is missing, failUnavailable() queues the failure signals,
 * and the asynchronous calls return its negative serial.
 */
#include "desktop/keychain_manager_proxy.h"

#include "desktop/lazy_module.h"
#include "modules/dbus/velkor_dbus.h"

namespace Velkor {
namespace {

// The failure the module itself reports when there is no keychain: type
// "keychain", the code of its "not available" row and the operation's text.
constexpr int kNotAvailableCode = 4;
// failUnavailable() puts the reason in place of %1 in these texts.
constexpr const char* kReadFailed = "Could not retrieve private key from keystore: %1";
constexpr const char* kStoreFailed = "Could not store data in settings: %1";
constexpr const char* kDeleteFailed = "Could not remove private key from keystore: %1";

}  // namespace

// Only stores its arguments. The module is kept by reference, so it must outlive this object.
KeychainManagerProxy::KeychainManagerProxy(const QString& service,
                                           const QString& authenticationReason, LazyModule& module,
                                           QObject* parent)
    : QObject(parent),
      service_(service),
      authenticationReason_(authenticationReason),
      module_(module) {}

// The real manager is a child and goes with this object.
KeychainManagerProxy::~KeychainManagerProxy() = default;

// The lookup goes by name alone and the result is cast, so Function must be the declared type of
// that same function.
template <typename Function>
Function* KeychainManagerProxy::function(const char* name) {
  return module_.function<Function>(name);
}

QObject* KeychainManagerProxy::realManager() {
  // The QPointer turns null if the manager is destroyed elsewhere; the next request then makes a
  // new one.
  if (manager_ != nullptr) return manager_;
  auto* create = function<decltype(velkor_dbus_keychain_manager_create)>(
      "velkor_dbus_keychain_manager_create");
  if (create == nullptr) return nullptr;
  auto* manager = static_cast<QObject*>(
      create(service_.toUtf8().constData(), authenticationReason_.toUtf8().constData(), this));
  if (manager == nullptr) return nullptr;
  // The real manager already emits from the event loop; sending its signals
  // straight on keeps their order and timing.
  const bool forwarded =
      connect(manager, SIGNAL(success(QString)), this, SIGNAL(success(QString))) &&
      connect(manager, SIGNAL(error(QString, int, QString)), this,
              SIGNAL(error(QString, int, QString))) &&
      connect(manager, SIGNAL(requestSucceeded(QString, int, QString)), this,
              SIGNAL(requestSucceeded(QString, int, QString))) &&
      connect(manager, SIGNAL(requestFailed(QString, int, QString, int, QString)), this,
              SIGNAL(requestFailed(QString, int, QString, int, QString)));
  // String-based connect() is checked at run time and answers false for a signal the manager
  // lacks. One failure drops the whole manager, since a partly connected one would leave some
  // outcomes unheard.
  if (!forwarded) {
    qWarning("The keychain manager of %s has other signals", module_.fileName());
    delete manager;
    return nullptr;
  }
  manager_ = manager;
  return manager;
}

// Picks the text for the operation, queues both failure signals and returns the serial that
// requestFailed will carry.
int KeychainManagerProxy::failUnavailable(Operation operation, const QString& key) {
  const char* textTemplate = operation == Operation::Read    ? kReadFailed
                             : operation == Operation::Store ? kStoreFailed
                                                             : kDeleteFailed;
  const QString reason = QStringLiteral("No keychain is available: %1 could not be loaded")
                             .arg(QString::fromUtf8(module_.fileName()));
  const QString text = QString::fromUtf8(textTemplate).replace(QStringLiteral("%1"), reason);
  // Counts down from 0, so the first failure gets -1 and the next -2, apart from the real serials
  // that start at 1.
  const int serial = --lastUnavailableSerial_;
  // Like every outcome: later, never from inside the call.
  QMetaObject::invokeMethod(
      this,
      [this, key, serial, text] {
        emit error(QStringLiteral("keychain"), kNotAvailableCode, text);
        emit requestFailed(key, serial, QStringLiteral("keychain"), kNotAvailableCode, text);
      },
      Qt::QueuedConnection);
  // The caller has the serial before either signal is sent and can match requestFailed to it. If
  // the proxy is destroyed first, Qt drops the queued call.
  return serial;
}

// Copies the module's text into a QString, then hands it back to the module to free. On failure
// the empty text returns at once, while the signals still come later.
QString KeychainManagerProxy::readDataSync(const QString& key) {
  QObject* manager = realManager();
  auto* read = function<decltype(velkor_dbus_keychain_manager_read_data_sync)>(
      "velkor_dbus_keychain_manager_read_data_sync");
  // Looked up before the read, so that no text is fetched that could not be freed.
  auto* drop = function<decltype(velkor_dbus_text_delete)>("velkor_dbus_text_delete");
  if (manager == nullptr || read == nullptr || drop == nullptr) {
    (void)failUnavailable(Operation::Read, key);
    return {};
  }
  // Nothing of this object is used after the nested loop: it may be gone.
  char* text = read(manager, key.toUtf8().constData());
  const QString value = QString::fromUtf8(text);
  drop(text);
  return value;
}

int KeychainManagerProxy::readDataAsync(const QString& key) {
  QObject* manager = realManager();
  auto* read = function<decltype(velkor_dbus_keychain_manager_read_data_async)>(
      "velkor_dbus_keychain_manager_read_data_async");
  if (manager == nullptr || read == nullptr) return failUnavailable(Operation::Read, key);
  return read(manager, key.toUtf8().constData());
}

// On failure only the key goes into the signals; the data is not kept for another try.
int KeychainManagerProxy::storeDataAsync(const QString& key, const QString& data) {
  QObject* manager = realManager();
  auto* store = function<decltype(velkor_dbus_keychain_manager_store_data_async)>(
      "velkor_dbus_keychain_manager_store_data_async");
  if (manager == nullptr || store == nullptr) return failUnavailable(Operation::Store, key);
  return store(manager, key.toUtf8().constData(), data.toUtf8().constData());
}

int KeychainManagerProxy::deleteDataAsync(const QString& key) {
  QObject* manager = realManager();
  auto* remove = function<decltype(velkor_dbus_keychain_manager_delete_data_async)>(
      "velkor_dbus_keychain_manager_delete_data_async");
  if (manager == nullptr || remove == nullptr) return failUnavailable(Operation::Delete, key);
  return remove(manager, key.toUtf8().constData());
}

}  // namespace Velkor
