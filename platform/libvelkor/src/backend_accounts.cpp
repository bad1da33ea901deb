// Onboarding key sets: generation, import, derivation and storing.
#include "backend.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::standin {

namespace {

// A missing or null "paths" gives an empty array, so the callers derive nothing and still answer.
// Only the outer type is checked here; storeDerivedAccounts tests each element itself.
Json pathsOf(const Json& params) {
  if (!params.contains("paths")) return Json::array();
  const Json& p = params["paths"];
  if (p.is_null()) return Json::array();
  if (!p.is_array()) throw ApiError("\"paths\" must be an array of texts");
  return p;
}

// Missing and null both count as the empty passphrase. A value of another type is refused, not
// dropped, because in BIP-39 a different passphrase turns the same words into different keys, and
// the caller would not notice.
std::string passphraseOf(const Json& params, std::string_view key) {
  const auto it = params.find(key);
  if (it == params.end() || it->is_null()) return {};
  if (!it->is_string()) throw ApiError("\"" + std::string(key) + "\" must be a text");
  return it->get<std::string>();
}

}  // namespace

std::string Backend::generateAndDerive(const Json& params) {
  if (!params.is_object()) throw ApiError("expected a JSON object");
  const auto n = intMember(params, "n", 1);
  const auto words = intMember(params, "mnemonicPhraseLength", 12);
  // Checked before the loop, so a refused count leaves no key sets behind in the key manager.
  if (n < 1 || n > 20) throw ApiError("\"n\" must be between 1 and 20");
  const std::string passphrase = passphraseOf(params, "bip39Passphrase");
  const Json paths = pathsOf(params);
  Json out = Json::array();
  for (std::int64_t i = 0; i < n; ++i) {
    const auto set = keyManager_.generate(static_cast<int>(words), passphrase);
    Json item = KeyManager::describe(set, false, true);
    item["derived"] = KeyManager::deriveAll(set, paths, false);
    out.push_back(std::move(item));
  }
  return dump(out);
}

std::string Backend::importMnemonic(const Json& params) {
  const auto set = keyManager_.fromMnemonic(requireText(params, "mnemonicPhrase"),
                                            passphraseOf(params, "Bip39Passphrase"));
  // The person already holds this phrase, so it is not handed back for a backup.
  return dump(KeyManager::describe(set, false, false));
}

// The accountID names a set that an earlier call left in the key manager. A successful
// saveAccountAndLogin or logout empties it, so ids handed out before that no longer name a set.
std::string Backend::deriveAddresses(const Json& params) {
  const auto set = keyManager_.find(requireText(params, "accountID"));
  return dump(KeyManager::deriveAll(set, pathsOf(params), true));
}

std::string Backend::createFromMnemonicAndDerive(const Json& params) {
  const auto set = keyManager_.fromMnemonic(requireText(params, "mnemonicPhrase"),
                                            passphraseOf(params, "Bip39Passphrase"));
  Json out = KeyManager::describe(set, true, true);
  out["derived"] = KeyManager::deriveAll(set, pathsOf(params), true);
  return dump(out);
}

std::string Backend::createFromPrivateKey(const Json& params) {
  const auto set = keyManager_.fromPrivateKey(requireText(params, "privateKey"));
  return dump(KeyManager::describe(set, true, false));
}

// The profile's data key has to exist before storeKey can seal anything with it. Both steps share
// one transaction, so a failure in storeKey does not leave a new profile key without the master
// key it was made for.
std::string Backend::storeAccount(const Json& params) {
  std::lock_guard lock(mutex_);
  const auto set = keyManager_.find(requireText(params, "accountID"));
  const std::string password = requireText(params, "password");
  if (password.empty()) throw ApiError("password is empty");
  Database& store = db();
  Transaction tx(store);
  const auto dataKey = ensureProfileKey(store, set.keyUid, password);
  keys::ExtendedKey master;
  // A set without a master key holds a bare private key. It is copied into an otherwise default
  // ExtendedKey and stored under "m" as well, but the has_value() flag below keeps the meaningless
  // chain code out of the store.
  if (set.master) {
    master = *set.master;
  } else {
    std::copy(set.privateKey.begin(), set.privateKey.end(), master.privateKey.begin());
  }
  storeKey(store, set.keyUid, set.keyUid, "m", master, set.master.has_value(), dataKey);
  // The local copy is wiped once the sealed form is written; the reply is built from the set, not
  // from this copy.
  master.wipe();
  tx.commit();
  return dump(KeyManager::describe(set, false, false));
}

std::string Backend::storeDerivedAccounts(const Json& params) {
  std::lock_guard lock(mutex_);
  const auto set = keyManager_.find(requireText(params, "accountID"));
  const std::string password = requireText(params, "password");
  if (password.empty()) throw ApiError("password is empty");
  const Json paths = pathsOf(params);
  Database& store = db();
  // One transaction spans the whole loop: if the third of three paths is refused, the keys of the
  // first two are not kept either.
  Transaction tx(store);
  const auto dataKey = ensureProfileKey(store, set.keyUid, password);
  for (const auto& p : paths) {
    if (!p.is_string()) throw ApiError("\"paths\" must be an array of texts");
    auto key = KeyManager::derive(set, p.get<std::string>());
    storeKey(store, set.keyUid, set.keyUid, p.get<std::string>(), key, false, dataKey);
    key.wipe();
  }
  tx.commit();
  return dump(KeyManager::deriveAll(set, paths, false));
}

}  // namespace velkor::standin
