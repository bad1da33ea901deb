/*
 * Derives BIP-32 private keys from a seed and writes them in their base58check text forms. A path
 * is parsed into indexes first, so a malformed one fails before any key is derived, and then each
 * index takes one child step from the key before it. PathDeriver takes the same steps but keeps
 * each result under its index prefix, so later paths can start from it. Buffers and intermediate
 * keys that hold secrets are cleared after use.
 */
#include "velkor_keys/hd_key.h"

#include <cryptopp/ripemd.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>

#include "secp_context.h"
#include "velkor_keys/chat_key.h"
#include "velkor_keys/errors.h"
#include "velkor_keys/hashes.h"
#include "velkor_keys/public_key.h"

namespace velkor::keys {

namespace {

std::array<std::uint8_t, 64> hmacSha512(std::span<const std::uint8_t> key,
                                        std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, 64> out{};
  unsigned int len = 0;
  if (HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), data.data(), data.size(),
           out.data(), &len) == nullptr ||
      len != out.size()) {
    throw KeyError("HMAC-SHA512 failed");
  }
  return out;
}

void putBe32(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

std::string serialize(const ExtendedKey& key, bool isPrivate) {
  Bytes data;
  // The full size is 4 + 1 + 4 + 4 + 32 + 33 = 78 bytes. Reserving it up front avoids a
  // reallocation, which would leave an uncleared copy of the key in freed memory.
  data.reserve(78);
  putBe32(data, isPrivate ? 0x0488ADE4u : 0x0488B21Eu);
  data.push_back(key.depth);
  putBe32(data, key.parentFingerprint);
  putBe32(data, key.childNumber);
  data.insert(data.end(), key.chainCode.begin(), key.chainCode.end());
  if (isPrivate) {
    // The zero byte pads the 32-byte private key to the 33 bytes of a compressed public key, so
    // both forms have the same length.
    data.push_back(0);
    data.insert(data.end(), key.privateKey.begin(), key.privateKey.end());
  } else {
    const auto pub = publicKeyFromPrivate(key.privateKey, true);
    data.insert(data.end(), pub.begin(), pub.end());
  }
  std::string out = base58CheckEncode(data);
  wipe(data);
  return out;
}

// First four bytes of HASH160 of a compressed public key.
std::uint32_t fingerprintOf(std::span<const std::uint8_t> compressedPublicKey) {
  const auto sha = sha256(compressedPublicKey);
  std::array<std::uint8_t, 20> ripe{};
  CryptoPP::RIPEMD160().CalculateDigest(ripe.data(), sha.data(), sha.size());
  return static_cast<std::uint32_t>(ripe[0]) << 24 | static_cast<std::uint32_t>(ripe[1]) << 16 |
         static_cast<std::uint32_t>(ripe[2]) << 8 | ripe[3];
}

}  // namespace

std::vector<std::uint32_t> parsePath(std::string_view path) {
  if (path.empty() || path[0] != 'm') throw KeyError("derivation path must start with \"m\"");
  std::vector<std::uint32_t> out;
  std::string_view rest = path.substr(1);
  while (!rest.empty()) {
    if (rest[0] != '/') throw KeyError("malformed derivation path");
    rest.remove_prefix(1);
    const auto end = rest.find('/');
    std::string_view part = rest.substr(0, end);
    // The slash stays at the front of the rest for the next turn. A trailing one, as in "m/",
    // therefore leads to an empty part, which is refused below.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    bool hardened = false;
    if (!part.empty() && (part.back() == '\'' || part.back() == 'h' || part.back() == 'H')) {
      hardened = true;
      part.remove_suffix(1);
    }
    // Ten digits are enough for the largest index, 2147483647; the hardened mark is already
    // removed.
    if (part.empty() || part.size() > 10) throw KeyError("malformed derivation path");
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end pointer check refuses trailing characters such as "4x". Values from 2^31 up are
    // refused so that the top bit is set by the mark alone.
    if (ec != std::errc{} || ptr != part.data() + part.size() || value >= kHardened) {
      throw KeyError("malformed derivation path");
    }
    // For example, 44' becomes 0x8000002C and a plain 44 stays 0x2C.
    out.push_back(static_cast<std::uint32_t>(value) | (hardened ? kHardened : 0u));
  }
  return out;
}

std::string ExtendedKey::toXprv() const { return serialize(*this, true); }
std::string ExtendedKey::toXpub() const { return serialize(*this, false); }

std::uint32_t ExtendedKey::fingerprint() const {
  return fingerprintOf(publicKeyFromPrivate(privateKey, true));
}

// Clears the two secret fields; depth, parent fingerprint and child number keep their values.
void ExtendedKey::wipe() {
  OPENSSL_cleanse(privateKey.data(), privateKey.size());
  OPENSSL_cleanse(chainCode.data(), chainCode.size());
}

ExtendedKey masterKeyFromSeed(std::span<const std::uint8_t> seed) {
  if (seed.size() < 16 || seed.size() > 64) throw KeyError("seed must be 16 to 64 bytes");
  static constexpr std::string_view kKey = "Bitcoin seed";
  auto i =
      hmacSha512(std::span(reinterpret_cast<const std::uint8_t*>(kKey.data()), kKey.size()), seed);
  ExtendedKey key;
  // The left half of the HMAC output is the private key, the right half the chain code.
  std::copy(i.begin(), i.begin() + 32, key.privateKey.begin());
  std::copy(i.begin() + 32, i.end(), key.chainCode.begin());
  OPENSSL_cleanse(i.data(), i.size());
  // Zero, or a value not below the curve order, is no usable key.
  if (!isValidPrivateKey(key.privateKey)) throw KeyError("seed yields an invalid master key");
  return key;
}

ExtendedKey deriveChild(const ExtendedKey& parent, std::uint32_t index) {
  // The parent's public key serves both the fingerprint and a normal child's
  // data: one point multiplication instead of two.
  const auto parentPublic = publicKeyFromPrivate(parent.privateKey, true);
  Bytes data;
  // 33 key bytes and a 4-byte index in both cases, so the buffer that may hold the private key is
  // not reallocated.
  data.reserve(37);
  // A hardened child hashes the parent's private key, so it cannot be derived from the xpub. A
  // normal child hashes the public key instead.
  if (index >= kHardened) {
    data.push_back(0);
    data.insert(data.end(), parent.privateKey.begin(), parent.privateKey.end());
  } else {
    data.insert(data.end(), parentPublic.begin(), parentPublic.end());
  }
  putBe32(data, index);
  auto i = hmacSha512(parent.chainCode, data);
  wipe(data);
  ExtendedKey child;
  // The tweak is added in place, modulo the curve order, so the child has to start as a copy of
  // the parent's key.
  child.privateKey = parent.privateKey;
  // tweak_add checks IL < n and that the sum is not zero; both are
  // astronomically unlikely, and BIP-32 then says to use the next index.
  const int ok =
      secp256k1_ec_seckey_tweak_add(detail::secpContext(), child.privateKey.data(), i.data());
  std::copy(i.begin() + 32, i.end(), child.chainCode.begin());
  OPENSSL_cleanse(i.data(), i.size());
  if (ok != 1) {
    child.wipe();
    throw KeyError("derivation gives an invalid key at index " + std::to_string(index));
  }
  child.depth = static_cast<std::uint8_t>(parent.depth + 1);
  child.parentFingerprint = fingerprintOf(parentPublic);
  child.childNumber = index;
  return child;
}

ExtendedKey derivePath(const ExtendedKey& master, std::string_view path) {
  const auto indexes = parsePath(path);
  // For "m" the loop does not run and this copy of the master is returned.
  ExtendedKey key = master;
  for (auto index : indexes) {
    ExtendedKey next = deriveChild(key, index);
    // Each intermediate key is cleared before it is overwritten, so just the last one leaves the
    // function.
    key.wipe();
    key = next;
    next.wipe();
  }
  return key;
}

// Holds its own copy, so the caller may wipe the master it passed in.
PathDeriver::PathDeriver(const ExtendedKey& master) : master_(master) {}

PathDeriver::~PathDeriver() {
  master_.wipe();
  for (auto& [indexes, key] : steps_) key.wipe();
}

ExtendedKey PathDeriver::derive(std::string_view path) {
  const auto indexes = parsePath(path);
  std::vector<std::uint32_t> prefix;
  prefix.reserve(indexes.size());
  const ExtendedKey* key = &master_;
  for (auto index : indexes) {
    prefix.push_back(index);
    auto it = steps_.find(prefix);
    // After m/44'/60'/0'/0, the path m/44'/60'/0'/0/0 finds four steps here and derives just the
    // fifth. If deriveChild throws, nothing is stored for this prefix and the earlier steps remain
    // usable.
    if (it == steps_.end()) it = steps_.emplace(prefix, deriveChild(*key, index)).first;
    // Map entries do not move when others are inserted, so this pointer stays valid for the next
    // turn.
    key = &it->second;
  }
  return *key;
}

}  // namespace velkor::keys
