/*
 * Holds the backend's lock while it finds the profile, unlocks it with the password and copies out
 * one account's key, throwing ApiError when the unlock or the lookup yields nothing.
 */
#include "unlocked_key.h"

#include <mutex>
#include <optional>

#include "backend.h"
#include "json_util.h"

namespace velkor::standin {

UnlockedKey::UnlockedKey(Backend& backend, const std::string& address,
                         const std::string& password) {
  std::lock_guard lock(backend.mutex());
  keyUid_ = backend.session().keyUid;
  // An empty password counts as a failed unlock without calling unlockProfile.
  const auto dataKey =
      password.empty() ? std::nullopt : backend.unlockProfile(backend.db(), keyUid_, password);
  if (!dataKey) throw ApiError("could not decrypt key with given password");
  auto loaded = backend.loadKey(backend.db(), keyUid_, address, *dataKey);
  if (!loaded) throw ApiError("this profile holds no key for " + address);
  key_ = *loaded;
  // The copy the store answered goes as well.
  loaded->wipe();
}

}  // namespace velkor::standin
