#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velkor_keys/bytes.h"
#include "velkor_keys/mnemonic.h"

// One-call derivation for the stand-ins: everything the replies and the card
// carry about a key at a path.
namespace velkor::keys {

struct DerivedKey {
  std::string path;       // as requested
  Bytes privateKey;       // 32 bytes; wipe after use
  std::string publicKey;  // "0x04…" uncompressed
  std::string address;    // EIP-55
};

// Throws KeyError for a malformed path.
[[nodiscard]] DerivedKey deriveKey(const Seed& seed, std::string_view path);
// The master key of the seed (path "m"), with its key uid.
struct MasterKey {
  DerivedKey key;
  std::string keyUid;
};
[[nodiscard]] MasterKey masterKey(const Seed& seed);

}  // namespace velkor::keys
