/*
 * Hashes the uncompressed public key with SHA-256, so the private key and either public form of
 * one key give the same uid.
 */
#include "velkor_keys/key_uid.h"

#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::keys {

std::string keyUidFromPublicKey(std::span<const std::uint8_t> publicKey) {
  return toHex0x(sha256(decompressPublicKey(publicKey)));
}

std::string keyUidFromPrivateKey(std::span<const std::uint8_t> privateKey) {
  return toHex0x(sha256(publicKeyFromPrivate(privateKey, false)));
}

}  // namespace velkor::keys
