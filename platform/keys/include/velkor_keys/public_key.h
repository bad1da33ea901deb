#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "velkor_keys/bytes.h"

// secp256k1 public keys: 33-byte compressed (02/03 + X) and 65-byte
// uncompressed (04 + X + Y) forms.
namespace velkor::keys {

// True for a 32-byte value in [1, n-1].
[[nodiscard]] bool isValidPrivateKey(std::span<const std::uint8_t> privateKey);
// Throws KeyError on an invalid private key.
[[nodiscard]] Bytes publicKeyFromPrivate(std::span<const std::uint8_t> privateKey, bool compressed);
// Either form in, the requested form out; throws KeyError when the bytes are
// not a point on the curve.
[[nodiscard]] Bytes compressPublicKey(std::span<const std::uint8_t> publicKey);
[[nodiscard]] Bytes decompressPublicKey(std::span<const std::uint8_t> publicKey);
[[nodiscard]] bool isValidPublicKey(std::span<const std::uint8_t> publicKey);

// "0x04…" (132 characters) for a private key.
[[nodiscard]] std::string publicKeyHex(std::span<const std::uint8_t> privateKey);

}  // namespace velkor::keys
