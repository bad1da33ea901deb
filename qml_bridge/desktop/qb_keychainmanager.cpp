// Flat functions of the keychain manager. The manager handed out is a proxy:
// the desktop services module is loaded only at its first request.
#include "desktop/dbus_module.h"
#include "desktop/flat_handle.h"
#include "desktop/flat_text.h"
#include "desktop/keychain_manager_proxy.h"
#include "qml_bridge/desktop/qb_desktop.h"

using Velkor::fromFlatText;
using Velkor::KeychainManagerProxy;

extern "C" {

// The proxy has no parent, so it lives until the caller passes it to qb_keychainmanager_delete.
QbObject* qb_keychainmanager_create(const char* service, const char* authenticationReason) {
  return Velkor::toHandle(new KeychainManagerProxy(
      fromFlatText(service), fromFlatText(authenticationReason), Velkor::dbusModule()));
}

// A null handle or one of another class gives an allocated empty text, so the caller frees the
// result in that case too.
char* qb_keychainmanager_read_data_sync(QbObject* handle, const char* key) {
  auto* manager = Velkor::fromHandle<KeychainManagerProxy>(handle);
  return Velkor::newFlatText(manager == nullptr ? QString()
                                                : manager->readDataSync(fromFlatText(key)));
}

// Returns 0 when the handle is null or of another class; no request is made and no signal follows.
// Otherwise the proxy's serial comes back, negative when the module cannot be had.
int32_t qb_keychainmanager_read_data_async(QbObject* handle, const char* key) {
  auto* manager = Velkor::fromHandle<KeychainManagerProxy>(handle);
  return manager == nullptr ? 0 : manager->readDataAsync(fromFlatText(key));
}

int32_t qb_keychainmanager_store_data_async(QbObject* handle, const char* key, const char* data) {
  auto* manager = Velkor::fromHandle<KeychainManagerProxy>(handle);
  // A null key or data is read as a null QString and reaches the module as empty text.
  return manager == nullptr ? 0 : manager->storeDataAsync(fromFlatText(key), fromFlatText(data));
}

int32_t qb_keychainmanager_delete_data_async(QbObject* handle, const char* key) {
  auto* manager = Velkor::fromHandle<KeychainManagerProxy>(handle);
  return manager == nullptr ? 0 : manager->deleteDataAsync(fromFlatText(key));
}

void qb_keychainmanager_delete(QbObject* handle) {
  if (auto* manager = Velkor::fromHandle<KeychainManagerProxy>(handle)) {
    // Deferred deletion lets a slot of the manager's own signals call this while the manager is
    // still emitting. The object goes once control is back in the event loop.
    manager->deleteLater();
  }
}

}  // extern "C"
