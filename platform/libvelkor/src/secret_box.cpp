/*
 * Seals and opens byte blobs with AES-256-GCM and derives keys from passwords with scrypt. A blob
 * made by seal carries its own nonce and tag, so open needs only the same key and the same
 * associated data. A failing random source, derivation or encryption throws, while a blob that
 * does not open gives nullopt. The two atomics are the state that calls share.
 */
#include "secret_box.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace velkor::standin::secret_box {

namespace {

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::atomic<int> newBlobCost{0};
std::atomic<std::uint64_t> derivations{0};

// Enough for N = 2^17 with r = 8 (128 MiB and a little); a stored cost above
// that fails instead of taking the machine's memory.
constexpr std::uint64_t kMaxScryptMemory = 256ULL * 1024 * 1024;

}  // namespace

Bytes randomBytes(std::size_t n) {
  Bytes out(n);
  if (n > 0 && RAND_bytes(out.data(), static_cast<int>(n)) != 1)
    throw std::runtime_error("no secure random source");
  return out;
}

Key randomKey() {
  Key k{};
  if (RAND_bytes(k.data(), static_cast<int>(k.size())) != 1)
    throw std::runtime_error("no secure random source");
  return k;
}

// Zero and negative settings both fall back to kScryptCost.
int scryptCost() {
  const int cost = newBlobCost.load();
  return cost > 0 ? cost : kScryptCost;
}

void setScryptCost(int cost) { newBlobCost.store(cost); }

std::uint64_t derivationCount() { return derivations.load(); }

Key deriveKey(std::string_view password, std::span<const std::uint8_t> salt, int cost) {
  Key key{};
  // Counted before the cost is checked, so a refused cost counts too.
  derivations.fetch_add(1);
  // scrypt needs a power of two above 1: 16384 & 16383 is 0 and passes, 12 & 11 is 8 and is
  // refused.
  if (cost < 2 || (cost & (cost - 1)) != 0 ||
      EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(),
                     static_cast<std::uint64_t>(cost), 8, 1, kMaxScryptMemory, key.data(),
                     key.size()) != 1) {
    OPENSSL_cleanse(key.data(), key.size());
    throw std::runtime_error("key derivation failed");
  }
  return key;
}

Bytes seal(const Key& key, std::span<const std::uint8_t> plain, std::string_view associated) {
  std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
  Bytes out = randomBytes(12);
  // Nonce, ciphertext and tag share one buffer: 100 plain bytes give 12 + 100 + 16 = 128.
  out.resize(12 + plain.size() + 16);
  int len = 0;
  // The update with a null output pointer feeds in the associated data, which is authenticated but
  // not stored in the blob.
  if (!ctx ||
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                        reinterpret_cast<const unsigned char*>(associated.data()),
                        static_cast<int>(associated.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), out.data() + 12, &len, plain.data(),
                        static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + 12 + len, &len) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, out.data() + 12 + plain.size()) !=
          1) {
    throw std::runtime_error("encryption failed");
  }
  return out;
}

std::optional<Bytes> open(const Key& key, std::span<const std::uint8_t> sealed,
                          std::string_view associated) {
  // Nonce and tag alone take 12 + 16 = 28 bytes; the check also keeps the subtraction below from
  // wrapping.
  if (sealed.size() < 28) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
  const std::size_t n = sealed.size() - 28;
  Bytes out(n);
  int len = 0;
  Bytes tag(sealed.end() - 16, sealed.end());
  if (!ctx ||
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) != 1 ||
      EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                        reinterpret_cast<const unsigned char*>(associated.data()),
                        static_cast<int>(associated.size())) != 1 ||
      EVP_DecryptUpdate(ctx.get(), out.data(), &len, sealed.data() + 12, static_cast<int>(n)) !=
          1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), out.data() + len, &len) != 1) {
    // GCM writes out plaintext before the final call checks the tag, so unverified bytes are
    // wiped. A wrong key, altered bytes and other associated data look alike to the caller.
    OPENSSL_cleanse(out.data(), out.size());
    return std::nullopt;
  }
  return out;
}

}  // namespace velkor::standin::secret_box
