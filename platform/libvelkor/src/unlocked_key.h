#pragma once

#include <string>

#include "velkor_keys/hd_key.h"

namespace velkor::standin {

class Backend;

// The key of one wallet account of the logged-in profile, unlocked by the
// profile's password for one signing and wiped when it goes.
class UnlockedKey {
 public:
  // Throws ApiError when the password (an empty one too) does not unlock the
  // profile or the profile holds no key for `address`.
  UnlockedKey(Backend& backend, const std::string& address, const std::string& password);
  ~UnlockedKey() { key_.wipe(); }
  UnlockedKey(const UnlockedKey&) = delete;
  UnlockedKey& operator=(const UnlockedKey&) = delete;

  [[nodiscard]] const keys::ExtendedKey& key() const { return key_; }
  // The profile the key belongs to.
  [[nodiscard]] const std::string& keyUid() const { return keyUid_; }

 private:
  keys::ExtendedKey key_;
  std::string keyUid_;
};

}  // namespace velkor::standin
