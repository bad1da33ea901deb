#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte buffers and hex text shared by the key code of both stand-ins.
namespace velkor::keys {

using Bytes = std::vector<std::uint8_t>;

// Lower-case hex without prefix.
[[nodiscard]] std::string toHex(std::span<const std::uint8_t> bytes);
// "0x" + lower-case hex.
[[nodiscard]] std::string toHex0x(std::span<const std::uint8_t> bytes);
// Accepts an optional "0x"/"0X" prefix and either case; nullopt on odd length
// or a non-hex character.
[[nodiscard]] std::optional<Bytes> fromHex(std::string_view hex);

// Overwrites a buffer holding key material before it is released.
void wipe(Bytes& bytes);
void wipe(std::string& text);

}  // namespace velkor::keys
