#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velkor::codecs {

// A 20-byte account or contract address.
using Address = std::array<std::uint8_t, 20>;

// "0x" and the 40 lower-case hexadecimal digits of the bytes in order.
[[nodiscard]] std::string toHex(const Address& address);

}  // namespace velkor::codecs
