#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Encryption at rest: AES-256-GCM under keys derived from a password with
// scrypt. Every secret the stand-in stores goes through here.
namespace velkor::standin::secret_box {

using Key = std::array<std::uint8_t, 32>;
using Bytes = std::vector<std::uint8_t>;

// The iteration count a profile record states when the caller gives none.
inline constexpr int kKdfIterations = 256000;
// scrypt cost N (r = 8, p = 1) of new blobs: 128 MiB of memory per
// derivation. Each blob states its own cost, so blobs sealed at the earlier
// 2^14 still open.
inline constexpr int kScryptCost = 131072;

// The cost new blobs get: kScryptCost unless a test set another (0 restores
// it); tests that make many profiles lower it to stay fast.
[[nodiscard]] int scryptCost();
void setScryptCost(int cost);
// scrypt runs so far in this process (tests: no check may skip one).
[[nodiscard]] std::uint64_t derivationCount();

[[nodiscard]] Bytes randomBytes(std::size_t n);
[[nodiscard]] Key randomKey();

// Runs scrypt every time: nothing derived is kept, so a guess costs what
// scrypt costs and nothing outlives the caller's copy, which it wipes.
[[nodiscard]] Key deriveKey(std::string_view password, std::span<const std::uint8_t> salt,
                            int cost);

// nonce (12) + ciphertext + tag (16); the associated data binds a ciphertext
// to its place (profile and purpose) so blobs cannot be swapped.
[[nodiscard]] Bytes seal(const Key& key, std::span<const std::uint8_t> plain,
                         std::string_view associated);
[[nodiscard]] std::optional<Bytes> open(const Key& key, std::span<const std::uint8_t> sealed,
                                        std::string_view associated);

[[nodiscard]] inline std::span<const std::uint8_t> asBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace velkor::standin::secret_box
