/*
 * Loads, caches and changes the permissions of dapps per address. Changes go to the backend first
 * and reach the cache after that call returns without throwing, so a failed call leaves the cached
 * entry as it was. The first getDapps fills the cache and also moves grants stored under bare
 * hosts to their origins. The other public methods work on the cache as it stands and do not load
 * it.
 */
#include "app_service/service/dapp_permissions/service.h"

#include <exception>

#include "backend/browser/dapp_permissions.h"
#include "logging/logger.h"

namespace velkor::dapp_permissions {

namespace {

const logging::Logger kLog{"dapp-permissions-service"};

// Lookups compare this text exactly, so an address written in another letter case is a different
// key.
std::string keyOf(const std::string& dapp, const std::string& address) { return dapp + address; }

// Names written before grants went by origin are bare hosts.
bool isOrigin(const std::string& name) { return name.find("://") != std::string::npos; }

}  // namespace

// Works in three steps: read the entries, cache those named by origin, then migrate the bare-host
// ones.
void DappPermissionsService::fetchDappPermissions() {
  try {
    const Json result = backend::browser::getDappPermissions().result.value_or(Json());
    std::vector<DappDto> read;
    if (result.is_array()) {
      for (const auto& element : result) {
        // One unreadable entry does not hide the user's other permissions.
        try {
          read.push_back(toDapp(element));
        } catch (const std::exception& e) {
          kLog.warn("skipping an unreadable dapp permission", {{"error", e.what()}});
        }
      }
    }
    // Held back until the loop has cached every origin entry. Migrating earlier would let an
    // origin entry later in the list overwrite the merged permissions.
    std::vector<DappDto> hostGrants;
    for (auto& dapp : read) {
      if (dapp.address.empty()) continue;
      // One this run granted itself is no older version's.
      if (!isOrigin(dapp.name) && !dapps_.contains(keyOf(dapp.name, dapp.address))) {
        hostGrants.push_back(std::move(dapp));
        continue;
      }
      dapps_[keyOf(dapp.name, dapp.address)] = std::move(dapp);
    }
    // Set once the list has been read, so a failed read is tried again by the next getDapps, while
    // a failed migration does not cause another read.
    permissionsFetched_ = true;
    for (const DappDto& grant : hostGrants) migrateHostGrant(grant);
  } catch (const std::exception& e) {
    kLog.error("error fetching permissions: ", {{"msg", e.what()}});
  }
}

// Writes the origin's grant before deleting the host's, so a failure between the two loses
// nothing. Repeating the move is harmless, as merging the same permissions into a set changes
// nothing.
void DappPermissionsService::migrateHostGrant(const DappDto& grant) {
  const std::string origin = hostOrigin_ ? hostOrigin_(grant.name) : std::string();
  try {
    if (!origin.empty()) {
      DappDto moved{origin, grant.address, grant.permissions};
      // Merged because the write sends the pair's full set: a host grant of Web3 and an origin
      // grant of ContactCode become one entry with both.
      if (const auto it = dapps_.find(keyOf(origin, grant.address)); it != dapps_.end()) {
        moved.permissions.insert(it->second.permissions.begin(), it->second.permissions.end());
      }
      writePermissions(moved);
      dapps_[keyOf(origin, grant.address)] = std::move(moved);
    }
    (void)backend::browser::deleteDappPermissionsByNameAndAddress(grant.name, grant.address);
  } catch (const std::exception& e) {
    // Left in the backend, the grant is tried again at the next start; a bare
    // host grants nothing meanwhile.
    kLog.error("error moving a dapp permission to its origin: ",
               {{"host", grant.name}, {"errDescription", e.what()}});
    return;
  }
  if (origin.empty()) {
    kLog.info("dropped a dapp permission whose origin is not known", {{"host", grant.name}});
  } else {
    kLog.info("moved a dapp permission to its origin", {{"host", grant.name}, {"origin", origin}});
  }
}

// Returns copies in no particular order. If loading fails, the result is whatever the cache holds.
std::vector<DappDto> DappPermissionsService::getDapps() {
  if (!permissionsFetched_) fetchDappPermissions();
  std::vector<DappDto> out;
  out.reserve(dapps_.size());
  for (const auto& [key, dapp] : dapps_) out.push_back(dapp);
  return out;
}

// Does not load anything, so a stored grant reads as absent until getDapps has run.
bool DappPermissionsService::hasPermission(const std::string& dapp, const std::string& address,
                                           DappPermission permission) const {
  const auto it = dapps_.find(keyOf(dapp, address));
  return it != dapps_.end() && it->second.permissions.contains(permission);
}

// Lets backend exceptions through; callers must update the cache after this returns, not before.
void DappPermissionsService::writePermissions(const DappDto& entry) {
  if (entry.permissions.empty()) {
    (void)backend::browser::deleteDappPermissionsByNameAndAddress(entry.name, entry.address);
    return;
  }
  codecs::DappPermissionsEntry record{entry.name, entry.address, {}};
  for (const auto permission : entry.permissions)
    record.permissions.emplace_back(permissionText(permission));
  (void)backend::browser::addDappPermissions(record);
}

DappResult DappPermissionsService::addPermission(const std::string& dapp,
                                                 const std::string& address,
                                                 DappPermission permission) {
  const std::string key = keyOf(dapp, address);
  DappDto entry{dapp, address, {}};
  // Starts from a copy of the cached entry, so permissions already held are sent along with the
  // new one and the cache stays untouched if the write fails.
  if (const auto it = dapps_.find(key); it != dapps_.end()) entry = it->second;
  entry.permissions.insert(permission);
  try {
    writePermissions(entry);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    return {std::string(e.what())};
  }
  dapps_[key] = entry;
  return {entry};
}

// False means the pair is not cached or the backend call failed. Removing a permission the pair
// does not hold is a success and makes no backend call.
bool DappPermissionsService::removePermission(const std::string& dapp, const std::string& address,
                                              DappPermission permission) {
  const std::string key = keyOf(dapp, address);
  const auto it = dapps_.find(key);
  if (it == dapps_.end()) return false;
  if (!it->second.permissions.contains(permission)) return true;
  DappDto entry = it->second;
  entry.permissions.erase(permission);
  try {
    writePermissions(entry);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    return false;
  }
  // An empty set made writePermissions delete the pair in the backend, so the cached entry goes
  // too and getDapps stops listing it.
  if (entry.permissions.empty()) {
    dapps_.erase(key);
  } else {
    dapps_[key] = std::move(entry);
  }
  return true;
}

// A pair that is not cached gives false without asking the backend.
bool DappPermissionsService::disconnectAddress(const std::string& dapp,
                                               const std::string& address) {
  const std::string key = keyOf(dapp, address);
  if (!dapps_.contains(key)) return false;
  try {
    (void)backend::browser::deleteDappPermissionsByNameAndAddress(dapp, address);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDescription", e.what()}});
    return false;
  }
  dapps_.erase(key);
  return true;
}

bool DappPermissionsService::disconnect(const std::string& dapp) {
  // Addresses are collected first, because erasing from the map while iterating over it would
  // invalidate the loop's iterator.
  std::vector<std::string> addresses;
  for (const auto& [key, entry] : dapps_) {
    if (entry.name == dapp) addresses.push_back(entry.address);
  }
  bool allRemoved = true;
  // One failure does not stop the rest: if the second of three addresses fails, the first and
  // third are still removed and the result is false. A dapp with no cached address gives true.
  for (const auto& address : addresses) {
    try {
      (void)backend::browser::deleteDappPermissionsByNameAndAddress(dapp, address);
      dapps_.erase(keyOf(dapp, address));
    } catch (const std::exception& e) {
      kLog.error("error: ", {{"errDescription", e.what()}});
      allRemoved = false;
    }
  }
  return allRemoved;
}

}  // namespace velkor::dapp_permissions
