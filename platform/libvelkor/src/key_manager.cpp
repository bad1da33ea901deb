/*
 * Builds key sets from a seed phrase or a private key, keeps them in memory under random ids, and
 * derives child keys from them. The three creating methods end in remember, which gives the set
 * its id and stores one copy while the caller gets another. find hands out further copies, and the
 * static methods work on such a copy without touching the map or its lock. forgetAll wipes the
 * stored sets only; a copy still held elsewhere keeps its secrets until its destructor runs.
 */
#include "key_manager.h"

#include <openssl/crypto.h>

#include <cstdio>

#include "secret_box.h"
#include "velkor_keys/address.h"
#include "velkor_keys/errors.h"
#include "velkor_keys/key_uid.h"
#include "velkor_keys/mnemonic.h"
#include "velkor_keys/public_key.h"

namespace velkor::standin {

std::string newUuid() {
  auto b = secret_box::randomBytes(16);
  // Sets the version (4) and variant bits of a random UUID: a byte 0xff becomes 0x4f here and 0xbf
  // in the next line. The other 122 bits stay random.
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);
  const std::string hex = keys::toHex(b);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
         hex.substr(16, 4) + "-" + hex.substr(20);
}

// Runs for temporaries and map entries too, so passing sets by value leaves no unwiped key behind
// in a destroyed copy.
KeyManager::KeySet::~KeySet() {
  keys::wipe(privateKey);
  keys::wipe(mnemonic);
  if (master) master->wipe();
}

KeyManager::~KeyManager() { forgetAll(); }

KeyManager::KeySet KeyManager::fromMnemonic(const std::string& mnemonic,
                                            const std::string& passphrase) {
  const auto check = keys::validateMnemonic(mnemonic);
  if (!check.valid) throw ApiError("invalid mnemonic: " + check.reason);
  KeySet set;
  // The normalised phrase is both what seeds the key and what is kept, so the stored words
  // reproduce the same key with the same passphrase.
  set.mnemonic = keys::normalizeMnemonic(mnemonic);
  auto seed = keys::seedFromMnemonic(set.mnemonic, passphrase);
  set.master = keys::masterKeyFromSeed(seed);
  OPENSSL_cleanse(seed.data(), seed.size());
  // The account key is the master key itself, not a child at some path.
  set.privateKey.assign(set.master->privateKey.begin(), set.master->privateKey.end());
  const auto pub = keys::publicKeyFromPrivate(set.privateKey, false);
  set.publicKey = keys::toHex0x(pub);
  set.address = keys::addressFromPublicKey(pub);
  set.keyUid = keys::keyUidFromPublicKey(pub);
  return remember(std::move(set));
}

KeyManager::KeySet KeyManager::fromPrivateKey(const std::string& privateKeyHex) {
  auto raw = keys::fromHex(privateKeyHex);
  if (!raw || !keys::isValidPrivateKey(*raw)) throw ApiError("invalid private key");
  KeySet set;
  // master and mnemonic stay empty, which is how derive and deriveAll recognise a set that cannot
  // have child keys.
  set.privateKey = std::move(*raw);
  const auto pub = keys::publicKeyFromPrivate(set.privateKey, false);
  set.publicKey = keys::toHex0x(pub);
  set.address = keys::addressFromPublicKey(pub);
  set.keyUid = keys::keyUidFromPublicKey(pub);
  return remember(std::move(set));
}

KeyManager::KeySet KeyManager::generate(int wordCount, const std::string& passphrase) {
  try {
    std::string phrase = keys::generateMnemonic(wordCount);
    auto set = fromMnemonic(phrase, passphrase);
    keys::wipe(phrase);
    return set;
  } catch (const keys::KeyError& e) {
    // Turned into an ApiError so that a refusal by the key library, such as of the word count,
    // reaches the caller as a reply.
    throw ApiError(e.what());
  }
}

KeyManager::KeySet KeyManager::remember(KeySet set) {
  set.id = newUuid();
  std::lock_guard lock(mutex_);
  // The map gets a copy; the caller's own stays usable after forgetAll.
  sets_[set.id] = set;
  return set;
}

KeyManager::KeySet KeyManager::find(const std::string& id) {
  std::lock_guard lock(mutex_);
  const auto it = sets_.find(id);
  if (it == sets_.end()) throw ApiError("account not found: " + id);
  // Copied while the lock is held, so no reference into the map outlives a concurrent forgetAll.
  return it->second;
}

void KeyManager::forgetAll() {
  std::lock_guard lock(mutex_);
  for (auto& [id, set] : sets_) {
    keys::wipe(set.privateKey);
    keys::wipe(set.mnemonic);
    if (set.master) set.master->wipe();
  }
  sets_.clear();
}

namespace {

constexpr const char* kNoChildKeys = "a key imported from a private key cannot derive child keys";

// The key at `path`; a malformed path or an invalid step is an API error
// naming the path.
keys::ExtendedKey derivedAt(keys::PathDeriver& deriver, const std::string& path) {
  try {
    return deriver.derive(path);
  } catch (const keys::KeyError& e) {
    throw ApiError(std::string(e.what()) + ": " + path);
  }
}

}  // namespace

keys::ExtendedKey KeyManager::derive(const KeySet& set, const std::string& path) {
  if (!set.master) throw ApiError(kNoChildKeys);
  keys::PathDeriver deriver(*set.master);
  return derivedAt(deriver, path);
}

Json KeyManager::deriveAll(const KeySet& set, const Json& paths, bool withPrivate) {
  if (!paths.is_array()) throw ApiError("\"paths\" must be an array of texts");
  Json out = Json::object();
  // The usual paths share their first steps; each step is derived once.
  std::optional<keys::PathDeriver> deriver;
  if (set.master) deriver.emplace(*set.master);
  for (const auto& p : paths) {
    if (!p.is_string()) throw ApiError("\"paths\" must be an array of texts");
    const std::string path = p.get<std::string>();
    // Tested per path, so an empty list yields an empty object even for a set without a master
    // key. One bad path fails the whole call; no partial result is returned.
    if (!deriver) throw ApiError(kNoChildKeys);
    keys::ExtendedKey key = derivedAt(*deriver, path);
    const auto pub = keys::publicKeyFromPrivate(key.privateKey, false);
    Json entry = {{"publicKey", keys::toHex0x(pub)}, {"address", keys::addressFromPublicKey(pub)}};
    if (withPrivate) entry["privateKey"] = keys::toHex0x(key.privateKey);
    // Wiped once its values are in the entry, before the next path is derived.
    key.wipe();
    // Keyed by the path text as given, so a path listed twice appears once.
    out[path] = std::move(entry);
  }
  return out;
}

Json KeyManager::describe(const KeySet& set, bool withPrivate, bool withMnemonic) {
  Json out = {{"id", set.id}};
  if (withPrivate) out["privateKey"] = keys::toHex0x(set.privateKey);
  out["publicKey"] = set.publicKey;
  out["address"] = set.address;
  out["keyUid"] = set.keyUid;
  // Left out for private-key accounts even when asked for, rather than returned empty.
  if (withMnemonic && !set.mnemonic.empty()) out["mnemonic"] = set.mnemonic;
  return out;
}

}  // namespace velkor::standin
