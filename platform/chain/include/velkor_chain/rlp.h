#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Recursive-length-prefix encoding of byte strings and lists, as Ethereum
// serialises transactions.
namespace velkor::chain::rlp {

using Bytes = std::vector<std::uint8_t>;

[[nodiscard]] Bytes encodeBytes(std::span<const std::uint8_t> bytes);
[[nodiscard]] Bytes encodeBytes(const std::string& bytes);
// An unsigned integer as its minimal big-endian bytes (zero is the empty string).
[[nodiscard]] Bytes encodeUint(std::uint64_t value);
// A list of already encoded items.
[[nodiscard]] Bytes encodeList(const std::vector<Bytes>& items);

}  // namespace velkor::chain::rlp
