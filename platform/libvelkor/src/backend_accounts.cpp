// Onboarding key sets: generation, import, derivation and storing.
#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "backend.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/mnemonic.h"

namespace velkor::standin {

namespace {

Json pathsOf(const Json& params) {
  if (!params.contains("paths")) return Json::array();
  const Json& p = params["paths"];
  if (p.is_null()) return Json::array();
  if (!p.is_array()) throw ApiError("\"paths\" must be an array of texts");
  return p;
}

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
  if (n < 1 || n > 20) throw ApiError("\"n\" must be between 1 and 20");
  const std::string passphrase = passphraseOf(params, "bip39Passphrase");
  const Json paths = pathsOf(params);
  const auto generateOne = [&] {
    const auto set = keyManager_.generate(static_cast<int>(words), passphrase);
    Json item = KeyManager::describe(set, false, true);
    item["derived"] = KeyManager::deriveAll(set, paths, false);
    return item;
  };
  Json out = Json::array();
  if (n == 1) {
    out.push_back(generateOne());
    return dump(out);
  }
  // Each account costs a seed stretching and its derivations: work them out
  // side by side on a few threads, the answer in the order asked for.
  const auto count = static_cast<std::size_t>(n);
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::min<std::size_t>(count, 4));
  std::vector<Json> items(count);
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        items[i] = generateOne();
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (std::size_t t = 1; t < workers; ++t) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer helpers; this thread does the rest
    }
  }
  work();
  for (auto& t : threads) t.join();
  for (std::size_t i = 0; i < count; ++i) {
    if (failures[i]) std::rethrow_exception(failures[i]);
    out.push_back(std::move(items[i]));
  }
  return dump(out);
}

std::string Backend::importMnemonic(const Json& params) {
  const auto set = keyManager_.fromMnemonic(requireText(params, "mnemonicPhrase"),
                                            passphraseOf(params, "Bip39Passphrase"));
  // The person already holds this phrase, so it is not handed back for a backup.
  return dump(KeyManager::describe(set, false, false));
}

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

std::string Backend::storeAccount(const Json& params) {
  std::lock_guard lock(mutex_);
  const auto set = keyManager_.find(requireText(params, "accountID"));
  const std::string password = requireText(params, "password");
  if (password.empty()) throw ApiError("password is empty");
  Database& store = db();
  Transaction tx(store);
  const auto dataKey = ensureProfileKey(store, set.keyUid, password);
  keys::ExtendedKey master;
  if (set.master) {
    master = *set.master;
  } else {
    std::copy(set.privateKey.begin(), set.privateKey.end(), master.privateKey.begin());
  }
  storeKey(store, set.keyUid, set.keyUid, "m", master, set.master.has_value(), dataKey);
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
