/*
 * Keeps profiles, their keys, settings and data in one SQLite store per data folder, and holds the
 * logged-in session beside it. openAccounts chooses the folder, and db() opens the store when it
 * is first needed. A password unwraps a profile's random data key, which in turn seals the secret
 * settings and the private keys; startSession keeps that key for later calls. One mutex guards the
 * shared state, but the methods that are handed a Database take no lock themselves, so their
 * callers must hold it.
 */
#include "backend.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string_view>

#include "fork_guard.h"
#include "identity.h"
#include "local_pairing.h"
#include "messenger/messenger_lifecycle.h"
#include "relay/presence.h"
#include "relay/relay_watcher.h"
#include "signal_dispatcher.h"
#include "velkor_keys/address.h"
#include "velkor_keys/public_key.h"
#include "wallet/wallet_runtime.h"

namespace velkor::standin {

namespace {

// Settings whose values are secret and stored sealed: the seed phrase, the
// node configuration (its provider tokens, also inside the RPC addresses) and
// a card's pairing key.
constexpr std::array<std::string_view, 3> kSecretSettings = {"mnemonic", "node-config",
                                                             "mondrel-pairing"};

bool isSecretSetting(const std::string& name) {
  return std::find(kSecretSettings.begin(), kSecretSettings.end(), name) != kSecretSettings.end();
}

// Names the row a sealed value belongs to, for example "setting/<owner>/mnemonic". The tag is
// given to both seal and open, so kind, owner and name must be spelled the same on writing and on
// reading, and a changed format would no longer match what is already stored.
std::string sealTag(std::string_view kind, const std::string& owner, const std::string& name) {
  return std::string(kind) + "/" + owner + "/" + name;
}

}  // namespace

// A folder that already exists is not an error; other failures become an ApiError carrying the
// system's message.
void createDataFolder(const std::filesystem::path& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) throw ApiError("cannot create data folder: " + ec.message());
}

// Reports only whether a card is paired, without passing on the pairing key itself. No value means
// the account says nothing usable about pairing (member missing or not a string), an empty string
// means not paired, and kPairedMarker stands for any non-empty key.
std::optional<std::string> pairingMarkerFor(const Json& account) {
  if (!account.is_object()) return std::nullopt;
  const auto it = account.find("mondrel-pairing");
  if (it == account.end() || !it->is_string()) return std::nullopt;
  return it->get_ref<const std::string&>().empty() ? std::string() : std::string(kPairedMarker);
}

// Each CREATE has IF NOT EXISTS, so opening an existing store leaves its tables as they are. That
// also means a column added to this text does not reach a store that already has the table; it
// would need a migration of its own.
std::unique_ptr<Database> openStore(const std::filesystem::path& dataDir) {
  createDataFolder(dataDir);
  auto db = std::make_unique<Database>(dataDir / kStoreFileName);
  // One transaction: a new store then pays for one commit, not one per table.
  db->exec(R"sql(
    BEGIN;
    CREATE TABLE IF NOT EXISTS profiles(
      key_uid TEXT PRIMARY KEY, name TEXT NOT NULL, address TEXT NOT NULL DEFAULT '',
      timestamp INTEGER NOT NULL, color_hash TEXT NOT NULL DEFAULT '[]', color_id INTEGER NOT NULL DEFAULT 0,
      kdf_iterations INTEGER NOT NULL, mondrel_pairing TEXT, keystore_dir TEXT NOT NULL DEFAULT '',
      created INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS profile_keys(
      key_uid TEXT PRIMARY KEY, salt BLOB NOT NULL, kdf_cost INTEGER NOT NULL, wrapped_key BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS identity_images(
      key_uid TEXT NOT NULL, type TEXT NOT NULL, uri TEXT NOT NULL, width INTEGER NOT NULL, height INTEGER NOT NULL,
      file_size INTEGER NOT NULL, resize_target INTEGER NOT NULL, clock INTEGER NOT NULL,
      PRIMARY KEY(key_uid, type));
    CREATE TABLE IF NOT EXISTS keystore(
      owner TEXT NOT NULL, address TEXT NOT NULL, key_uid TEXT NOT NULL, path TEXT NOT NULL,
      public_key TEXT NOT NULL, secret BLOB NOT NULL, PRIMARY KEY(owner, address));
    CREATE TABLE IF NOT EXISTS settings(
      owner TEXT NOT NULL, name TEXT NOT NULL, value TEXT, sealed BLOB, position INTEGER NOT NULL,
      PRIMARY KEY(owner, name));
    CREATE TABLE IF NOT EXISTS profile_data(
      owner TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(owner, name));
    CREATE TABLE IF NOT EXISTS keypairs(
      owner TEXT NOT NULL, key_uid TEXT NOT NULL, name TEXT NOT NULL, type TEXT NOT NULL,
      derived_from TEXT NOT NULL, last_used_derivation_index INTEGER NOT NULL DEFAULT 0,
      synced_from TEXT NOT NULL DEFAULT '', position INTEGER NOT NULL, PRIMARY KEY(owner, key_uid));
    CREATE TABLE IF NOT EXISTS wallet_accounts(
      owner TEXT NOT NULL, address TEXT NOT NULL, key_uid TEXT NOT NULL, wallet INTEGER NOT NULL,
      chat INTEGER NOT NULL, type TEXT NOT NULL, path TEXT NOT NULL, public_key TEXT NOT NULL,
      name TEXT NOT NULL, emoji TEXT NOT NULL, color_id TEXT NOT NULL, operable TEXT NOT NULL,
      created_at INTEGER NOT NULL, position INTEGER NOT NULL, PRIMARY KEY(owner, address));
    CREATE TABLE IF NOT EXISTS installations(
      owner TEXT NOT NULL, id TEXT NOT NULL, identity TEXT NOT NULL DEFAULT '', version INTEGER NOT NULL DEFAULT 1,
      enabled INTEGER NOT NULL, timestamp INTEGER NOT NULL, name TEXT NOT NULL DEFAULT '',
      device_type TEXT NOT NULL DEFAULT '', fcm_token TEXT NOT NULL DEFAULT '', PRIMARY KEY(owner, id));
    COMMIT;
  )sql");
  return db;
}

// The inner static is built, and its mutex registered for fork handling, inside the initialiser of
// the outer one. C++ runs that initialiser once even when several threads arrive together, so the
// mutex is registered once and before anyone gets the backend.
Backend& Backend::instance() {
  static Backend& backend = []() -> Backend& {
    static Backend made;
    keepAcrossFork(made.mutex_, ForkOrder::Outer);
    return made;
  }();
  return backend;
}

// The data folder's path doubles as the "open" flag: openAccounts sets it and reset() clears it.
void Backend::requireOpen() const {
  if (dataDir_.empty())
    throw ApiError("accounts are not open: call OpenAccounts with the data folder first");
}

// Opens the store on the first call after the folder was chosen. openAccounts calls this while
// already holding the mutex, so the mutex has to stay recursive. The reference is good only until
// reset() or a change of folder drops db_, which is why callers should keep the lock while they
// use it.
Database& Backend::db() {
  std::lock_guard lock(mutex_);
  requireOpen();
  if (!db_) db_ = openStore(dataDir_);
  return *db_;
}

// Takes no lock: the caller must hold the mutex for as long as it uses the reference, since
// reset() destroys the session.
Backend::Session& Backend::session() {
  if (!session_) throw ApiError("no profile is logged in");
  return *session_;
}

// The app receives one JSON object with the signal's name under "type" and its payload under
// "event".
void Backend::emitSignal(const std::string& type, const Json& event) {
  SignalDispatcher::instance().emit(dump(Json{{"type", type}, {"event", event}}));
}

std::string Backend::openAccounts(const std::string& dataDir) {
  std::lock_guard lock(mutex_);
  if (dataDir.empty()) throw ApiError("data folder is empty");
  const std::filesystem::path dir(dataDir);
  // The paths are compared as text after normalising, so "/a/./b" counts as "/a/b", but links are
  // not resolved. Naming the open folder again keeps the store and is allowed while a profile is
  // logged in.
  if (dataDir_.empty() || dir.lexically_normal() != dataDir_.lexically_normal()) {
    if (session_)
      throw ApiError("a profile is logged in; log out before opening another data folder");
    // Creating the folder comes before the old store is dropped, so a failure here leaves the
    // previous folder and store in use.
    createDataFolder(dir);
    db_.reset();
    dataDir_ = dir;
  }
  Json list = Json::array();
  // A folder without a store has no profiles; creating the store (and its
  // synced writes) waits for the first profile, off the app's start.
  std::error_code missing;
  // Only a definite "not there" answers the empty list. If the check itself fails, the code goes
  // on to db(), so that the problem surfaces as an error and not as a folder without profiles.
  if (!db_ && !std::filesystem::exists(dataDir_ / kStoreFileName, missing) && !missing)
    return dump(list);
  try {
    auto st = db().prepare("SELECT key_uid FROM profiles ORDER BY created, key_uid");
    while (st.step()) list.push_back(profileRecord(*db_, st.text(0)));
  } catch (const ApiError&) {
    throw;
  } catch (const std::exception& e) {
    // A damaged store: the caller must tell it from a folder without profiles.
    throw ApiError(std::string(kStoreFileName) + " cannot be opened: " + e.what());
  }
  return dump(list);
}

// The path is remembered only once the folder exists, so a failed call leaves the earlier
// key-store folder in place.
std::string Backend::initKeystore(const std::string& dir) {
  std::lock_guard lock(mutex_);
  if (dir.empty()) throw ApiError("key-store folder is empty");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw ApiError("cannot create key-store folder: " + ec.message());
  keyStoreDir_ = dir;
  return okReply();
}

// Throws when the profile is missing. Callers that list profiles take the key uids from the same
// table first, under the lock.
Json Backend::profileRecord(Database& db, const std::string& keyUid) {
  auto st = db.prepare(
      "SELECT name, timestamp, mondrel_pairing, key_uid, color_hash, color_id, kdf_iterations FROM "
      "profiles "
      "WHERE key_uid = ?");
  st.bind(1, keyUid);
  if (!st.step()) throw ApiError("account not found: " + keyUid);
  Json p;
  p["name"] = st.text(0);
  p["timestamp"] = st.integer(1);
  p["mondrel-pairing"] = st.isNull(2) ? Json(nullptr) : Json(st.text(2));
  p["key-uid"] = st.text(3);
  p["images"] = identityImages(db, keyUid);
  // Parsed without exceptions: an unreadable colour hash becomes an empty array, so one bad value
  // does not keep the whole profile list from loading.
  p["colorHash"] = Json::parse(st.text(4), nullptr, false);
  if (p["colorHash"].is_discarded()) p["colorHash"] = Json::array();
  p["colorId"] = st.integer(5);
  p["kdfIterations"] = st.integer(6);
  return p;
}

Json Backend::identityImages(Database& db, const std::string& keyUid) {
  Json list = Json::array();
  auto st = db.prepare(
      "SELECT type, uri, width, height, file_size, resize_target, clock FROM identity_images WHERE "
      "key_uid = ? "
      "ORDER BY resize_target");
  st.bind(1, keyUid);
  while (st.step()) {
    list.push_back({{"keyUid", keyUid},
                    {"type", st.text(0)},
                    {"uri", st.text(1)},
                    {"width", st.integer(2)},
                    {"height", st.integer(3)},
                    {"fileSize", st.integer(4)},
                    {"resizeTarget", st.integer(5)},
                    {"clock", st.integer(6)}});
  }
  return list;
}

// Rows are keyed by profile and type, so an image replaces the earlier one of its type while types
// not in the list stay stored. Every image of a call gets the same clock, the current time in
// milliseconds; a clock inside the JSON is ignored.
void Backend::storeIdentityImages(Database& db, const std::string& keyUid, const Json& images) {
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  for (const auto& img : images) {
    db.prepare(
          "INSERT OR REPLACE INTO identity_images(key_uid, type, uri, width, height, file_size, "
          "resize_target, clock) "
          "VALUES(?,?,?,?,?,?,?,?)")
        .bind(1, keyUid)
        .bind(2, textMember(img, "type"))
        .bind(3, textMember(img, "uri"))
        .bind(4, intMember(img, "width"))
        .bind(5, intMember(img, "height"))
        .bind(6, intMember(img, "fileSize"))
        .bind(7, intMember(img, "resizeTarget"))
        .bind(8, static_cast<std::int64_t>(now))
        .run();
  }
}

// Derives a key from the password with the salt and cost stored in the row, and uses it to open
// the wrapped data key. A missing row and a wrong password both give no value, so a caller that
// must tell them apart has to look for the row itself, as ensureProfileKey does.
std::optional<secret_box::Key> Backend::unlockProfile(Database& db, const std::string& keyUid,
                                                      const std::string& password) {
  auto st = db.prepare("SELECT salt, kdf_cost, wrapped_key FROM profile_keys WHERE key_uid = ?");
  st.bind(1, keyUid);
  if (!st.step()) return std::nullopt;
  const auto salt = st.blob(0);
  auto kek = secret_box::deriveKey(password, salt, static_cast<int>(st.integer(1)));
  auto plain = secret_box::open(kek, st.blob(2), sealTag("profile-key", keyUid, ""));
  // Wiped before the result is checked, so the early return below does not leave the
  // password-derived key in memory.
  OPENSSL_cleanse(kek.data(), kek.size());
  if (!plain || plain->size() != 32) return std::nullopt;
  secret_box::Key key{};
  std::copy(plain->begin(), plain->end(), key.begin());
  keys::wipe(*plain);
  return key;
}

// Three outcomes: a password that opens the stored key returns that key, one that does not throws
// if the profile exists, and otherwise a new key is made. In that last case the old keystore rows
// are deleted first, because they were sealed with a key that can no longer be recovered.
secret_box::Key Backend::ensureProfileKey(Database& db, const std::string& keyUid,
                                          const std::string& password) {
  auto st = db.prepare("SELECT 1 FROM profile_keys WHERE key_uid = ?");
  st.bind(1, keyUid);
  if (st.step()) {
    auto key = unlockProfile(db, keyUid, password);
    if (key) return *key;
    auto profile = db.prepare("SELECT 1 FROM profiles WHERE key_uid = ?");
    profile.bind(1, keyUid);
    if (profile.step()) throw ApiError("wrong password");
    // Keys left by an onboarding that never created its profile: they can be
    // derived again, so start over rather than lock the person out.
    db.prepare("DELETE FROM keystore WHERE owner = ?").bind(1, keyUid).run();
  }
  // The data key is random and not derived from the password. A password change therefore only has
  // to wrap it again, and nothing sealed with it needs rewriting.
  const auto key = secret_box::randomKey();
  rewrapProfileKey(db, keyUid, key, password);
  return key;
}

// Replaces the profile's single row, after which the previous password no longer opens the key.
// The cost is stored next to the fresh salt, so a later change of scryptCost() does not affect
// rows written before it.
void Backend::rewrapProfileKey(Database& db, const std::string& keyUid,
                               const secret_box::Key& dataKey, const std::string& newPassword) {
  const auto salt = secret_box::randomBytes(16);
  const int cost = secret_box::scryptCost();
  auto kek = secret_box::deriveKey(newPassword, salt, cost);
  const auto wrapped = secret_box::seal(kek, dataKey, sealTag("profile-key", keyUid, ""));
  OPENSSL_cleanse(kek.data(), kek.size());
  db.prepare(
        "INSERT OR REPLACE INTO profile_keys(key_uid, salt, kdf_cost, wrapped_key) VALUES(?,?,?,?)")
      .bind(1, keyUid)
      .bindBlob(2, salt)
      .bind(3, static_cast<std::int64_t>(cost))
      .bindBlob(4, wrapped)
      .run();
}

void Backend::putSetting(Database& db, const std::string& owner, const std::string& name,
                         const Json& value, const secret_box::Key& dataKey) {
  // INSERT OR REPLACE deletes the old row, so its position has to be read first for an updated
  // setting to keep its place. A new name goes to the end: after positions 1, 2 and 5 it gets 6,
  // and an owner's first setting gets 1.
  std::int64_t position = 0;
  {
    auto st = db.prepare("SELECT position FROM settings WHERE owner = ? AND name = ?");
    st.bind(1, owner).bind(2, name);
    if (st.step()) {
      position = st.integer(0);
    } else {
      auto next = db.prepare("SELECT COALESCE(MAX(position), 0) + 1 FROM settings WHERE owner = ?");
      next.bind(1, owner);
      position = next.step() ? next.integer(0) : 1;
    }
  }
  auto st = db.prepare(
      "INSERT OR REPLACE INTO settings(owner, name, value, sealed, position) VALUES(?,?,?,?,?)");
  st.bind(1, owner).bind(2, name).bind(5, position);
  // Exactly one of value and sealed is filled and the other is set to null; setting() relies on
  // this to know how to read the row.
  if (isSecretSetting(name)) {
    std::string text = dump(value);
    const auto sealed =
        secret_box::seal(dataKey, secret_box::asBytes(text), sealTag("setting", owner, name));
    keys::wipe(text);
    st.bindNull(3).bindBlob(4, sealed);
  } else {
    st.bind(3, dump(value)).bindNull(4);
  }
  st.run();
  if (presence::isRecordInput(name)) relay::requestPass();
}

// What the row holds decides how it is read, not the name, so a secret still stored in clear stays
// readable until sealSecretsLeftInClear has run. No value means there is no such setting; a sealed
// value that this key does not open throws.
std::optional<Json> Backend::setting(Database& db, const std::string& owner,
                                     const std::string& name, const secret_box::Key& dataKey) {
  auto st = db.prepare("SELECT value, sealed FROM settings WHERE owner = ? AND name = ?");
  st.bind(1, owner).bind(2, name);
  if (!st.step()) return std::nullopt;
  if (!st.isNull(1)) {
    auto plain = secret_box::open(dataKey, st.blob(1), sealTag("setting", owner, name));
    if (!plain) throw ApiError("stored setting cannot be decrypted");
    Json v = Json::parse(plain->begin(), plain->end());
    keys::wipe(*plain);
    return v;
  }
  return Json::parse(st.text(0));
}

// Can be run again at no harm: putSetting nulls the clear value it seals, so the next run no
// longer selects that row.
void Backend::sealSecretsLeftInClear(Database& db, const std::string& keyUid,
                                     const secret_box::Key& dataKey) {
  for (const auto name : kSecretSettings) {
    auto st =
        db.prepare("SELECT value FROM settings WHERE owner = ? AND name = ? AND value IS NOT NULL");
    st.bind(1, keyUid).bind(2, std::string(name));
    if (!st.step()) continue;
    Json value = Json::parse(st.text(0), nullptr, false);
    if (value.is_discarded()) continue;
    putSetting(db, keyUid, std::string(name), value, dataKey);
    wipeJson(value);
  }
  // The profiles table needs only the fact of a pairing, so a stored key is overwritten by the
  // marker. Null, empty and already marked rows are left alone.
  db.prepare(
        "UPDATE profiles SET mondrel_pairing = ? WHERE key_uid = ? AND mondrel_pairing IS NOT NULL "
        "AND mondrel_pairing NOT IN ('', ?)")
      .bind(1, kPairedMarker)
      .bind(2, keyUid)
      .bind(3, kPairedMarker)
      .run();
}

Json Backend::settingsOf(Database& db, const std::string& owner, const secret_box::Key& dataKey) {
  Json out = Json::object();
  auto st = db.prepare("SELECT name FROM settings WHERE owner = ? ORDER BY position");
  st.bind(1, owner);
  // Names are collected before the values are read, so the listing query has finished when
  // setting() runs its own. Dereferencing its result relies on no row being deleted in between,
  // hence on the caller holding the lock.
  std::vector<std::string> names;
  while (st.step()) names.push_back(st.text(0));
  for (const auto& n : names) out[n] = *setting(db, owner, n, dataKey);
  return out;
}

// The address is computed from the private key, not taken from the caller, so the two cannot
// disagree. The sealed bytes are the private key alone (32), or the private key followed by the
// chain code (64); loadKey tells the two forms apart by length.
void Backend::storeKey(Database& db, const std::string& owner, const std::string& keyUid,
                       const std::string& path, const keys::ExtendedKey& key, bool withChainCode,
                       const secret_box::Key& dataKey) {
  const auto pub = keys::publicKeyFromPrivate(key.privateKey, false);
  const std::string address = keys::addressFromPublicKey(pub);
  keys::Bytes secret(withChainCode ? 64 : 32);
  std::memcpy(secret.data(), key.privateKey.data(), 32);
  if (withChainCode) std::memcpy(secret.data() + 32, key.chainCode.data(), 32);
  const auto sealed = secret_box::seal(dataKey, secret, sealTag("key", owner, address));
  keys::wipe(secret);
  db.prepare(
        "INSERT OR REPLACE INTO keystore(owner, address, key_uid, path, public_key, secret) "
        "VALUES(?,?,?,?,?,?)")
      .bind(1, owner)
      .bind(2, address)
      .bind(3, keyUid)
      .bind(4, path)
      .bind(5, keys::toHex0x(pub))
      .bindBlob(6, sealed)
      .run();
}

std::optional<keys::ExtendedKey> Backend::loadKey(Database& db, const std::string& owner,
                                                  const std::string& address,
                                                  const secret_box::Key& dataKey) {
  // The address is brought to its checksum spelling because it serves both as the lookup key and
  // as part of the seal tag, so any letter case finds the row as long as storeKey writes that same
  // spelling. A malformed address is answered like an unknown one, with no value.
  std::string canonical;
  try {
    canonical = keys::toChecksumAddress(address);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  auto st = db.prepare("SELECT secret FROM keystore WHERE owner = ? AND address = ?");
  st.bind(1, owner).bind(2, canonical);
  if (!st.step()) return std::nullopt;
  auto plain = secret_box::open(dataKey, st.blob(0), sealTag("key", owner, canonical));
  // The length is checked before the copies below, which read 32 or 64 bytes. A key that exists
  // but cannot be opened throws, so it is not mistaken for a missing one.
  if (!plain || (plain->size() != 32 && plain->size() != 64))
    throw ApiError("could not decrypt key with given password");
  keys::ExtendedKey key;
  std::memcpy(key.privateKey.data(), plain->data(), 32);
  if (plain->size() == 64) std::memcpy(key.chainCode.data(), plain->data() + 32, 32);
  keys::wipe(*plain);
  return key;
}

// Unlike putSetting, this seals nothing and keeps no position: the value is stored as plain JSON
// text, and an earlier one of the same name is replaced.
void Backend::putData(Database& db, const std::string& owner, const std::string& name,
                      const Json& value) {
  db.prepare("INSERT OR REPLACE INTO profile_data(owner, name, value) VALUES(?,?,?)")
      .bind(1, owner)
      .bind(2, name)
      .bind(3, dump(value))
      .run();
  // Peers see the change without waiting for the next republication.
  if (presence::isRecordInput(name)) relay::requestPass();
}

std::optional<Json> Backend::data(Database& db, const std::string& owner, const std::string& name) {
  auto st = db.prepare("SELECT value FROM profile_data WHERE owner = ? AND name = ?");
  st.bind(1, owner).bind(2, name);
  if (!st.step()) return std::nullopt;
  return Json::parse(st.text(0));
}

// The session is in place before the wallet is told, so wallet code started by that call can
// already find it.
void Backend::startSession(const std::string& keyUid, const secret_box::Key& dataKey,
                           const Json& config) {
  session_ = Session{keyUid, dataKey, config, {}};
  wallet::sessionStarted();
}

void Backend::reset() {
  // The server is moved out under the lock but stopped after it is released, so a server thread
  // that is waiting for the mutex can finish instead of blocking stop(). For the same reason the
  // caller should not hold the mutex. The local pointer keeps the server alive until then.
  std::shared_ptr<PairingServer> server;
  {
    std::lock_guard lock(mutex_);
    session_.reset();
    db_.reset();
    dataDir_.clear();
    keyStoreDir_.clear();
    keyManager_.forgetAll();
    server = std::move(pairingServer_);
  }
  if (server) server->stop();
  stopRelay();
  forgetTestPeers();
}

}  // namespace velkor::standin
