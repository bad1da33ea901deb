/*
 * Wraps the Crypto++ Keccak-256 and OpenSSL SHA-256 digests as one-shot calls that return 32 bytes
 * by value. The text overload hashes the characters as raw bytes, without a terminator.
 */
#include "velkor_keys/hashes.h"

#include <cryptopp/keccak.h>
#include <openssl/sha.h>

namespace velkor::keys {

Hash256 keccak256(std::span<const std::uint8_t> data) {
  Hash256 out{};
  CryptoPP::Keccak_256 hash;
  hash.CalculateDigest(out.data(), data.data(), data.size());
  return out;
}

Hash256 keccak256(std::string_view data) {
  return keccak256(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

Hash256 sha256(std::span<const std::uint8_t> data) {
  Hash256 out{};
  SHA256(data.data(), data.size(), out.data());
  return out;
}

}  // namespace velkor::keys
