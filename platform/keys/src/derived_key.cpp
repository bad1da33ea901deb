/*
 * Turns a seed into key records that hold the path, the private key, the public key as hex and the
 * address. The extended keys used on the way are wiped once the record is filled, but the returned
 * record keeps its own copy of the private key.
 */
#include "velkor_keys/derived_key.h"

#include "velkor_keys/address.h"
#include "velkor_keys/hd_key.h"
#include "velkor_keys/key_uid.h"
#include "velkor_keys/public_key.h"

namespace velkor::keys {

namespace {
DerivedKey describe(const ExtendedKey& key, std::string_view path) {
  DerivedKey out;
  out.path = std::string(path);
  out.privateKey.assign(key.privateKey.begin(), key.privateKey.end());
  const Bytes pub = publicKeyFromPrivate(key.privateKey, false);
  out.publicKey = toHex0x(pub);
  out.address = addressFromPublicKey(pub);
  return out;
}
}  // namespace

DerivedKey deriveKey(const Seed& seed, std::string_view path) {
  ExtendedKey master = masterKeyFromSeed(seed);
  ExtendedKey key = derivePath(master, path);
  master.wipe();
  DerivedKey out = describe(key, path);
  key.wipe();
  return out;
}

MasterKey masterKey(const Seed& seed) {
  ExtendedKey master = masterKeyFromSeed(seed);
  // Both values read the master, so they must be computed before the wipe; an all-zero private key
  // would be refused.
  MasterKey out{describe(master, "m"), keyUidFromPrivateKey(master.privateKey)};
  master.wipe();
  return out;
}

}  // namespace velkor::keys
