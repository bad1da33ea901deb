/*
 * Wraps libsecp256k1 for key checks and for conversion between private keys and both public forms.
 * Input bytes are parsed into the library's own point type and then written in the requested form,
 * so a conversion also proves that the point is on the curve.
 */
#include "velkor_keys/public_key.h"

#include "secp_context.h"
#include "velkor_keys/errors.h"

namespace velkor::keys {

namespace detail {
const secp256k1_context* secpContext() {
  // Created on first use, which C++ makes thread-safe, then shared by the callers and kept until
  // the process ends.
  static secp256k1_context* ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
  return ctx;
}
}  // namespace detail

namespace {

bool parse(std::span<const std::uint8_t> key, secp256k1_pubkey& out) {
  if (key.size() != 33 && key.size() != 65) return false;
  return secp256k1_ec_pubkey_parse(detail::secpContext(), &out, key.data(), key.size()) == 1;
}

Bytes serialize(const secp256k1_pubkey& key, bool compressed) {
  Bytes out(compressed ? 33 : 65);
  // Holds the buffer size on entry and the number of bytes written on return.
  std::size_t len = out.size();
  secp256k1_ec_pubkey_serialize(detail::secpContext(), out.data(), &len, &key,
                                compressed ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
  out.resize(len);
  return out;
}

}  // namespace

bool isValidPrivateKey(std::span<const std::uint8_t> privateKey) {
  // The length is tested first because the library reads 32 bytes whatever the span's size.
  return privateKey.size() == 32 &&
         secp256k1_ec_seckey_verify(detail::secpContext(), privateKey.data()) == 1;
}

Bytes publicKeyFromPrivate(std::span<const std::uint8_t> privateKey, bool compressed) {
  if (!isValidPrivateKey(privateKey)) throw KeyError("invalid private key");
  secp256k1_pubkey pub;
  if (secp256k1_ec_pubkey_create(detail::secpContext(), &pub, privateKey.data()) != 1) {
    throw KeyError("invalid private key");
  }
  return serialize(pub, compressed);
}

Bytes compressPublicKey(std::span<const std::uint8_t> publicKey) {
  secp256k1_pubkey pub;
  // Either form is accepted, so an already compressed key comes back in the same form.
  if (!parse(publicKey, pub)) throw KeyError("invalid public key");
  return serialize(pub, true);
}

Bytes decompressPublicKey(std::span<const std::uint8_t> publicKey) {
  secp256k1_pubkey pub;
  if (!parse(publicKey, pub)) throw KeyError("invalid public key");
  return serialize(pub, false);
}

bool isValidPublicKey(std::span<const std::uint8_t> publicKey) {
  secp256k1_pubkey pub;
  return parse(publicKey, pub);
}

std::string publicKeyHex(std::span<const std::uint8_t> privateKey) {
  return toHex0x(publicKeyFromPrivate(privateKey, false));
}

}  // namespace velkor::keys
