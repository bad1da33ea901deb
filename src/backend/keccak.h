#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velkor::backend {

// Keccak-256 as Ethereum uses it (Keccak padding 0x01, not the SHA3-256 0x06).
[[nodiscard]] std::array<std::uint8_t, 32> keccak256(std::string_view bytes);

}  // namespace velkor::backend
