#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "json_util.h"
#include "key_manager.h"
#include "secret_box.h"
#include "sqlite_db.h"

namespace velkor::standin {

class PairingServer;

// The state of the stand-in backend: the open data folder with its store,
// the logged-in profile, the key sets of onboarding. One per process; every
// public operation takes the lock, so calls from several threads serialise.
class Backend {
 public:
  static Backend& instance();

  // Direct library functions; each returns the reply text.
  std::string openAccounts(const std::string& dataDir);
  std::string initKeystore(const std::string& dir);
  std::string generateAndDerive(const Json& params);
  std::string importMnemonic(const Json& params);
  std::string deriveAddresses(const Json& params);
  std::string storeAccount(const Json& params);
  std::string storeDerivedAccounts(const Json& params);
  std::string createFromMnemonicAndDerive(const Json& params);
  std::string createFromPrivateKey(const Json& params);

  std::string saveAccountAndLogin(const Json& account, const std::string& password,
                                  const Json& settings, const Json& config, const Json& subaccounts,
                                  const std::string* chatKey);
  std::string login(const Json& account, const std::string& password, const Json& config,
                    const std::string* chatKey);
  std::string logout();
  std::string verifyDatabasePassword(const std::string& keyUid, const std::string& password);
  std::string changeDatabasePassword(const std::string& keyUid, const std::string& password,
                                     const std::string& newPassword);
  std::string verifyAccountPassword(const std::string& keyStoreDir, const std::string& address,
                                    const std::string& password);
  std::string migrateKeyStoreDir(const Json& account, const std::string& password,
                                 const std::string& oldDir, const std::string& newDir);
  std::string convertToMondrel(const Json& account, const Json& settings,
                               const std::string& mondrelUid, const std::string& password,
                               const std::string& newPassword);
  std::string convertToRegular(const std::string& mnemonic, const std::string& password,
                               const std::string& newPassword);
  std::string getNodeConfig();
  std::string switchFleet(const std::string& fleet, const Json& config);

  // JSON-RPC: the "result" of a method, or ApiError (code, message).
  Json callMethod(const std::string& method, const Json& params);

  // Local pairing.
  std::string connectionStringForAnotherDevice(const Json& config);
  std::string inputConnectionString(const std::string& connectionString, const Json& config);

  // Forget everything in memory; files stay.
  void reset();

  // Used by the RPC handlers and the pairing code (lock held by the caller).
  struct Session {
    std::string keyUid;
    secret_box::Key dataKey{};
    Json runningConfig;
    // A card profile's chat key, handed over at login (others keep theirs in
    // the key store); the messenger signs with it.
    keys::Bytes chatKey;
  };
  std::recursive_mutex& mutex() { return mutex_; }
  Database& db();
  Session& session();
  [[nodiscard]] bool loggedIn() const { return session_.has_value(); }
  [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }
  KeyManager& keyManager() { return keyManager_; }

  // Profile data key: created, unwrapped or re-wrapped under a password.
  [[nodiscard]] std::optional<secret_box::Key> unlockProfile(Database& db,
                                                             const std::string& keyUid,
                                                             const std::string& password);
  secret_box::Key ensureProfileKey(Database& db, const std::string& keyUid,
                                   const std::string& password);
  void rewrapProfileKey(Database& db, const std::string& keyUid, const secret_box::Key& dataKey,
                        const std::string& newPassword);

  // Settings of a profile (secret values sealed with the data key).
  void putSetting(Database& db, const std::string& owner, const std::string& name,
                  const Json& value, const secret_box::Key& dataKey);
  [[nodiscard]] Json settingsOf(Database& db, const std::string& owner,
                                const secret_box::Key& dataKey);
  [[nodiscard]] std::optional<Json> setting(Database& db, const std::string& owner,
                                            const std::string& name,
                                            const secret_box::Key& dataKey);
  // Seals the secret settings an earlier version stored in clear and puts the
  // marker in place of a pairing key in the profile list; both forms read
  // back the same.
  void sealSecretsLeftInClear(Database& db, const std::string& keyUid,
                              const secret_box::Key& dataKey);
  // Key store: private key (and chain code for master keys) sealed.
  void storeKey(Database& db, const std::string& owner, const std::string& keyUid,
                const std::string& path, const keys::ExtendedKey& key, bool withChainCode,
                const secret_box::Key& dataKey);
  [[nodiscard]] std::optional<keys::ExtendedKey> loadKey(Database& db, const std::string& owner,
                                                         const std::string& address,
                                                         const secret_box::Key& dataKey);
  // Generic per-profile values (notification settings, social links, ...).
  void putData(Database& db, const std::string& owner, const std::string& name, const Json& value);
  [[nodiscard]] std::optional<Json> data(Database& db, const std::string& owner,
                                         const std::string& name);

  // Profile record as OpenAccounts lists it.
  [[nodiscard]] Json profileRecord(Database& db, const std::string& keyUid);
  [[nodiscard]] Json identityImages(Database& db, const std::string& keyUid);
  void storeIdentityImages(Database& db, const std::string& keyUid, const Json& images);

  void emitSignal(const std::string& type, const Json& event);

 private:
  Backend() = default;
  void requireOpen() const;
  void startSession(const std::string& keyUid, const secret_box::Key& dataKey, const Json& config);
  void createSchema(Database& db);

  std::recursive_mutex mutex_;
  std::filesystem::path dataDir_;
  std::filesystem::path keyStoreDir_;
  std::unique_ptr<Database> db_;
  std::optional<Session> session_;
  KeyManager keyManager_;
  std::shared_ptr<PairingServer> pairingServer_;
};

// Opens (creating when needed) the store of a data folder.
// Creates the data folder and its parents; throws ApiError when it cannot.
void createDataFolder(const std::filesystem::path& dataDir);
[[nodiscard]] std::unique_ptr<Database> openStore(const std::filesystem::path& dataDir);
inline constexpr const char* kStoreFileName = "velkor-backend.sqlite";

// What the profile list holds in "mondrel-pairing" for a card profile. The
// list is read before any password, so it cannot hold the card's pairing key
// (that is sealed in the profile's settings); it only tells that the profile
// uses a card.
inline constexpr const char* kPairedMarker = "paired";

// The list's "mondrel-pairing" value for the pairing an account names: the
// marker for a pairing key, an empty text as it is, nothing otherwise.
[[nodiscard]] std::optional<std::string> pairingMarkerFor(const Json& account);

}  // namespace velkor::standin
