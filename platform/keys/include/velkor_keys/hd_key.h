#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velkor_keys/bytes.h"

// BIP-32 hierarchical deterministic keys on secp256k1.
namespace velkor::keys {

inline constexpr std::uint32_t kHardened = 0x80000000u;

// Paths the backend derives by name.
inline constexpr std::string_view kPathWalletRoot = "m/44'/60'/0'/0";
inline constexpr std::string_view kPathDefaultWallet = "m/44'/60'/0'/0/0";
inline constexpr std::string_view kPathEip1581 = "m/43'/60'/1581'";
inline constexpr std::string_view kPathChatKey = "m/43'/60'/1581'/0'/0";
inline constexpr std::string_view kPathEncryption = "m/43'/60'/1581'/1'/0";

// "m/44'/60'/0'/0/0" → indexes; "'" or "h"/"H" marks a hardened index.
// "m" alone is the root (empty list). Throws KeyError on any other form.
[[nodiscard]] std::vector<std::uint32_t> parsePath(std::string_view path);

// A private extended key. Public data only in what() of errors.
struct ExtendedKey {
  std::array<std::uint8_t, 32> privateKey{};
  std::array<std::uint8_t, 32> chainCode{};
  std::uint8_t depth = 0;
  std::uint32_t parentFingerprint = 0;
  std::uint32_t childNumber = 0;

  // Serialised as "xprv…" / "xpub…" (mainnet versions, base58check).
  [[nodiscard]] std::string toXprv() const;
  [[nodiscard]] std::string toXpub() const;
  // First four bytes of HASH160 of the compressed public key.
  [[nodiscard]] std::uint32_t fingerprint() const;

  void wipe();
};

// Master key from a seed of 16..64 bytes (HMAC-SHA512 keyed "Bitcoin seed").
[[nodiscard]] ExtendedKey masterKeyFromSeed(std::span<const std::uint8_t> seed);
// One private child step (index >= kHardened for a hardened child).
[[nodiscard]] ExtendedKey deriveChild(const ExtendedKey& parent, std::uint32_t index);
// Walks a path from the master key; throws KeyError on a malformed path.
[[nodiscard]] ExtendedKey derivePath(const ExtendedKey& master, std::string_view path);

// Derives several paths from one master key, each shared step (such as
// m/44'/60'/0' for m/44'/60'/0'/0 and m/44'/60'/0'/0/0) only once. Gives
// the same keys as derivePath; the steps are wiped on destruction.
class PathDeriver {
 public:
  explicit PathDeriver(const ExtendedKey& master);
  ~PathDeriver();
  PathDeriver(const PathDeriver&) = delete;
  PathDeriver& operator=(const PathDeriver&) = delete;

  // Throws KeyError on a malformed path or an invalid step, as derivePath.
  [[nodiscard]] ExtendedKey derive(std::string_view path);

 private:
  ExtendedKey master_;
  std::map<std::vector<std::uint32_t>, ExtendedKey> steps_;
};

}  // namespace velkor::keys
