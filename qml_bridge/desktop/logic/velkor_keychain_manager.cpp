/*
 * Owns the handle of a keychain manager and passes requests to it through the flat functions.
 * setup() creates the manager once, the requests return serials, and dispose() or the destructor
 * gives the manager up.
 */
#include "qml_bridge/desktop/velkor_keychain_manager.h"

#include "qml_bridge/desktop/qb_desktop.h"

namespace velkor::qml {

VelkorKeychainManager::~VelkorKeychainManager() { dispose(); }

std::shared_ptr<VelkorKeychainManager> VelkorKeychainManager::newVelkorKeychainManager(
    std::string_view service, std::string_view authenticationReason) {
  auto manager = std::make_shared<VelkorKeychainManager>();
  manager->setup(service, authenticationReason);
  return manager;
}

void VelkorKeychainManager::setup(std::string_view service, std::string_view authenticationReason) {
  if (vptr() != nullptr) {
    return;
  }
  adoptQtObject(qb_keychainmanager_create(std::string(service).c_str(),
                                          std::string(authenticationReason).c_str()));
}

// The serial is positive for a request the real manager took and negative when its module cannot
// be had. It is 0 for a null handle, and then no answer follows.
std::int64_t VelkorKeychainManager::readDataAsync(std::string_view key) const {
  return qb_keychainmanager_read_data_async(vptr(), std::string(key).c_str());
}

std::int64_t VelkorKeychainManager::storeDataAsync(std::string_view key,
                                                   std::string_view data) const {
  return qb_keychainmanager_store_data_async(vptr(), std::string(key).c_str(),
                                             std::string(data).c_str());
}

std::int64_t VelkorKeychainManager::deleteDataAsync(std::string_view key) const {
  return qb_keychainmanager_delete_data_async(vptr(), std::string(key).c_str());
}

void VelkorKeychainManager::dispose() noexcept {
  if (vptr() != nullptr) {
    // This only schedules the deletion, so the manager can outlive this object until the event
    // loop runs.
    qb_keychainmanager_delete(vptr());
    // Forget the handle so that the base does not delete it a second time.
    adoptQtObject(nullptr);
  }
}

}  // namespace velkor::qml
