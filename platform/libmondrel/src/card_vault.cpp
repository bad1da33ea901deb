/*
 * Turns short credentials into 32-byte keys and uses such keys to encrypt or check small secrets
 * with OpenSSL. wrap stretches a credential with a new salt and seals the secret under the result;
 * unwrap repeats the stretch with the stored salt and rounds, then opens the box. hashCredential
 * keeps the stretched bytes themselves, for matches to compare. The JSON readers check sizes and
 * rounds before building an object, and answer nullopt for malformed fields. A wrong credential
 * gives nullopt or false, while a library failure in stretching, sealing or drawing random bytes
 * throws.
 */
#include "card_vault.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "velkor_keys/hashes.h"

namespace velkor::mondrel::vault {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kSaltSize = 16;
// Limits for a round count read from JSON. Stretching time grows with the count, so the upper
// limit bounds the cost of one check and the lower one refuses counts that make guessing cheap.
constexpr int kMinRounds = 1000;
constexpr int kMaxRounds = 10'000'000;

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// Deterministic: the same credential, salt and rounds give the same 32 bytes, which is what lets
// unwrap and matches repeat an earlier derivation.
Bytes stretch(std::string_view credential, const Bytes& salt, int rounds) {
  Bytes out(kKeySize);
  if (PKCS5_PBKDF2_HMAC(credential.data(), static_cast<int>(credential.size()), salt.data(),
                        static_cast<int>(salt.size()), rounds, EVP_sha256(),
                        static_cast<int>(out.size()), out.data()) != 1) {
    throw std::runtime_error("key stretching failed");
  }
  return out;
}

std::optional<Bytes> hexField(const nlohmann::json& value, const char* name) {
  // contains has to come before the lookup, because operator[] on a const JSON object must not be
  // given an absent key.
  if (!value.is_object() || !value.contains(name) || !value[name].is_string()) return std::nullopt;
  return keys::fromHex(value[name].get<std::string>());
}

std::optional<int> roundsField(const nlohmann::json& value) {
  if (!value.contains("rounds") || !value["rounds"].is_number_integer()) return std::nullopt;
  // Read wide and range-checked before the narrowing to int: 5000000000 is refused here instead of
  // turning into some other int.
  const auto rounds = value["rounds"].get<long long>();
  if (rounds < kMinRounds || rounds > kMaxRounds) return std::nullopt;
  return static_cast<int>(rounds);
}

}  // namespace

Bytes randomBytes(std::size_t count) {
  Bytes out(count);
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("no random bytes available");
  }
  return out;
}

nlohmann::json SealedBox::toJson() const {
  return {{"nonce", keys::toHex(nonce)}, {"data", keys::toHex(ciphertext)}};
}

std::optional<SealedBox> SealedBox::fromJson(const nlohmann::json& value) {
  auto nonce = hexField(value, "nonce");
  auto data = hexField(value, "data");
  // Data of exactly 16 bytes is accepted: that is an empty plaintext, sealed to its tag alone.
  if (!nonce || !data || nonce->size() != kNonceSize || data->size() < kTagSize)
    return std::nullopt;
  return SealedBox{std::move(*nonce), std::move(*data)};
}

SealedBox seal(const Bytes& key, const Bytes& plaintext, std::string_view purpose) {
  if (key.size() != kKeySize) throw std::invalid_argument("sealing key must be 32 bytes");
  // Each call draws a new nonce, since GCM loses its protection when a nonce repeats under one
  // key. GCM adds no padding, so a 32-byte secret needs 32 + 16 = 48 bytes.
  SealedBox box{randomBytes(kNonceSize), Bytes(plaintext.size() + kTagSize)};
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  int total = 0;
  // The order is fixed: cipher, nonce length, then key and nonce, then the purpose (a null output
  // marks it as associated data), then the plaintext. The chain stops at the first failure, and
  // the later steps are skipped through ok.
  bool ok = ctx &&
            EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize),
                                nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), box.nonce.data()) == 1 &&
            EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                              reinterpret_cast<const unsigned char*>(purpose.data()),
                              static_cast<int>(purpose.size())) == 1 &&
            EVP_EncryptUpdate(ctx.get(), box.ciphertext.data(), &len, plaintext.data(),
                              static_cast<int>(plaintext.size())) == 1;
  total = len;
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), box.ciphertext.data() + total, &len) == 1;
  total += len;
  // The tag exists only after the final step; it goes right behind the encrypted bytes, where open
  // looks for it.
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                 box.ciphertext.data() + total) == 1;
  if (!ok || static_cast<std::size_t>(total) != plaintext.size())
    throw std::runtime_error("sealing failed");
  return box;
}

std::optional<Bytes> open(const Bytes& key, const SealedBox& box, std::string_view purpose) {
  if (key.size() != kKeySize || box.nonce.size() != kNonceSize ||
      box.ciphertext.size() < kTagSize) {
    return std::nullopt;
  }
  // The size check above keeps this subtraction from wrapping. A 48-byte ciphertext splits into 32
  // bytes of data and 16 of tag.
  const std::size_t dataSize = box.ciphertext.size() - kTagSize;
  Bytes plain(dataSize);
  Bytes tag(box.ciphertext.end() - kTagSize, box.ciphertext.end());
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  // Mirrors the steps of seal. The expected tag must be set before the final call, which is the
  // one that compares it; a different key, purpose, nonce or ciphertext makes that call fail.
  bool ok = ctx &&
            EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize),
                                nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), box.nonce.data()) == 1 &&
            EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                              reinterpret_cast<const unsigned char*>(purpose.data()),
                              static_cast<int>(purpose.size())) == 1 &&
            EVP_DecryptUpdate(ctx.get(), plain.data(), &len, box.ciphertext.data(),
                              static_cast<int>(dataSize)) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                                tag.data()) == 1 &&
            EVP_DecryptFinal_ex(ctx.get(), plain.data() + len, &len) == 1;
  if (!ok) {
    // Decryption fills the buffer before the tag is checked, so on failure it may hold
    // unauthenticated bytes; they are wiped and not handed out.
    keys::wipe(plain);
    return std::nullopt;
  }
  return plain;
}

nlohmann::json CredentialWrap::toJson() const {
  return {{"salt", keys::toHex(salt)}, {"rounds", rounds}, {"box", box.toJson()}};
}

std::optional<CredentialWrap> CredentialWrap::fromJson(const nlohmann::json& value) {
  auto salt = hexField(value, "salt");
  // A salt can only have come from an object, so the lookups below may rely on value being one. A
  // box of the wrong kind is turned down by SealedBox::fromJson.
  if (!salt || salt->empty() || !value.contains("box")) return std::nullopt;
  auto rounds = roundsField(value);
  auto box = SealedBox::fromJson(value["box"]);
  if (!rounds || !box) return std::nullopt;
  return CredentialWrap{std::move(*salt), *rounds, std::move(*box)};
}

CredentialWrap wrap(std::string_view credential, const Bytes& secret, std::string_view purpose) {
  CredentialWrap out;
  out.salt = randomBytes(kSaltSize);
  // The rounds used are stored next to the salt, so wraps made earlier still open after the
  // default count changes.
  Bytes key = stretch(credential, out.salt, out.rounds);
  out.box = seal(key, secret, purpose);
  keys::wipe(key);
  return out;
}

std::optional<Bytes> unwrap(std::string_view credential, const CredentialWrap& wrapped,
                            std::string_view purpose) {
  Bytes key = stretch(credential, wrapped.salt, wrapped.rounds);
  auto secret = open(key, wrapped.box, purpose);
  keys::wipe(key);
  return secret;
}

nlohmann::json CredentialHash::toJson() const {
  return {{"salt", keys::toHex(salt)}, {"rounds", rounds}, {"hash", keys::toHex(hash)}};
}

std::optional<CredentialHash> CredentialHash::fromJson(const nlohmann::json& value) {
  auto salt = hexField(value, "salt");
  auto hash = hexField(value, "hash");
  auto rounds = value.is_object() ? roundsField(value) : std::nullopt;
  if (!salt || salt->empty() || !hash || hash->size() != kKeySize || !rounds) return std::nullopt;
  return CredentialHash{std::move(*salt), *rounds, std::move(*hash)};
}

CredentialHash hashCredential(std::string_view credential) {
  CredentialHash out;
  out.salt = randomBytes(kSaltSize);
  out.hash = stretch(credential, out.salt, out.rounds);
  return out;
}

bool matches(std::string_view credential, const CredentialHash& stored) {
  Bytes candidate = stretch(credential, stored.salt, stored.rounds);
  // The sizes are compared first because CRYPTO_memcmp reads the same length from both buffers.
  // Its running time does not depend on where the bytes differ.
  const bool same = candidate.size() == stored.hash.size() &&
                    CRYPTO_memcmp(candidate.data(), stored.hash.data(), candidate.size()) == 0;
  keys::wipe(candidate);
  return same;
}

Bytes pairingKeyDigest(const Bytes& pairingKey) {
  const auto digest = keys::sha256(pairingKey);
  return Bytes(digest.begin(), digest.end());
}

}  // namespace velkor::mondrel::vault
