#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velkor_keys/bytes.h"

// The compressed chat key: multicodec 0xe701 (secp256k1 public key, varint
// bytes e7 01) + the 33-byte compressed point, base58btc-encoded with the
// multibase prefix "z" ("zQ3sh…").
namespace velkor::keys {

[[nodiscard]] std::string base58Encode(std::span<const std::uint8_t> data);
// nullopt on a character outside the bitcoin alphabet.
[[nodiscard]] std::optional<Bytes> base58Decode(std::string_view text);
// Base58 with a 4-byte double-SHA-256 checksum appended.
[[nodiscard]] std::string base58CheckEncode(std::span<const std::uint8_t> data);
[[nodiscard]] std::optional<Bytes> base58CheckDecode(std::string_view text);

// "0x04…" (or "0x02/03…") → "zQ3sh…"; throws KeyError when not a curve point.
[[nodiscard]] std::string compressChatKey(std::string_view publicKeyHex);
// "zQ3sh…" → "0x04…"; throws KeyError on a bad prefix, codec or point.
[[nodiscard]] std::string decompressChatKey(std::string_view chatKey);
// True when the text is a "z…" key that decodes to a secp256k1 point.
[[nodiscard]] bool isCompressedChatKey(std::string_view text);

}  // namespace velkor::keys
