#pragma once

#include <span>
#include <string>

// The key uid that names a profile: "0x" + hex of SHA-256 over the
// uncompressed master public key (65 bytes).
namespace velkor::keys {

[[nodiscard]] std::string keyUidFromPublicKey(std::span<const std::uint8_t> publicKey);
[[nodiscard]] std::string keyUidFromPrivateKey(std::span<const std::uint8_t> privateKey);

}  // namespace velkor::keys
