#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Digests the key code needs.
namespace velkor::keys {

using Hash256 = std::array<std::uint8_t, 32>;

// Keccak-256 with the original Keccak padding (Ethereum), not SHA3-256.
[[nodiscard]] Hash256 keccak256(std::span<const std::uint8_t> data);
[[nodiscard]] Hash256 keccak256(std::string_view data);
[[nodiscard]] Hash256 sha256(std::span<const std::uint8_t> data);

}  // namespace velkor::keys
