#pragma once

#include <string>

// Conversions between the text forms of chat and community keys, and the
// three-word names of keys, through the backend library. Stateless; any
// thread. The four conversions and changeCommunityKeyCompression never throw:
// a failure prints one line on standard output and gives the empty text.
namespace velkor::accounts::utils {

// Throw what the backend call throws.
[[nodiscard]] bool isAlias(const std::string& value);
// The three-word name of a public key ("" when the reply is not a text).
[[nodiscard]] std::string generateAliasFromPk(const std::string& publicKey);

[[nodiscard]] std::string compressPk(const std::string& publicKey);
// A key that is already uncompressed ("0x04", 132 characters) comes back as is.
[[nodiscard]] std::string decompressPk(const std::string& compressedKey);
[[nodiscard]] std::string compressCommunityKey(const std::string& publicKey);
[[nodiscard]] std::string decompressCommunityKey(const std::string& compressedKey);
// A compressed chat key ("zQ3sh...") becomes the compressed community key of
// the same key; anything else is taken for a compressed community key and
// becomes a compressed chat key.
[[nodiscard]] std::string changeCommunityKeyCompression(const std::string& communityKey);

}  // namespace velkor::accounts::utils
