#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "velkor_keys/mnemonic.h"

// Turns the card's seed into what the flows report: key details for the
// profile's named keys, exported keys for given paths and transaction
// signatures. Public and private keys go out as plain hex without "0x" (the
// app's reader adds the prefix); addresses in their checksummed form.
namespace velkor::mondrel::keyexport {

// The keys of a login: master, chat (with its private key) and encryption.
[[nodiscard]] nlohmann::json loginKeys(const keys::Seed& seed);
// Every key a new profile needs: the login keys plus wallet root, default
// wallet and EIP-1581 root.
[[nodiscard]] nlohmann::json profileKeys(const keys::Seed& seed);
// {"address", "publicKey"[, "privateKey"]} of one path; throws KeyError on a
// malformed path.
[[nodiscard]] nlohmann::json exportedKey(const keys::Seed& seed, std::string_view path,
                                         bool withPrivateKey);
[[nodiscard]] std::string address(const keys::Seed& seed, std::string_view path);
[[nodiscard]] std::string masterAddress(const keys::Seed& seed);

// True for a well-formed path inside the EIP-1581 tree (m/43'/60'/1581'/…).
[[nodiscard]] bool isEip1581Path(std::string_view path);
[[nodiscard]] bool isValidPath(std::string_view path);

// Recoverable ECDSA signature of a 32-byte hash with the key at `path`:
// {"r", "s", "v"}, r and s as 64 hex digits, v the recovery id as "00".."01".
[[nodiscard]] nlohmann::json sign(const keys::Seed& seed, std::string_view path,
                                  const keys::Bytes& hash);

}  // namespace velkor::mondrel::keyexport
