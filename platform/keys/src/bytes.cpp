/*
 * Converts between bytes and hex text, and clears buffers that held secrets. Writing gives lower
 * case, while reading takes either case with or without a 0x prefix.
 */
#include "velkor_keys/bytes.h"

#include <openssl/crypto.h>

namespace velkor::keys {

namespace {
constexpr char kDigits[] = "0123456789abcdef";

int nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string toHex(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (auto b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0f]);
  }
  return out;
}

std::string toHex0x(std::span<const std::uint8_t> bytes) { return "0x" + toHex(bytes); }

std::optional<Bytes> fromHex(std::string_view hex) {
  // A bare "0x" becomes an empty list, not nullopt.
  if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.remove_prefix(2);
  if (hex.size() % 2 != 0) return std::nullopt;
  Bytes out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = nibble(hex[i]);
    const int lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // For "a7", hi is 10 and lo is 7, which gives 0xa7.
    out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
  }
  return out;
}

void wipe(Bytes& bytes) {
  // The cleanse must come before clear(), which sets the size to zero. Unlike a plain memset,
  // OPENSSL_cleanse is not optimised away.
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
  bytes.clear();
}

void wipe(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace velkor::keys
