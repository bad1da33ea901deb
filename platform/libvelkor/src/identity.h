#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "velkor_keys/bytes.h"

// The visual identity of a chat key: three-word alias, emoji hash, colour
// hash and colour id, all derived deterministically from the key.
namespace velkor::standin::identity {

// Accepts "0x04…", "0x02…"/"0x03…" hex or a "z…" compressed chat key;
// returns the 65-byte uncompressed point, or nullopt.
[[nodiscard]] std::optional<keys::Bytes> parsePublicKey(std::string_view text);

[[nodiscard]] std::string alias(const keys::Bytes& uncompressedKey);
[[nodiscard]] bool isAlias(std::string_view text);
[[nodiscard]] std::vector<std::string> emojiHash(const keys::Bytes& uncompressedKey);
// Segments of [length, colour id].
[[nodiscard]] std::vector<std::pair<int, int>> colorHash(const keys::Bytes& uncompressedKey);
[[nodiscard]] int colorId(const keys::Bytes& uncompressedKey);

}  // namespace velkor::standin::identity
