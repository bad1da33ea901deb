// Profiles: creation with login, login, logout and the password operations.
#include <openssl/crypto.h>

#include <chrono>

#include "backend.h"
#include "identity.h"
#include "local_pairing.h"
#include "messenger/messenger_lifecycle.h"
#include "relay/presence.h"
#include "velkor_keys/address.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/key_uid.h"
#include "velkor_keys/mnemonic.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin {

namespace {

// Wall-clock seconds since the Unix epoch, used for the stored timestamps. The clock can be set
// back, so the order of profiles rests on the separate "created" counter.
std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Objects merge member by member; anything else is replaced.
void mergeInto(Json& target, const Json& patch) {
  // Example: {"A":{"x":1,"y":2}} patched with {"A":{"y":3}} becomes {"A":{"x":1,"y":3}}. Arrays
  // are replaced whole, and a null in the patch is stored as null; nothing is removed from the
  // target.
  if (!target.is_object() || !patch.is_object()) {
    target = patch;
    return;
  }
  for (const auto& [k, v] : patch.items()) {
    if (target.contains(k) && target[k].is_object() && v.is_object()) {
      mergeInto(target[k], v);
    } else {
      target[k] = v;
    }
  }
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold.
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The chat key a card hands over must be the key of the profile's chat
// account, or anybody could open a card profile with any key.
void checkChatKey(const std::string& chatKeyHex, const std::string& expectedPublicKey) {
  // The public key is computed from the private key handed over and compared with the one on
  // record, so the caller has to hold the real key and not just know the public one.
  auto raw = keys::fromHex(chatKeyHex);
  if (!raw || !keys::isValidPrivateKey(*raw)) throw ApiError("invalid chat key");
  const std::string pub = keys::publicKeyHex(*raw);
  // Wiped before the comparison, so the raw bytes are gone on the mismatch path too.
  keys::wipe(*raw);
  // An empty expected key is a refusal, not a pass: without a public key on record there is
  // nothing to prove the chat key against. The comparison ignores case because both sides are hex
  // text.
  if (expectedPublicKey.empty() || lower(pub) != lower(expectedPublicKey)) {
    throw ApiError("chat key does not belong to this profile");
  }
}

// Gives the address in its checksum form and turns the key library's exception into an ApiError
// that names the bad input.
std::string checksum(const std::string& address) {
  try {
    return keys::toChecksumAddress(address);
  } catch (const std::exception&) {
    throw ApiError("invalid address: " + address);
  }
}

}  // namespace

// Arguments are checked first, then all rows are written in one transaction, and only after the
// commit does the session start. Sub-accounts are checked inside their loop, after other rows are
// written, and rely on the transaction to undo those rows when one of them is refused.
std::string Backend::saveAccountAndLogin(const Json& account, const std::string& password,
                                         const Json& settings, const Json& config,
                                         const Json& subaccounts, const std::string* chatKey) {
  std::lock_guard lock(mutex_);
  if (!account.is_object()) throw ApiError("account data must be a JSON object");
  if (!settings.is_object()) throw ApiError("settings must be a JSON object");
  if (!config.is_object()) throw ApiError("node configuration must be a JSON object");
  if (!subaccounts.is_array()) throw ApiError("sub-accounts must be a JSON array");
  const std::string keyUid = requireText(account, "key-uid");
  if (keyUid.empty()) throw ApiError("key uid is empty");
  if (password.empty()) throw ApiError("password is empty");
  if (session_) throw ApiError("a profile is already logged in");
  // The settings may leave out "key-uid"; only one that names a different profile is refused.
  const std::string settingsKeyUid = textMember(settings, "key-uid");
  if (!settingsKeyUid.empty() && settingsKeyUid != keyUid)
    throw ApiError("settings belong to another key uid");
  const std::string chatPublicKey = textMember(settings, "public-key");
  // No profile is stored yet, so the chat key is checked against the public key in the settings
  // passed in. At login the stored setting takes that part.
  if (chatKey != nullptr) checkChatKey(*chatKey, chatPublicKey);

  Database& store = db();
  {
    // The scope ends this query before the transaction below begins.
    auto st = store.prepare("SELECT 1 FROM profiles WHERE key_uid = ?");
    st.bind(1, keyUid);
    if (st.step()) throw ApiError("account already exists");
  }
  Transaction tx(store);
  // The key sets stored during onboarding used the same call with the same key uid, so the
  // settings written here and those earlier keys depend on one data key.
  const auto dataKey = ensureProfileKey(store, keyUid, password);

  Json colorHash = Json::array();
  std::int64_t colorId = 0;
  // A public key that does not parse is no error: the profile then keeps an empty colour hash "[]"
  // and colour id 0.
  if (const auto pub = identity::parsePublicKey(chatPublicKey)) {
    for (const auto& [len, color] : identity::colorHash(*pub)) colorHash.push_back({len, color});
    colorId = identity::colorId(*pub);
  }
  std::int64_t created = 0;
  {
    // A running number, not a time. With 1, 2 and 5 in the table the next profile gets 6; COALESCE
    // makes the first one 1 when the table is empty.
    auto st = store.prepare("SELECT COALESCE(MAX(created), 0) + 1 FROM profiles");
    created = st.step() ? st.integer(0) : 1;
  }
  const auto pairing = pairingMarkerFor(account);
  auto insert = store.prepare(
      "INSERT INTO profiles(key_uid, name, address, timestamp, color_hash, color_id, "
      "kdf_iterations, "
      "mondrel_pairing, keystore_dir, created) VALUES(?,?,?,?,?,?,?,?,?,?)");
  insert.bind(1, keyUid)
      .bind(2, textMember(account, "name"))
      .bind(3, textMember(account, "address"))
      .bind(4, nowSeconds())
      .bind(5, dump(colorHash))
      .bind(6, colorId)
      .bind(7, intMember(account, "kdfIterations", secret_box::kKdfIterations))
      .bind(9, keyStoreDir_.string())
      .bind(10, created);
  // Column 8 is bound apart from the others because it may be NULL, the same value
  // convertToRegular writes when a profile stops using a card.
  if (pairing) {
    insert.bind(8, *pairing);
  } else {
    insert.bindNull(8);
  }
  insert.run();

  for (const auto& [name, value] : settings.items())
    putSetting(store, keyUid, name, value, dataKey);
  // Put after the loop, so the config argument is the last value written under this name even when
  // the settings bring a "node-config" of their own.
  putSetting(store, keyUid, "node-config", config, dataKey);

  // The profile's own key pair takes position 1, with the account's address as the one it derives
  // from.
  store
      .prepare(
          "INSERT OR REPLACE INTO keypairs(owner, key_uid, name, type, derived_from, "
          "last_used_derivation_index, "
          "synced_from, position) VALUES(?,?,?,?,?,0,'',1)")
      .bind(1, keyUid)
      .bind(2, keyUid)
      .bind(3, textMember(account, "name"))
      .bind(4, "profile")
      .bind(5, textMember(account, "address"))
      .run();
  // Incremented before use, so sub-accounts are numbered 1, 2, 3 in the order of the array.
  std::int64_t position = 0;
  for (const auto& sub : subaccounts) {
    if (!sub.is_object()) throw ApiError("each sub-account must be a JSON object");
    // A missing "chat" or "wallet" flag counts as false.
    const bool isChat = sub.value("chat", false);
    store
        .prepare(
            "INSERT OR REPLACE INTO wallet_accounts(owner, address, key_uid, wallet, chat, type, "
            "path, public_key, "
            "name, emoji, color_id, operable, created_at, position) "
            "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
        .bind(1, keyUid)
        .bind(2, checksum(requireText(sub, "address")))
        .bind(3, keyUid)
        .bind(4, static_cast<std::int64_t>(sub.value("wallet", false) ? 1 : 0))
        .bind(5, static_cast<std::int64_t>(isChat ? 1 : 0))
        .bind(6, "generated")
        .bind(7, textMember(sub, "path"))
        .bind(8, textMember(sub, "public-key"))
        .bind(9, textMember(sub, "name"))
        .bind(10, textMember(sub, "emoji"))
        .bind(11, textMember(sub, "colorId"))
        .bind(12, "fully")
        .bind(13, nowSeconds())
        .bind(14, ++position)
        .run();
  }
  // Without an installation id in the settings no row is written for this device, and the profile
  // is still created.
  const std::string installationId = textMember(settings, "installation-id");
  if (!installationId.empty()) {
    store
        .prepare(
            "INSERT OR REPLACE INTO installations(owner, id, identity, version, enabled, "
            "timestamp, name, "
            "device_type) VALUES(?,?,?,1,1,?,'','desktop')")
        .bind(1, keyUid)
        .bind(2, installationId)
        .bind(3, chatPublicKey)
        .bind(4, nowSeconds())
        .run();
  }
  tx.commit();
  // Started only after the commit, so there is no session for a profile whose rows were rolled
  // back.
  startSession(keyUid, dataKey, config);
  // Has to follow startSession, since session_ is empty until then. checkChatKey has already
  // parsed this text, so the empty fallback is not expected to be used.
  if (chatKey != nullptr) session_->chatKey = keys::fromHex(*chatKey).value_or(keys::Bytes{});
  // The profile's keys are stored: the onboarding's key sets (phrases and
  // private keys) are needed no more.
  keyManager_.forgetAll();
  // Sent last, when the session is in place; the empty error text marks success.
  emitSignal("node.login", Json{{"error", ""}});
  return okReply();
}

// The order matters: the password yields the data key, the data key opens the stored settings, and
// the stored public key then proves the chat key. Nothing about the session changes until all
// three have passed.
std::string Backend::login(const Json& account, const std::string& password, const Json& config,
                           const std::string* chatKey) {
  std::lock_guard lock(mutex_);
  if (!account.is_object()) throw ApiError("account data must be a JSON object");
  const std::string keyUid = requireText(account, "key-uid");
  Database& store = db();
  if (session_) {
    throw ApiError(session_->keyUid == keyUid ? "the profile is already logged in"
                                              : "another profile is logged in");
  }
  {
    // Looked up first so that an unknown profile is reported as such and not as a wrong password.
    auto st = store.prepare("SELECT 1 FROM profiles WHERE key_uid = ?");
    st.bind(1, keyUid);
    if (!st.step()) throw ApiError("account not found: " + keyUid);
  }
  const auto dataKey = unlockProfile(store, keyUid, password);
  if (!dataKey) throw ApiError("wrong password");
  // Needs the data key, so it cannot run before the unlock. It runs before the settings are read
  // below.
  sealSecretsLeftInClear(store, keyUid, *dataKey);
  if (chatKey != nullptr) {
    const auto pub = setting(store, keyUid, "public-key", *dataKey);
    // A stored public key that is missing or not a text becomes an empty string, which
    // checkChatKey refuses.
    checkChatKey(*chatKey, pub && pub->is_string() ? pub->get<std::string>() : std::string{});
  }
  // The stored configuration is the base and the one passed in is laid over it. The merged result
  // lives only in the session: it is not written back, so an override lasts until logout.
  Json running = setting(store, keyUid, "node-config", *dataKey).value_or(Json::object());
  if (config.is_object()) mergeInto(running, config);
  // The login time moves only once the password and chat key are accepted; a failed attempt leaves
  // it alone.
  store.prepare("UPDATE profiles SET timestamp = ? WHERE key_uid = ?")
      .bind(1, nowSeconds())
      .bind(2, keyUid)
      .run();
  startSession(keyUid, *dataKey, running);
  if (chatKey != nullptr) session_->chatKey = keys::fromHex(*chatKey).value_or(keys::Bytes{});
  emitSignal("node.login", Json{{"error", ""}});
  return okReply();
}

// Memory is cleared under the lock, while the threads are stopped after it is released. Keep that
// split when adding steps, because stopping a thread that waits for this lock would hang.
std::string Backend::logout() {
  std::shared_ptr<PairingServer> server;
  {
    std::lock_guard lock(mutex_);
    // Moved out while the lock is held, which leaves the member empty: of two logouts at once only
    // one gets the server to stop. It is stopped even when no profile is logged in.
    server = std::move(pairingServer_);
    if (!session_) {
      if (server) server->stop();
      return errorReply("no profile is logged in");
    }
    // Peers see the profile leave at once, not when its record goes stale.
    presence::leave(*this);
    // Resetting the optional only ends the object's life and does not overwrite its memory, so the
    // secrets are cleared first. OPENSSL_cleanse is used because a plain memset before destruction
    // may be optimised away.
    OPENSSL_cleanse(session_->dataKey.data(), session_->dataKey.size());
    keys::wipe(session_->chatKey);
    session_.reset();
    keyManager_.forgetAll();
    emitSignal("node.stopped", Json::object());
  }
  if (server) server->stop();
  // Outside the lock: the relay thread may be waiting for it.
  stopRelay();
  return okReply();
}

// The password is tested by trying to unlock the data key with it; no session is needed or
// started. The lookup is in profile_keys, so a key uid stored during onboarding is found even
// before its profile row exists. Failures come back as error replies, not as exceptions.
std::string Backend::verifyDatabasePassword(const std::string& keyUid,
                                            const std::string& password) {
  std::lock_guard lock(mutex_);
  Database& store = db();
  auto st = store.prepare("SELECT 1 FROM profile_keys WHERE key_uid = ?");
  st.bind(1, keyUid);
  if (!st.step()) return errorReply("account not found: " + keyUid);
  return unlockProfile(store, keyUid, password) ? okReply() : errorReply("wrong password");
}

// Only the wrapping of the data key changes. Settings and private keys stay sealed with the same
// data key, so no other rows need rewriting and the key held by a running session remains valid.
std::string Backend::changeDatabasePassword(const std::string& keyUid, const std::string& password,
                                            const std::string& newPassword) {
  std::lock_guard lock(mutex_);
  if (newPassword.empty()) throw ApiError("new password is empty");
  Database& store = db();
  const auto dataKey = unlockProfile(store, keyUid, password);
  if (!dataKey) throw ApiError("wrong password");
  // Sent only after the old password is accepted, so a wrong password does not announce a
  // re-encryption.
  emitSignal("db.reEncryption.started", Json::object());
  Transaction tx(store);
  rewrapProfileKey(store, keyUid, *dataKey, newPassword);
  tx.commit();
  emitSignal("db.reEncryption.finished", Json::object());
  return okReply();
}

std::string Backend::verifyAccountPassword(const std::string& /*keyStoreDir*/,
                                           const std::string& address,
                                           const std::string& password) {
  std::lock_guard lock(mutex_);
  Database& store = db();
  std::string canonical;
  try {
    // The query compares the stored address with this text, and loadKey gets the same form, so the
    // input is normalised once for both.
    canonical = keys::toChecksumAddress(address);
  } catch (const std::exception&) {
    return errorReply("invalid address");
  }
  std::vector<std::string> owners;
  {
    auto st = store.prepare("SELECT owner FROM keystore WHERE address = ?");
    st.bind(1, canonical);
    while (st.step()) owners.push_back(st.text(0));
  }
  if (owners.empty()) return errorReply("could not find key for given address");
  // Several profiles can hold a key for the same address, and the password may belong to any of
  // them. If A and B both own it and the password opens only B, A is skipped and B decides.
  // Unlocking alone is not enough: the key itself must load as well.
  for (const auto& owner : owners) {
    const auto dataKey = unlockProfile(store, owner, password);
    if (!dataKey) continue;
    auto key = loadKey(store, owner, canonical, *dataKey);
    if (key) {
      key->wipe();
      return okReply();
    }
  }
  return errorReply("could not decrypt key with given password");
}

// Private keys live in the database, so no key files are moved: after the password check only the
// folder recorded for the profile changes. The old folder is accepted for the call's shape and
// ignored.
std::string Backend::migrateKeyStoreDir(const Json& account, const std::string& password,
                                        const std::string& oldDir, const std::string& newDir) {
  std::lock_guard lock(mutex_);
  const std::string keyUid = requireText(account, "key-uid");
  if (newDir.empty()) throw ApiError("new key-store folder is empty");
  (void)oldDir;
  Database& store = db();
  if (!unlockProfile(store, keyUid, password)) throw ApiError("wrong password");
  std::error_code ec;
  // The folder is made before the row points to it. One that already exists is no error, and a
  // failure arrives through ec and leaves the row unchanged.
  std::filesystem::create_directories(newDir, ec);
  if (ec) throw ApiError("cannot create key-store folder: " + ec.message());
  store.prepare("UPDATE profiles SET keystore_dir = ? WHERE key_uid = ?")
      .bind(1, newDir)
      .bind(2, keyUid)
      .run();
  return okReply();
}

std::string Backend::convertToMondrel(const Json& account, const Json& settings,
                                      const std::string& mondrelUid, const std::string& password,
                                      const std::string& newPassword) {
  std::lock_guard lock(mutex_);
  if (!account.is_object() || !settings.is_object())
    throw ApiError("account data and settings must be JSON objects");
  const std::string keyUid = requireText(account, "key-uid");
  if (newPassword.empty()) throw ApiError("new password is empty");
  if (mondrelUid.empty()) throw ApiError("card uid is empty");
  Database& store = db();
  const auto dataKey = unlockProfile(store, keyUid, password);
  if (!dataKey) throw ApiError("wrong password");
  // The delete, the new settings and the new wrapping stand or fall together; otherwise a late
  // failure could leave a profile with its keys gone and the old password still in force.
  Transaction tx(store);
  // The profile's own keys now live on the card only.
  store.prepare("DELETE FROM keystore WHERE owner = ? AND key_uid = ?")
      .bind(1, keyUid)
      .bind(2, keyUid)
      .run();
  // Written with the unchanged data key, so settings not named here stay readable beside the new
  // ones.
  for (const auto& [name, value] : settings.items())
    putSetting(store, keyUid, name, value, *dataKey);
  auto upd = store.prepare("UPDATE profiles SET mondrel_pairing = ? WHERE key_uid = ?");
  // When the account names no pairing, the card's uid is stored instead, so the column is filled
  // either way and the list shows a card profile.
  if (const auto pairing = pairingMarkerFor(account)) {
    upd.bind(1, *pairing);
  } else {
    upd.bind(1, mondrelUid);
  }
  upd.bind(2, keyUid).run();
  // From here on the new password opens the same data key. Keys of other key pairs the profile
  // owns were not deleted above and can still be read with it.
  rewrapProfileKey(store, keyUid, *dataKey, newPassword);
  tx.commit();
  return okReply();
}

// Works on the logged-in profile only. The phrase must lead to the same key uid, and the old
// password must still unlock the data key, before any key is written back.
std::string Backend::convertToRegular(const std::string& mnemonic, const std::string& password,
                                      const std::string& newPassword) {
  std::lock_guard lock(mutex_);
  if (newPassword.empty()) throw ApiError("new password is empty");
  const std::string keyUid = session().keyUid;
  // The phrase is read with an empty passphrase, so keys that came from a phrase with a passphrase
  // give another key uid and are refused by the check below.
  const auto set = keyManager_.fromMnemonic(mnemonic, "");
  if (set.keyUid != keyUid)
    throw ApiError("the seed phrase does not belong to the logged-in profile");
  Database& store = db();
  const auto dataKey = unlockProfile(store, keyUid, password);
  if (!dataKey) throw ApiError("wrong password");
  Transaction tx(store);
  storeKey(store, keyUid, keyUid, "m", *set.master, true, *dataKey);
  // Each standard path is derived again from the phrase and stored under the profile. Only the
  // master key above is saved with its chain code.
  for (const auto path : {keys::kPathWalletRoot, keys::kPathEip1581, keys::kPathChatKey,
                          keys::kPathDefaultWallet, keys::kPathEncryption}) {
    auto key = KeyManager::derive(set, std::string(path));
    storeKey(store, keyUid, keyUid, std::string(path), key, false, *dataKey);
    key.wipe();
  }
  // The card is removed in two places, the profile list read before login and the sealed settings,
  // so that both describe an ordinary profile.
  store.prepare("UPDATE profiles SET mondrel_pairing = NULL WHERE key_uid = ?")
      .bind(1, keyUid)
      .run();
  store
      .prepare(
          "DELETE FROM settings WHERE owner = ? AND name IN "
          "('mondrel-instance-uid','mondrel-paired-on','mondrel-pairing')")
      .bind(1, keyUid)
      .run();
  rewrapProfileKey(store, keyUid, *dataKey, newPassword);
  tx.commit();
  return okReply();
}

// Returns the session's merged configuration, including overrides given at login, which may differ
// from the stored one.
std::string Backend::getNodeConfig() {
  std::lock_guard lock(mutex_);
  return dump(session().runningConfig);
}

// The configuration passed in replaces the stored one as a whole; unlike at login, nothing is
// merged.
std::string Backend::switchFleet(const std::string& fleet, const Json& config) {
  std::lock_guard lock(mutex_);
  if (fleet.empty()) throw ApiError("fleet is empty");
  if (!config.is_object()) throw ApiError("node configuration must be a JSON object");
  Session& s = session();
  Json stored = config;
  // Missing levels are created on the way: {} with fleet "x" becomes
  // {"ClusterConfig":{"Fleet":"x"}}. A fleet already named in the configuration is overwritten, so
  // this entry and the "fleet" setting agree.
  stored["ClusterConfig"]["Fleet"] = fleet;
  Database& store = db();
  Transaction tx(store);
  putSetting(store, s.keyUid, "node-config", stored, s.dataKey);
  putSetting(store, s.keyUid, "fleet", fleet, s.dataKey);
  tx.commit();
  // Changed only after the commit, so a failed write leaves the running configuration in step with
  // the stored one.
  s.runningConfig = stored;
  return okReply();
}

}  // namespace velkor::standin
