/*
 * Derives keys from a seed and shapes them as JSON for the flows. The key reports all leave
 * through details(), which formats a key and wipes its private bytes, while the address and
 * signing functions wipe their own copy. No state is kept between calls, so each call derives its
 * keys anew.
 */
#include "key_export.h"

#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "protocol.h"
#include "velkor_keys/derived_key.h"
#include "velkor_keys/errors.h"
#include "velkor_keys/hd_key.h"

namespace velkor::mondrel::keyexport {
namespace {

std::string withoutPrefix(std::string_view hex) {
  if (hex.starts_with("0x") || hex.starts_with("0X")) hex.remove_prefix(2);
  return std::string(hex);
}

// Takes the key by value so that this copy can be wiped once the hex is made. With withPrivateKey
// set, the hex text in the result still holds the private key.
nlohmann::json details(keys::DerivedKey key, bool withPrivateKey) {
  nlohmann::json out = {{"address", key.address}, {"publicKey", withoutPrefix(key.publicKey)}};
  if (withPrivateKey) out["privateKey"] = keys::toHex(key.privateKey);
  keys::wipe(key.privateKey);
  return out;
}

nlohmann::json masterDetails(const keys::Seed& seed) {
  auto master = keys::masterKey(seed);
  return details(std::move(master.key), false);
}

struct ContextDeleter {
  void operator()(secp256k1_context* ctx) const { secp256k1_context_destroy(ctx); }
};

}  // namespace

nlohmann::json loginKeys(const keys::Seed& seed) {
  return {
      {key::kMasterKey, masterDetails(seed)},
      {key::kWhisperKey, details(keys::deriveKey(seed, keys::kPathChatKey), true)},
      {key::kEncryptionKey, details(keys::deriveKey(seed, keys::kPathEncryption), false)},
  };
}

// Builds on loginKeys, so a key added there also appears in a new profile.
nlohmann::json profileKeys(const keys::Seed& seed) {
  nlohmann::json out = loginKeys(seed);
  out[key::kWalletRootKey] = details(keys::deriveKey(seed, keys::kPathWalletRoot), false);
  out[key::kWalletKey] = details(keys::deriveKey(seed, keys::kPathDefaultWallet), false);
  out[key::kEip1581Key] = details(keys::deriveKey(seed, keys::kPathEip1581), false);
  return out;
}

nlohmann::json exportedKey(const keys::Seed& seed, std::string_view path, bool withPrivateKey) {
  return details(keys::deriveKey(seed, path), withPrivateKey);
}

std::string address(const keys::Seed& seed, std::string_view path) {
  auto key = keys::deriveKey(seed, path);
  keys::wipe(key.privateKey);
  return key.address;
}

std::string masterAddress(const keys::Seed& seed) {
  auto master = keys::masterKey(seed);
  keys::wipe(master.key.privateKey);
  return master.key.address;
}

// Only KeyError means a malformed path; another exception type passes through to the caller.
bool isValidPath(std::string_view path) {
  try {
    (void)keys::parsePath(path);
    return true;
  } catch (const keys::KeyError&) {
    return false;
  }
}

bool isEip1581Path(std::string_view path) {
  try {
    const auto indexes = keys::parsePath(path);
    const auto root = keys::parsePath(keys::kPathEip1581);
    // The size test must come first, because std::equal reads root.size() elements from indexes.
    // The root m/43'/60'/1581' itself passes, while the shorter m/43'/60' does not.
    return indexes.size() >= root.size() && std::equal(root.begin(), root.end(), indexes.begin());
  } catch (const keys::KeyError&) {
    return false;
  }
}

nlohmann::json sign(const keys::Seed& seed, std::string_view path, const keys::Bytes& hash) {
  // secp256k1 reads 32 bytes from a bare pointer, so the length has to be checked here.
  if (hash.size() != 32) throw std::invalid_argument("a transaction hash has 32 bytes");
  auto key = keys::deriveKey(seed, path);
  std::unique_ptr<secp256k1_context, ContextDeleter> ctx(
      secp256k1_context_create(SECP256K1_CONTEXT_SIGN));
  secp256k1_ecdsa_recoverable_signature signature;
  // A null context makes ok 0 without calling the signer. The null nonce function selects the
  // library's deterministic default, so the same key and hash give the same signature.
  const int ok = ctx && secp256k1_ecdsa_sign_recoverable(ctx.get(), &signature, hash.data(),
                                                         key.privateKey.data(), nullptr, nullptr);
  // Wiped before the result is checked, so the throw below cannot skip it.
  keys::wipe(key.privateKey);
  if (!ok) throw std::runtime_error("signing failed");
  std::array<std::uint8_t, 64> compact{};
  int recoveryId = 0;
  secp256k1_ecdsa_recoverable_signature_serialize_compact(ctx.get(), compact.data(), &recoveryId,
                                                          &signature);
  // The compact form is r followed by s, 32 bytes each. The recovery id travels separately as one
  // byte, so 1 becomes "01".
  const keys::Bytes r(compact.begin(), compact.begin() + 32);
  const keys::Bytes s(compact.begin() + 32, compact.end());
  const keys::Bytes v{static_cast<std::uint8_t>(recoveryId)};
  return {{"r", keys::toHex(r)}, {"s", keys::toHex(s)}, {"v", keys::toHex(v)}};
}

}  // namespace velkor::mondrel::keyexport
