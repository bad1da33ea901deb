#pragma once

#include <span>
#include <string>
#include <string_view>

#include "velkor_keys/bytes.h"

// Ethereum addresses: last 20 bytes of keccak-256 of the uncompressed point
// without its 0x04 prefix, written with the EIP-55 mixed-case checksum.
namespace velkor::keys {

// Accepts a compressed or uncompressed public key; throws KeyError.
[[nodiscard]] std::string addressFromPublicKey(std::span<const std::uint8_t> publicKey);
[[nodiscard]] std::string addressFromPrivateKey(std::span<const std::uint8_t> privateKey);
// "0x" + 40 hex in any case → EIP-55 form; throws KeyError on another shape.
[[nodiscard]] std::string toChecksumAddress(std::string_view address);
// "0x" + 40 hex characters (any case).
[[nodiscard]] bool isHexAddress(std::string_view address);
// Mixed-case input must match its checksum; all-lower or all-upper passes.
[[nodiscard]] bool hasValidChecksum(std::string_view address);

}  // namespace velkor::keys
