/*
 * Encodes byte strings, integers and lists in Ethereum's RLP format. Integers become minimal
 * big-endian bytes and go through encodeBytes, and both strings and lists get their header from
 * lengthPrefix. Lists are built from the inside out, since encodeList only joins items that are
 * already encoded.
 */
#include "velkor_chain/rlp.h"

#include <algorithm>

namespace velkor::chain::rlp {

namespace {

// Up to 55 the length sits in the header byte itself; above that the header counts the length
// bytes that follow. A 1024-byte string gives b9 04 00: 0xb7 + 2, then 0x0400.
Bytes lengthPrefix(std::size_t length, std::uint8_t shortBase, std::uint8_t longBase) {
  if (length <= 55) return {static_cast<std::uint8_t>(shortBase + length)};
  Bytes len;
  for (std::size_t v = length; v != 0; v >>= 8)
    len.insert(len.begin(), static_cast<std::uint8_t>(v & 0xff));
  Bytes out(len.size() + 1);
  out[0] = static_cast<std::uint8_t>(longBase + len.size());
  std::copy(len.begin(), len.end(), out.begin() + 1);
  return out;
}

}  // namespace

Bytes encodeBytes(std::span<const std::uint8_t> bytes) {
  // A single byte below 0x80 is its own encoding; 0x80 itself becomes 81 80.
  if (bytes.size() == 1 && bytes[0] < 0x80) return {bytes[0]};
  const Bytes prefix = lengthPrefix(bytes.size(), 0x80, 0xb7);
  Bytes out(prefix.size() + bytes.size());
  std::copy(prefix.begin(), prefix.end(), out.begin());
  std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(prefix.size()));
  return out;
}

Bytes encodeBytes(const std::string& bytes) {
  return encodeBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Zero leaves no bytes and so encodes as 0x80, the empty string, not as 0x00.
Bytes encodeUint(std::uint64_t value) {
  Bytes be;
  for (std::uint64_t v = value; v != 0; v >>= 8)
    be.insert(be.begin(), static_cast<std::uint8_t>(v & 0xff));
  return encodeBytes(be);
}

Bytes encodeList(const std::vector<Bytes>& items) {
  std::size_t total = 0;
  for (const auto& i : items) total += i.size();
  Bytes out = lengthPrefix(total, 0xc0, 0xf7);
  out.reserve(out.size() + total);
  for (const auto& i : items) out.insert(out.end(), i.begin(), i.end());
  return out;
}

}  // namespace velkor::chain::rlp
