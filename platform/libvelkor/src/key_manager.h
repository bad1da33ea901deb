#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"
#include "velkor_keys/hd_key.h"

namespace velkor::standin {

// Key sets generated or imported before they are stored: held in memory
// under a random id until the profile setup stores them, forgotten (wiped)
// once a profile is stored and at logout.
class KeyManager {
 public:
  // Every copy wipes its secrets when it goes.
  struct KeySet {
    KeySet() = default;
    KeySet(const KeySet&) = default;
    KeySet(KeySet&&) = default;
    KeySet& operator=(const KeySet&) = default;
    KeySet& operator=(KeySet&&) = default;
    ~KeySet();

    std::string id;
    std::string mnemonic;                     // empty for a private-key account
    std::optional<keys::ExtendedKey> master;  // set for seed-phrase accounts
    keys::Bytes privateKey;                   // the account's own key
    std::string publicKey;
    std::string address;
    std::string keyUid;
  };

  ~KeyManager();

  // Both throw ApiError with the validation reason.
  KeySet fromMnemonic(const std::string& mnemonic, const std::string& passphrase);
  KeySet fromPrivateKey(const std::string& privateKeyHex);
  KeySet generate(int wordCount, const std::string& passphrase);

  // The key set under an id; throws ApiError when unknown.
  [[nodiscard]] KeySet find(const std::string& id);
  void forgetAll();

  // {"publicKey", "address"} (+ "privateKey" when asked) for each path.
  [[nodiscard]] static Json deriveAll(const KeySet& set, const Json& paths, bool withPrivate);
  [[nodiscard]] static keys::ExtendedKey derive(const KeySet& set, const std::string& path);
  // {"id", "publicKey", "address", "keyUid"} (+ "privateKey"/"mnemonic").
  [[nodiscard]] static Json describe(const KeySet& set, bool withPrivate, bool withMnemonic);

 private:
  KeySet remember(KeySet set);

  std::mutex mutex_;
  std::map<std::string, KeySet> sets_;
};

[[nodiscard]] std::string newUuid();

}  // namespace velkor::standin
